/*
 * Plays through the normal levels with no player, and rewrites the saved game so that one chosen
 * level can be tested. AutoRunningAllLevels fills levelList and resets count; CR_RunNextLevel
 * plays the level at count, moves count on and starts itself again through NextScene. The sequence
 * raises LoadScene after asking for a level, and OnSubMenuShown clears it when a start screen
 * appears. The jump is separate: SetJumpLevel edits the records, which are saved before the start
 * scene is loaded again.
 */
#include "game/devtools/DebugAutoQA.h"

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "game/climber/gadgets/screens/UIChooseGadgetsScreen.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/save/GameDataSaveable.h"
#include "game/devtools/DebugMenu.h"
#include "game/menus/map/LevelMenu.h"
#include "game/progression/collections/P_CollectionManager.h"
#include "game/progression/zones/ZoneConfig.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/gameover/UIGameOver.h"
#include "game/ui/gameover/UIGameOverState.h"
#include "game/ui/level/UIGameStart.h"
#include "game/world/pickups/PickupAssetManager.h"

namespace torvane {
namespace {

// Pauses of a run, 2 + 3 + 2 = 7 seconds a level on top of its loading.
constexpr float kCollectedSeconds = 2;
constexpr float kEndScreenSeconds = 3;
constexpr float kBackOnMapSeconds = 2;
constexpr size_t kLevelIdLength = 6;
constexpr auto kRunMarkerKey = "DailyDataIs";
constexpr auto kRunSequence = "AutoRun";

// Ids are compared as numbers, not as text. std::stoll throws on text that does not begin with a
// number, so SetJumpLevel parses a typed id only after the level table has found it.
long long IdNumber(std::string_view id) {
    return std::stoll(std::string(id));
}

/// The map takes a level request only once it is up and still.
bool MapTakesRequests() {
    return UIRoot::IsInStartScene() && !UIRoot::IsInLoading() && Scenes::FindComponent<LevelMenu>();
}

}  // namespace

REGISTER_COMPONENT(DebugAutoQA);

void DebugAutoQA::Describe(Type<DebugAutoQA>& type) {
    type.Extends<UIGroup>();
    type.Required("m_bodyNode", &DebugAutoQA::m_bodyNode);
    type.Required("m_bg", &DebugAutoQA::m_bg);
    type.Required("m_stop", &DebugAutoQA::m_stop);
    type.Required("m_levelInput", &DebugAutoQA::m_levelInput);
    type.Required("m_IsAll", &DebugAutoQA::m_IsAll);
    type.State("IsDebug", &DebugAutoQA::IsDebug);
    type.State("LoadScene", &DebugAutoQA::LoadScene);
    type.State("count", &DebugAutoQA::count);
    type.Operation("StopButton", &DebugAutoQA::StopButton);
    type.Operation("OnButtonClick", &DebugAutoQA::OnButtonClick);
}

Ref<DebugAutoQA> DebugAutoQA::Setup() {
    if (Instance) return Instance;
    const Ref<Node> original = LoadTemplate(kResourcePath);
    const Ref<Node> panel = original ? Instantiate(original) : nullptr;
    return panel ? panel->GetComponent<DebugAutoQA>() : nullptr;
}

void DebugAutoQA::OnCreate() {
    UIGroup::OnCreate();
    // A second panel removes itself before it subscribes to anything, so the first stays the one
    // that answers events.
    if (Instance && Instance != this) return Destroy(GetNode());
    Instance = this;
    GlobalEvents::OnSubMenuShown.Subscribe(this, &DebugAutoQA::OnSubMenuShown);
    // Buttons that start hidden are bound too. The name is copied into the handler, which outlives
    // this loop.
    for (const Ref<Button>& button : m_bodyNode->GetComponentsInChildren<Button>(Search::IncludeInactive)) {
        button->OnClick.Subscribe(this, [this, name = button->GetNode().Name()] {
            OnButtonClick(name);
            Log::Info(">>> Bind Button: {}", name);
        });
    }
}

void DebugAutoQA::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Buttons are told apart by the names of their nodes, so a renamed node loses its action.
// StopButton is not among them: it is registered as an operation of its own.
void DebugAutoQA::OnButtonClick(const std::string& btnName) {
    if (btnName == "Button_AutoRunning") {
        AutoRunningAllLevels();
    } else if (btnName == "Button_JumpToLevel") {
        UnlockAndJumptToLevel();
    } else if (btnName == "Button_Close") {
        Close();
    }
}

void DebugAutoQA::Close() {
    SetActiveState(false);
    if (onClosed) onClosed();
}

void DebugAutoQA::ShowBody(bool visible) {
    m_bodyNode->GetComponent<CanvasGroup>()->SetAlpha(visible ? 1 : 0);
    m_stop->SetActive(!visible);
    m_bg->SetActive(visible);
}

// Breaks off the run at whatever wait it has reached. count stays as it is, but the next
// AutoRunningAllLevels begins at the first level again.
void DebugAutoQA::StopButton() {
    ShowBody(true);
    IsDebug = false;
    StopAllSequences();
}

void DebugAutoQA::OnSubMenuShown(Ref<UIGroupSubMenu> subMenu) {
    if (!subMenu || !(subMenu->Is<UIChooseGadgetsScreen>() || subMenu->Is<UIGameStart>())) return;
    Log::Info("Finish");
    LoadScene = false;
}

// The run

void DebugAutoQA::AutoRunningAllLevels() {
    TutorialManager::FinishAllStep();
    ShowBody(false);
    IsDebug = true;
    GlobalEvents::OnMenuClose.Raise();
    Preferences::SetString(kRunMarkerKey, "true");

    // The list keeps addresses of rows in the level table, so the table must stay in place while a
    // run is on.
    levelList.clear();
    for (const LevelConfigItem& row : Global::LevelConfig().levels) {
        if (row.leveltype == LevelType::Normal) levelList.push_back(&row);
    }
    count = 0;
    StartSequence(kRunSequence, CR_RunNextLevel());
    Log::Info("Start Auto Runner.....");
}

void DebugAutoQA::NextScene() {
    StartSequence(kRunSequence, CR_RunNextLevel());
}

Sequence DebugAutoQA::CR_RunNextLevel() {
    // With three levels count goes 0, 1, 2 and the call that finds 3 ends the run. An empty list
    // ends it at once.
    if (count >= static_cast<int>(levelList.size())) {
        Log::Info("Stop");
        IsDebug = false;
        co_return;
    }
    const std::string levelId = levelList[count]->id;
    // A request that comes while the map is still loading is dropped, and would leave the run waiting for ever.
    co_await Until(MapTakesRequests);
    Log::Info("Current Level id: {}", levelId);
    GlobalEvents::OnLoadLevelRequest.Raise(levelId);
    LoadScene = true;
    // OnSubMenuShown ends this loop. The level manager is read again in each frame because the one
    // to act on may appear only during the load.
    while (LoadScene) {
        // A level waits for the player's first tap before its start screen comes up: the runner gives it.
        const Ref<LevelManager> level = LevelManager::instance;
        if (level && level->m_GameState == GameState::LevelWaitBeforeStartSequence)
            level->SkipWaitBeforeStartSequence();
        co_await NextFrame();
    }

    // From here count points at the next level, so the steps below name the one being played by
    // levelId.
    ++count;
    Log::Info("Continue");
    if (LevelManager::instance) LevelManager::instance->StartedClimbingMountain();
    P_CollectionManager::CollectedAllMemeber();
    if (PickupAssetManager::Instance) PickupAssetManager::Instance->GetAllPickupDebug();
    DebugMenu::SetAllPickupStateForLevel(levelId, true);
    co_await Seconds(kCollectedSeconds);

    UIRoot::ShowSubMenu<UIGameOver>(UIGameOverState::Finish);
    co_await Seconds(kEndScreenSeconds);

    if (LevelManager::instance) LevelManager::instance->ReturnToDefaultTimeScale();
    GlobalEvents::OnLevelExitFromCompletion.Raise();
    co_await Seconds(kBackOnMapSeconds);
    NextScene();
}

// The jump

void DebugAutoQA::UnlockAndJumptToLevel() {
    const std::string levelId(Trim(m_levelInput->GetText()));
    if (levelId.empty()) return Log::Info(">> Level Id is wrong number...");

    Log::Info("Unlock all levels before and Jump to the input level...");
    GameData& data = *Global::GameData();
    // The length is tested first, so text of another length never reaches SetJumpLevel. After a
    // refusal the panel stays open and nothing is saved.
    if (levelId.size() != kLevelIdLength || !SetJumpLevel(levelId, data, m_IsAll->IsOn()))
        return Log::Info("<color=red>  输入字符不对： :{0}</color> ", levelId);

    SaveTestData(data);
    Close();
    P_GameManager::instance->DebugLoadStartSceneNoFade();
}

bool DebugAutoQA::SetJumpLevel(const std::string& levelID, GameData& data, bool isAll) {
    // An id of no level would reset every later level, and the save would keep that.
    const Ref<LevelData> target = data.GetLevelData(levelID);
    if (!Global::LevelConfig().GetLevelById(levelID) || !target) return false;

    // Works by id number, not by place in the table. For 100205, levels up to 100203 are unlocked,
    // 100204 and 100205 keep their state, and 100206 onwards are reset. If no level has the number
    // just before the target, all the earlier ones are unlocked.
    const long long targetNumber = IdNumber(levelID);
    for (const LevelConfigItem& row : Global::LevelConfig().levels) {
        const Ref<LevelData> level = data.GetLevelData(row.id);
        const long long number = IdNumber(row.id);
        if (!level || number == targetNumber || number == targetNumber - 1) continue;
        if (number > targetNumber) {
            level->SetDefaultSaveData();
            continue;
        }
        GameData::TestUnLockLevel(*level, isAll);
        if (const Ref<ZoneData> zone = data.GetZoneData(level->m_ZoneId))
            zone->m_ShowNews = zone->m_ShowComplete = true;
    }

    // The zone comes from the target's saved record. If it is 3, zones 1 and 2 become completed, 3
    // playable, and 4 onwards are reset.
    const long long targetZone = IdNumber(target->m_ZoneId);
    for (const ZoneConfigItem& row : Global::ZoneConfig().zones) {
        const Ref<ZoneData> zone = data.GetZoneData(row.id);
        if (!zone) continue;
        const long long number = IdNumber(row.id);
        if (number > targetZone) {
            zone->SetDefaultSaveData();
            continue;
        }
        zone->m_Status = number == targetZone ? ZoneStatus::Playable : ZoneStatus::Completed;
        zone->m_ShowNews = zone->m_ShowComplete = true;
    }
    // Comes after both passes, so that it works on the finished levels and zones together.
    data.VerifyStatus();
    return true;
}

// The argument does not choose what is saved: the request goes to the game manager without it.
void DebugAutoQA::SaveTestData(GameData&) {
    P_GameManager::instance->SaveAllDataRequest();
}

// Aids that no control reaches

void DebugAutoQA::DeleteUserData() {
    Preferences::DeleteAll();
    const std::filesystem::path& folder = Application::DataFolder();
    std::error_code error;
    // With an error code a missing folder gives an empty walk instead of an exception. Files
    // inside subfolders are not touched.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) std::filesystem::remove(entry.path(), error);
    }

    const auto subfolders = [&] {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.is_directory()) found.push_back(entry.path());
        }
        return found;
    };
    // Only empty folders go. One that still holds something ends the clearing.
    for (std::vector<std::filesystem::path> left = subfolders(); left.size() >= 2; left = subfolders()) {
        for (const std::filesystem::path& subfolder : left) {
            if (!std::filesystem::remove(subfolder, error))
                return Log::Error("Could not delete {}: {}", subfolder.string(), error.message());
        }
    }
}

// Starts from defaults, matches the records to the tables, verifies the statuses, and initialises
// saveable last, from the finished data.
void DebugAutoQA::VerifyAndSetupGameData(GameData& gameData, GameDataSaveable& saveable) {
    gameData.SetDefaults();
    gameData.MatchZonesToTable();
    gameData.MatchLevelsToTable(true);
    gameData.MatchCollectionsToTable(true);
    gameData.MatchMembersToTable(true);
    gameData.VerifyStatus();
    saveable.Initialise(&gameData);
}

}  // namespace torvane
