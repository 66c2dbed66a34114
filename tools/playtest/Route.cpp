#include "playtest/Route.h"

#include "engine/platform/Preferences.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/title/TitleScreen.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/progression/zones/ZoneData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/dialogs/P_DialogManager.h"
#include "game/ui/framework/UIRoot.h"
#include "playtest/Controls.h"

namespace torvane::Route {
namespace {

constexpr auto kStartButton = "StartPanel/Start";
constexpr auto kAgreement = "StartPanel/Agreement/Toggle";
/// What a player presses to get on with a level, by the ends of their paths.
constexpr auto kClimbWithGadgets = "UIGroup_Container/Climb";
constexpr auto kTapToStart = "TapToStart/Anywhere";
constexpr std::array kOnwardControls{kTapToStart, kClimbWithGadgets};
/// The tiles of the gadgets come up one by one once their screen can be left.
constexpr float kGadgetTilesSeconds = 2;

constexpr float kPatienceSeconds = 60;
constexpr float kSecondsBetweenPresses = 0.25f;

void WaitFor(Playtest& game, std::string_view what, const std::function<bool()>& condition) {
    if (!game.RunUntil(condition, kPatienceSeconds)) throw PlaytestError("gave up waiting for {}", what);
}

/// The loading screen has faded right away.
bool IsUncovered() {
    return !UIRoot::GetCommonUI<TitleScreen>()->GetNode().IsActive();
}

bool IsMapReady() {
    const Ref<MapZoneManager> map = MapZoneManager::instance();
    return map && !map->m_currentSelectedZone.empty() && IsUncovered();
}

bool CanShoot() {
    return LevelManager::instance && LevelManager::instance->m_GameState == GameState::ReadyToStart && IsUncovered();
}

void ReadEveryDialog() {
    for (const DialogConfigItem& line : Global::DialogConfig().dialogs) P_DialogManager::SaveDialogData(line.group_id);
}

}  // namespace

bool IsAtTitle() {
    return UIRoot::CurrentSceneName() == "Loader";
}

void SkipTutorials() {
    if (P_GameManager::instance) throw PlaytestError("the game has started up already");

    for (const char* consent : {TitleScreen::K_USER_AGREE, "PolicyPrivacy", "CNPolicyPrivacy"})
        Preferences::SetInt(consent, 1);
    // Progress from another version of the tutorial counts as all of this one.
    Preferences::SetString(TutorialManager::K_TUTORIAL_SAVE_DATA, "skipped::1");
    P_GameManager::OnGameDataInitialised.Subscribe(&Scenes::Persistent(), ReadEveryDialog);
}

void ToMap(Playtest& game) {
    if (!IsAtTitle()) throw PlaytestError("the title has gone already");

    WaitFor(game, "the title", [] { return Controls::CanPress(kAgreement); });
    if (!Controls::CanPress(kStartButton)) game.Click(kAgreement);
    game.ClickWhenReady(kStartButton);
    WaitFor(game, "the map", IsMapReady);
}

void RequestLevel(Playtest& game, const std::string& levelId) {
    if (IsAtTitle()) throw PlaytestError("the game is still at the title: start first");

    if (const Ref<LevelData> level = P_GameManager::GetLevelData(levelId)) {
        if (!level->IsOpen()) level->m_Status = LevelStatus::Playable;
        // The map shows the zone of the level last played, and selects none that is still closed.
        const Ref<ZoneData> zone = Global::GameData()->GetZoneData(level->m_ZoneId);
        if (zone && !zone->IsUnlock()) zone->m_Status = ZoneStatus::Playable;
        if (!P_GameManager::AreWeInTheMainMenu()) P_GameManager::instance->LoadMainMenu();
        WaitFor(game, "the map", IsMapReady);
        GlobalEvents::OnLoadLevelRequest.Raise(levelId);
        WaitFor(game, "the departure", UIRoot::IsInLoading);
    } else if (Scenes::CanLoad(levelId)) {
        UIRoot::LoadNewSceneByName(levelId, true);
    } else {
        throw PlaytestError("there is no level {}", levelId);
    }
    WaitFor(game, "the loading screen", UIRoot::IsInLoading);
}

void ToFirstShot(Playtest& game) {
    for (const float deadline = Clock::RealTime() + kPatienceSeconds;
         !game.RunUntil(CanShoot, kSecondsBetweenPresses);) {
        if (Clock::RealTime() > deadline) throw PlaytestError("gave up waiting for the start of the climb");
        const auto control = std::ranges::find_if(kOnwardControls, Controls::CanPress);
        if (control != kOnwardControls.end()) game.Click(*control);
    }
}

void PackGadgets(Playtest& game, std::span<const GadgetType> gadgets) {
    // Past the tap that starts the level; a climb that starts again at once after a fall offers no choice.
    WaitFor(game, "the choice of gadgets", [&] {
        if (Controls::CanPress(kTapToStart)) game.Click(kTapToStart);
        return Controls::CanPress(kClimbWithGadgets) || CanShoot();
    });
    if (!Controls::CanPress(kClimbWithGadgets)) return;
    game.RunSeconds(kGadgetTilesSeconds);
    for (const GadgetType type : gadgets) {
        const std::string tile = fmt::format("{}/Select", EnumName(type));
        if (Controls::CanPress(tile)) game.Click(tile);
    }
}

void GiveEveryGadget() {
    // Enough of each for every climb that is started again.
    constexpr int kOfEach = 99;
    P_GadgetManager::DebugAddAllGadgets(kOfEach);
}

void PackEveryGadget(Playtest& game) {
    std::vector<GadgetType> every;
    for (const Ref<UserGadget>& gadget : P_GadgetManager::GetAllUserGadgets()) every.push_back(gadget->Type());
    PackGadgets(game, every);
}

void ToLevelWithEveryGadget(Playtest& game, const std::string& levelId) {
    GiveEveryGadget();
    RequestLevel(game, levelId);
    PackEveryGadget(game);
    ToFirstShot(game);
}

}  // namespace torvane::Route
