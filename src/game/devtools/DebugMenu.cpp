/*
 * Backs the developer panel with static cheats, and gives the panel and the scene's own menu
 * opposite states. The cheats act at once on the managers and on the saved game's records, and
 * some then load the start scene. Stored switches pass through GetDebugValue and SetDebugValue,
 * which both ask ToolsAreOff first, so a full release reads 0 and writes nothing. The render
 * switches are stored first and then handed to OptimizeManager, while the HDR choice lives only in
 * m_allowHDR and has to be applied to each new camera.
 */
#include "game/devtools/DebugMenu.h"

#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/liveops/chests/GadgetPanelParam.h"
#include "game/menus/DailyChest.h"
#include "game/missions/P_MissionManager.h"
#include "game/presentation/OptimizeManager.h"
#include "game/progression/P_EconomyManager.h"
#include "game/services/ads/AdResult.h"
#include "game/services/ads/AdType.h"
#include "game/services/ads/P_AdManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"

namespace torvane {
namespace {

constexpr int kExtraFunds = 100;   // coins
constexpr int kExtraGadgets = 10;  // of each kind
constexpr auto kTutorialProgressKey = "tutorial_save_data";
constexpr auto kMenuScene = "StartScene";

// A missing game manager counts as a full release, so a switch asked for before the manager exists
// reads 0 and a write is dropped.
bool ToolsAreOff() {
    return !P_GameManager::instance || P_GameManager::IsFullReleaseBuild();
}

}  // namespace

REGISTER_COMPONENT(DebugMenu);

void DebugMenu::Describe(Type<DebugMenu>& type) {
    type.Extends<UIGroup>();
    type.Required("m_MenuMain", &DebugMenu::m_MenuMain);
    type.Required("m_MenuInGame", &DebugMenu::m_MenuInGame);
    type.Operation("Button_Close", &DebugMenu::Button_Close);
}

// Switches

int DebugMenu::GetDebugValue(DebugKey key) {
    // The preference's key is the enumerator's name, so renaming one in DebugKey leaves its stored
    // value behind under the old name.
    return ToolsAreOff() ? 0 : Preferences::GetInt(EnumName(key));
}

void DebugMenu::SetDebugValue(DebugKey key, int value) {
    if (!ToolsAreOff()) Preferences::SetInt(EnumName(key), value);
}

void DebugMenu::SwitchDebug(DebugKey key) {
    // While the tools are off the read gives 0 and the write of 1 is dropped, so nothing changes.
    SetDebugValue(key, GetDebugValue(key) == 0 ? 1 : 0);
}

// The panel

void DebugMenu::OnStart() {
    // Going through SetActiveState, and not just hiding the group, also leaves the scene's menu
    // active.
    if (ToolsAreOff()) SetActiveState(false);
}

void DebugMenu::SetActiveState(bool switchOn) {
    const Ref<UISceneMenu> sceneMenu = UIRoot::CurrentSceneMenu();
    // With no scene menu to swap with, the panel is hidden even when it was asked to show.
    if (!sceneMenu) return UIGroup::SetActiveState(false);

    UIGroup::SetActiveState(switchOn);
    sceneMenu->GetNode().SetActive(!switchOn);
    if (!switchOn) return;
    // A level manager means that a level is loaded. Both pages are set at each opening, since the
    // panel may last have shown the other one.
    const bool inLevel = bool(LevelManager::instance);
    m_MenuMain->SetActive(!inLevel);
    m_MenuInGame->SetActive(inLevel);
}

// Cheats

void DebugMenu::GiveExtraFunds() {
    if (P_EconomyManager::instance) P_EconomyManager::instance->AwardCredits(kExtraFunds);
}

void DebugMenu::ResetAllProgress() {
    // The records are cleared before the load, so the start scene comes up on the cleared ones.
    P_GameManager::instance->DebugClearAllLevelProgress();
    P_GameManager::instance->DebugLoadStartSceneNoFade();
}

void DebugMenu::UnlockAllLevels() {
    Log::Info("Unlocking all levels and setting them to complete");
    GameData& game = *Global::GameData();
    for (auto& [id, level] : game.m_LevelDataDict) {
        // Levels of the Limit type keep the status they have.
        if (!level->IsOfType(LevelType::Limit)) level->m_Status = LevelStatus::Completed;
    }
    for (auto& [id, zone] : game.m_Zones) {
        zone->m_Status = ZoneStatus::Completed;
        zone->m_ShowNews = zone->m_ShowComplete = true;
    }
    for (const LevelElementType element : EnumValues<LevelElementType>()) game.UnlockElement(element);
    P_GameManager::instance->DebugLoadStartSceneNoFade();
}

void DebugMenu::DailyLanding() {
    UIRoot::ShowSubMenu<UIGetGadget>(DrawDailyChest());
}

void DebugMenu::UnlockCurZone() {
    GameData& game = *Global::GameData();
    const Ref<ZoneData> zone = game.GetLastPlayableZoneData();
    if (!zone) return;

    zone->m_Status = ZoneStatus::Completed;
    zone->m_ShowNews = true;
    game.UnLockAllLevel(zone->m_ZoneId);
    // The zone after the current one opens with its first level only, and becomes the last
    // unlocked. When there is no next zone this is skipped, and the completed zone is still saved
    // below.
    if (const Ref<ZoneData> next = game.GetNextZone(zone->m_ZoneId)) {
        next->m_Status = ZoneStatus::Playable;
        game.UnLockFirstLevel(next->m_ZoneId);
        game.m_LastUnlockedZoneId = next->m_ZoneId;
    }
    P_GameManager::instance->SaveAllDataRequest();
}

void DebugMenu::UnlockNextZone() {
    GameData& game = *Global::GameData();
    for (auto& [id, zone] : game.m_Zones) {
        // Opens just the first locked zone met in the order of m_Zones. VerifyStatus runs after
        // the change so that it sees the new status; with no zone locked, nothing happens.
        if (zone->m_Status != ZoneStatus::Locked) continue;
        zone->m_Status = ZoneStatus::Playable;
        game.VerifyStatus();
        return;
    }
}

void DebugMenu::CollectAllPickupsOfType(LevelType type) {
    // The type is read from the configuration but the pickups are kept in the saved game, so the
    // two are joined by the level's id. A row without a saved record is passed over.
    for (const LevelConfigItem& row : Global::LevelConfig().levels) {
        if (row.leveltype == type) SetAllPickupStateForLevel(row.id, true);
    }
}

void DebugMenu::UnlockAllMembers() {
    Log::Info("Attempting to unlock all members");
    CollectAllPickupsOfType(LevelType::Normal);
}

void DebugMenu::UnlockAllItems() {
    Log::Info("Attempting to unlock all items");
    CollectAllPickupsOfType(LevelType::Bonus);
}

bool DebugMenu::SetAllPickupStateForLevel(const std::string& levelId, bool isCollected) {
    const Ref<LevelData> level = P_GameManager::GetLevelData(levelId);
    if (!level) return false;
    for (int slot = 0; slot < level->PickupsCount(); ++slot) level->SetPickupCollected(slot, isCollected);
    // For a level with 3 pickups, the loop marks slots 0, 1 and 2, and the rating becomes 3.
    level->m_PreviousStarRating = level->PickupsCount();
    return false;
}

void DebugMenu::AddAllGadgets() {
    P_GadgetManager::DebugAddAllGadgets(kExtraGadgets);
}

void DebugMenu::ToggleHDR() {
    // Negating 0 gives 0, which is how the first use is told from later ones: it becomes 1 and
    // subscribes. After that the value goes 1, -1, 1 and the branch is not entered again, so there
    // is one subscription however often the switch is used.
    m_allowHDR = -m_allowHDR;
    if (m_allowHDR == 0 && UIRoot::Instance) {
        m_allowHDR = 1;
        // The interface's camera changes with every scene, so the choice is made again for each.
        Scenes::OnLoaded.Subscribe(UIRoot::Instance.Get(), [](Scene&, LoadMode mode) {
            // A scene loaded on top of the current one is ignored. The work is put off to the next
            // frame, after the load's own callbacks have returned.
            if (mode == LoadMode::Single) UIRoot::CallAtNextFrame(ApplyHDR);
        });
    }
    ApplyHDR();
}

void DebugMenu::ApplyHDR() {
    // Only 1 allows HDR; 0 and -1 both forbid it. Without a current camera the choice just stays
    // in m_allowHDR.
    if (const Ref<Camera> camera = UIRoot::CurrentCamera()) camera->SetAllowHdr(m_allowHDR > 0);
}

void DebugMenu::DisableShadow() {
    SwitchDebug(DebugKey::DisableShadow);
    // Reads the switch back after flipping it. With the tools off it still reads 0, so false is
    // passed on.
    OptimizeManager::SetOptimize(OptimizeKey::DisableShadow, GetDebugSwitch(DebugKey::DisableShadow));
}

void DebugMenu::DisablePostProcessing() {
    SwitchDebug(DebugKey::DisablePostProcessing);
    OptimizeManager::SetOptimize(OptimizeKey::DisablePostProcessing, GetDebugSwitch(DebugKey::DisablePostProcessing));
}

void DebugMenu::TutorialFinish() {
    TutorialManager::FinishAllStep();
    SwitchDebug(DebugKey::FinishTutorial);
}

void DebugMenu::DeleteTuturial() {
    Preferences::DeleteKey(kTutorialProgressKey);
}

void DebugMenu::FillOneMission() {
    if (P_MissionManager::instance) P_MissionManager::instance->FillOneMissionItem(-1);
}

void DebugMenu::ReloadMenu() {
    UIRoot::LoadNewSceneByName(kMenuScene, true);
}

void DebugMenu::ShowRewardedVideoAd() {
    Log::Info("Attempting to fake coins added ad");
    // The callback only logs the outcome; it grants no coins.
    P_AdManager::AttemptToPlayAd(DelegateOnDebugAdFinished, AdType::CoinsAdded);
}

void DebugMenu::PrepareInterstitialAd() {
    Log::Info("Attempting to prepare interstitial ad");
    P_AdManager::PrepareInterstitialAd();
}

void DebugMenu::ShowInterstitial() {
    Log::Info("Attempting to fake interstitial ad");
    P_AdManager::AttemptToPlayAd(DelegateOnDebugAdFinished, AdType::Interstitial);
}

void DebugMenu::DelegateOnDebugAdFinished(AdResult result) {
    switch (result) {
        case AdResult::Watched: return Log::Info("DelegateOnDebugAdFinished: Player finished watching ad");
        case AdResult::Skipped: return Log::Info("DelegateOnDebugAdFinished: Player skipped ad");
        // This result leaves no line in the log, while the failures in the default case are logged
        // by name.
        case AdResult::FailedInterstitialAdsNotReady: return;
        default: Log::Info("DelegateOnDebugAdFinished: Ad failed to display. Reason: {}", EnumName(result));
    }
}

void DebugMenu::OpenAutoQA() {
    UIRoot::ShowAutoQA();
}

}  // namespace torvane
