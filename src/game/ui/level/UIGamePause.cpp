/*
 * Runs the pause screen of a level: it stops and resumes the level, shows progress in the form
 * that suits the game mode, and handles the ways out. Showing and hiding both go through
 * SetActiveState, which passes the switch on to LevelManager as the pause state. InitSubMenu picks
 * the block to fill from m_gameMode, which OnCreate reads once. Restarting and returning to the
 * menu first call Close, which raises the menu-close event, and then act on the level or announce
 * the exit.
 */
#include "game/ui/level/UIGamePause.h"

#include "engine/scene/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/screens/GadgetItemShowBanner.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/devtools/DebugHud.h"
#include "game/missions/views/UIMissionListView.h"
#include "game/progression/collections/UICollectionListView.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"
#include "game/ui/level/Attempt.h"
#include "game/ui/widgets/CreditsDisplay.h"

namespace torvane {

REGISTER_COMPONENT(UIGamePause);

void UIGamePause::Describe(Type<UIGamePause>& type) {
    type.Extends<UIGroupSubMenu>();
    type.Required("m_Template_CreditsDisplay", &UIGamePause::m_Template_CreditsDisplay);
    type.Required("m_AnchorCreditsDisplayTotal", &UIGamePause::m_AnchorCreditsDisplayTotal);
    type.Required("m_LocalizeLevelName", &UIGamePause::m_LocalizeLevelName);
    type.Required("m_ButtonDebugMenu", &UIGamePause::m_ButtonDebugMenu);
    type.Required("m_buttonRestartLevel", &UIGamePause::m_buttonRestartLevel);
    type.Required("m_buttonReturnToMenu", &UIGamePause::m_buttonReturnToMenu);
    type.Required("GadgetItemShowBanner", &UIGamePause::GadgetItemShowBanner);
    type.Required("m_collectionList", &UIGamePause::m_collectionList);
    type.Required("m_LimitUI", &UIGamePause::m_LimitUI);
    type.Required("m_heightNode", &UIGamePause::m_heightNode);
    type.Required("m_Text_LimitLevelTime", &UIGamePause::m_Text_LimitLevelTime);
    type.Required("m_Text_HeightClimbed", &UIGamePause::m_Text_HeightClimbed);
    type.Required("m_Text_HeightClimbedBest", &UIGamePause::m_Text_HeightClimbedBest);
    type.Required("m_newRecordNode", &UIGamePause::m_newRecordNode);
    type.Required("m_missionAnchor", &UIGamePause::m_missionAnchor);
    type.Operation("ButtonRestartLevel", &UIGamePause::ButtonRestartLevel);
    type.Operation("ButtonReturnToMenu", &UIGamePause::ButtonReturnToMenu);
    type.Operation("ButtonSettings", &UIGamePause::ButtonSettings);
    type.Operation("ButtonShowDebugMenu", &UIGamePause::ButtonShowDebugMenu);
}

void UIGamePause::OnCreate() {
    m_CreditsDisplay = Instantiate(m_Template_CreditsDisplay, m_AnchorCreditsDisplayTotal);
    UIGroupSubMenu::OnCreate();
    // The mode is taken once here, and OnStart and InitSubMenu both rely on it, so the mission
    // list and the visible block agree.
    m_gameMode = Attempt::Mode();
    // Both debug events share one handler, as either one needs the menu out of the way and time
    // running normally.
    DebugHud::OnSkipToEndScreen.Subscribe(this, &UIGamePause::HandleDebugHudEvent);
    DebugHud::OnFakeLevelComplete.Subscribe(this, &UIGamePause::HandleDebugHudEvent);
}

void UIGamePause::OnStart() {
    UIGroupSubMenu::OnStart();
    m_CreditsDisplay->SetActiveState(true);
    m_CreditsDisplay->Initialise(Global::GameData()->m_NumCredits);
    Log::Info("<color=cyan>----------- Pause Menu: Level{0}-------------</color>", UIRoot::CurrentSceneName());

    // The mission list exists in Endless mode alone, so m_missionList stays null in the others and
    // is tested before each use.
    if (m_gameMode == GameMode::Endless)
        m_missionList = UIRoot::CurrentSceneMenu()->CreateInstance<UIMissionListView>();
    if (m_missionList) m_missionList->SetParent(m_missionAnchor);
    m_LocalizeLevelName->SetTerm(Attempt::NameTerm());
    // A full release build loses the whole node of the debug button, so m_ButtonDebugMenu must not
    // be relied on after this.
    if (P_GameManager::IsFullReleaseBuild()) Destroy(m_ButtonDebugMenu->GetNode());
}

void UIGamePause::InitSubMenu(const std::any&) {
    // Just the block for the current mode is filled, but all three are switched below, so none
    // keeps a state from an earlier showing.
    switch (m_gameMode) {
        case GameMode::Normal: m_collectionList->InitFromLevelPickups(); break;
        case GameMode::Limit: ShowTimeLeft(); break;
        case GameMode::Endless:
            // The comparison is strict: with a best of 120, reaching 120 does not count as a new
            // record, while 121 does.
            Attempt::ShowHeight(*m_Text_HeightClimbed, *m_Text_HeightClimbedBest, *m_newRecordNode,
                                Attempt::HeightReached() > LevelManager::CurrentBestClimbMaxHeight());
            break;
    }
    m_collectionList->SetActive(m_gameMode == GameMode::Normal);
    m_LimitUI->SetActive(m_gameMode == GameMode::Limit);
    m_heightNode->SetActive(m_gameMode == GameMode::Endless);
    // Past the flag the climb is won, but only the end screen records it: leaving or starting again before then
    // would throw it away.
    const GameState state = LevelManager::instance ? LevelManager::instance->m_GameState : GameState::Normal;
    const bool isWon = state == GameState::SuckToEndMarkerSequence || state == GameState::LevelEndSequence;
    // Going back to the menu has a second condition, that the tutorial has unlocked it; restarting
    // depends on the win alone.
    m_buttonReturnToMenu->SetInteractable(TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::ForceGuideEnd) &&
                                          !isWon);
    m_buttonRestartLevel->SetInteractable(!isWon);
    GadgetIcon();
}

