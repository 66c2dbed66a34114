/*
 * Joins the debug menu's buttons to cheat functions through a constant table keyed by node name.
 * At its start the component walks the buttons below m_buttonGroup, looks up each name and
 * subscribes a click handler where it finds a row. A click runs the row's function and then, for
 * rows marked so, closes the menu and a pause screen that is showing. A new cheat needs a row here
 * and a button of the same name.
 */
#include "game/devtools/UIDebugHelper.h"

#include "engine/ui/controls/Button.h"
#include "game/core/P_GameManager.h"
#include "game/devtools/DebugHud.h"
#include "game/devtools/DebugMenu.h"
#include "game/liveops/events/UIEvent.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/presentation/OptimizeManager.h"
#include "game/services/ads/P_AdManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/level/UIGamePause.h"

namespace torvane {
namespace {

// The operation is a plain function pointer without arguments, so static methods and free
// functions fit, while a method that needs an object has to be wrapped, as ToggleReporter is
// below.
struct DebugAction {
    std::string_view buttonName;
    void (*operation)();
    /// Whether the menu gives way to the level once it has run.
    bool closes = false;
};

// Looks for the manager at each click, so a click while there is none does nothing.
void ToggleReporter() {
    if (P_GameManager::instance) P_GameManager::instance->ToggleReporter();
}

// Names are matched whole and with case, so a row must repeat the node's name to the letter, odd
// spellings included. If two rows shared a name, the first would win. Rows without a third value
// leave the menu open.
constexpr DebugAction kActions[] = {
    {"Button_DebugDisplayFPS", DebugHud::ToggleDebugDisplayFPS},
    {"Button_DebugFPSMode", DebugHud::ToggleDebugFPSMode},
    {"Button_DebugDisablePostProcessing", DebugMenu::DisablePostProcessing},
    {"Button_DebugDisableShadow", DebugMenu::DisableShadow},
    {"Button_DebugResetAdTimers", P_AdManager::ResetAdTimers},
    {"Button_DebugShowRewardedAd", DebugMenu::ShowRewardedVideoAd},
    {"Button_DebugShowInterstitialAd", DebugMenu::ShowInterstitial},
    {"Button_DebugPrepareInterstitialAd", DebugMenu::PrepareInterstitialAd},
    {"Button_DebugDeleteTutorial", DebugMenu::DeleteTuturial},
    {"Button_DebugUnlockAllTutorial", DebugMenu::TutorialFinish},
    {"Button_DebugCompleteTimer", P_TimerManager::DebugFastComplete},
    {"Button_DebugToggleLowScreenRes", DebugHud::ToggleLowResolution},
    {"Button_DebugToggleReporter", ToggleReporter},
    {"Button_DebugOptimizeLog", OptimizeManager::LogInfo},
    {"Button_DebugToggleOptimize", OptimizeManager::Toggle},
    {"Button_DebugToggleHDR", DebugMenu::ToggleHDR},
    {"Button_DebugAutoQA", DebugMenu::OpenAutoQA},
    {"Button_DebugHud", DebugHud::ToggleInGameHud, true},
    {"Button_DebugSkipToEndScreen", DebugHud::SkipToEndScreen, true},
    {"Button_DebugPretendCompletedLevel", DebugHud::PretendPlayerCompletedLevel, true},
    {"Button_DebugToggleFixedCam", DebugHud::ToggleCameraFixedFollowMode},
    {"Button_DebugToggleFog", DebugHud::ToggleFog},
    {"Button_DebugToggleOcclusionCulling", DebugHud::ToggleOcclusionCulling},
    {"Button_DebugToggleHudTemporarily", DebugHud::ToggleHUDTemporarily},
    {"Button_DebugToggleSkyDome", DebugHud::ToggleSkyDome},
    {"Button_DebugTogglePlayerRagdoll", DebugHud::TogglePlayerCharacter},
    {"Button_DebugToggleGrappleScript", DebugHud::ToggleGrappleScript},
    {"Button_DebugToggleRockBackwall", DebugHud::ToggleLayerRockBackwall},
    {"Button_DebugToggleSnow", DebugHud::ToggleLayerSnow},
    {"Button_DebugToggleFrontRockBlockages", DebugHud::ToggleLayerRockBlockages},
    {"Button_DebugToggleLine", DebugHud::ToggleGrappleLineRender},
    {"Button_DebugToggleBackgroundMoutains", DebugHud::ToggleBackgroundMountains},
    {"Button_DebugReloadMenu", DebugMenu::ReloadMenu, true},
    {"Button_DebugResetData", DebugMenu::ResetAllProgress, true},
    {"Button_DebugUnlockAllLevels", DebugMenu::UnlockAllLevels, true},
    {"Button_DebugAddFunds", DebugMenu::GiveExtraFunds},
    {"Button_DebugDoubleClickToUnlock", DebugMenu::DoubleClickToUnlock},
    {"Button_DebugUnlockNextZone", DebugMenu::UnlockNextZone},
    {"Button_DebugUnlockAllMembers", DebugMenu::UnlockAllMembers},
    {"Button_DebugUnlockAllItems", DebugMenu::UnlockAllItems},
    {"Button_DebugAddAllGadgets", DebugMenu::AddAllGadgets},
    {"Button_DebugShowEndlessGadget", DebugMenu::EndlessGadget},
    {"Button_DebugEndlessPickupBomb", DebugMenu::EndlessPickupBomb},
    {"Button_DebugFillOneMission", DebugMenu::FillOneMission},
    {"Button_DebugAddEventItem", UIEvent::DebugAddEventItem},
    {"Button_DebugDailyLanding", DebugMenu::DailyLanding, true},
    {"Button_DebugUnloadCurZone", DebugMenu::UnlockCurZone, true},
};

// The pointer leads into kActions, which lasts as long as the program, so a click handler may keep
// it. Null means that no row has the name.
const DebugAction* FindAction(std::string_view buttonName) {
    const auto found = std::ranges::find(kActions, buttonName, &DebugAction::buttonName);
    return found == std::end(kActions) ? nullptr : &*found;
}

}  // namespace

REGISTER_COMPONENT(UIDebugHelper);

void UIDebugHelper::Describe(Type<UIDebugHelper>& type) {
    type.Required("m_buttonGroup", &UIDebugHelper::m_buttonGroup);
}

void UIDebugHelper::OnStart() {
    std::string names;
    // Inactive buttons are included because a page that is hidden now may be opened later, and the
    // wiring is done just once.
    for (const Ref<Button>& button : m_buttonGroup->GetComponentsInChildren<Button>(Search::IncludeInactive)) {
        const std::string& name = button->GetNode().Name();
        // Taken before the lookup, so the log also lists buttons without a row, which helps to
        // find a misspelt name.
        names += name + "\n";
        const DebugAction* action = FindAction(name);
        if (!action) continue;
        button->OnClick.Subscribe(this, [this, action] {
            action->operation();
            if (action->closes) CloseMenu();
        });
    }
    Log::Info("{}", names);
}

// The menu is sought among this node's parents and the pause screen under the UI root; if either
// is absent, the other is still closed.
void UIDebugHelper::CloseMenu() {
    if (const Ref<DebugMenu> menu = GetNode().GetComponentInParents<DebugMenu>()) menu->SetActiveState(false);
    // Only a pause screen that is shown: a hidden one would close whatever screen is on top.
    const Ref<UIGamePause> pause = UIRoot::FindInChild<UIGamePause>();
    if (pause && pause->m_GroupActive) pause->ButtonClose();
}

}  // namespace torvane