void UIGamePause::ShowTimeLeft() {
    const auto limit = static_cast<float>(LevelManager::instance->m_LevelConfig->timeLimit);
    const float played = LevelManager::instance->GetTimeBeenPlayingLevel();
    // With a limit of 60 seconds and 12.5 played, 47.5 seconds go to FormatTime. Its two strings
    // are joined here into one text, where the running timer keeps them in two.
    const auto [whole, tenths] = Attempt::FormatTime(played <= limit ? limit - played : limit);
    m_Text_LimitLevelTime->SetText(whole + tenths);
}

// The banner is filled before it is shown, and hidden when nothing is equipped, so that an empty
// list never reaches ShowGadgetIcon.
void UIGamePause::GadgetIcon() {
    const std::vector<Ref<UserGadget>> gadgets = P_GadgetManager::GetEquipedGadgetList();
    if (!gadgets.empty()) GadgetItemShowBanner->ShowGadgetIcon(gadgets);
    GadgetItemShowBanner->SetActiveState(!gadgets.empty());
}

// The base class switches the screen first, and then the level is paused or resumed to match.
// Without a LevelManager there is no level to hold, and the credits and missions are left as they
// are.
void UIGamePause::SetActiveState(bool switchOn) {
    UIGroupSubMenu::SetActiveState(switchOn);
    if (!LevelManager::instance) return;

    LevelManager::instance->SetPauseState(switchOn);
    if (!switchOn) return;
    // The credits may have changed since OnStart or the last showing, so the total is read again
    // each time the menu comes up.
    m_CreditsDisplay->SetCreditValueDirectly(Global::GameData()->m_NumCredits);
    if (m_missionList) m_missionList->SetActive(true);
}

// Hides the collection list itself but leaves the rest of the closing to the subscribers of
// OnMenuClose. It does not call SetActiveState, so nothing here releases the pause directly.
void UIGamePause::Close() {
    m_collectionList->SetActive(false);
    GlobalEvents::OnMenuClose.Raise();
}

void UIGamePause::ButtonClose() {
    UIGroupSubMenu::ButtonClose();
    P_AnalyticsManager::ButtonClick("behavior.inGame.PauseBack");
}

void UIGamePause::ButtonRestartLevel() {
    P_AnalyticsManager::ButtonClick("behavior.inGame.PauseRetry");
    Close();
    LevelManager::instance->ReStartLevel();
    // Raised after the restart has been asked for, and only while some part of the tutorial is
    // still to be completed.
    if (!TutorialManager::IsAllCompleted()) GlobalEvents::OnRetryLevelInTutorial.Raise();
}

void UIGamePause::ButtonReturnToMenu() {
    P_AnalyticsManager::ButtonClick("behavior.inGame.PauseLevel");
    Close();
    const Ref<LevelData> level = LevelManager::CurrentLevelData();
    // The jump is set before the exit event is raised, so that its subscribers already find it. An
    // event level, or no level data, sets no jump.
    if (level && !Attempt::IsEventLevel()) UIRoot::SetStartSceneJumpTo(level->m_LevelId, level->m_ZoneId);
    GlobalEvents::OnLevelExitFromPauseMenu.Raise();
}

void UIGamePause::ButtonShowDebugMenu() {
    UIRoot::ShowDebugMenu();
}

void UIGamePause::HandleDebugHudEvent() {
    if (m_GroupActive) Close();  // while hidden it would close some other screen
    // The time scale is put back even when the menu was hidden, since that part does not depend on
    // Close.
    LevelManager::instance->ReturnToDefaultTimeScale();
}

}  // namespace torvane
