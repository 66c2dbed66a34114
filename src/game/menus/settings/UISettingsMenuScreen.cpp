/*
 * Runs the settings screen: it switches battery saving, opens the other screens and sends the
 * player to outside links. OnStart decides once which buttons are there, from the kind of build
 * and a live switch. The battery setting is kept in P_GameManager and the icon is drawn from it,
 * both at the start and after each change. The handlers that open the language, credits and
 * contact screens report the press before they show the screen.
 */
#include "game/menus/settings/UISettingsMenuScreen.h"

#include "engine/platform/Desktop.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/save/GameData.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/progression/shop/CollectionTabPanelState.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {

// These screens serve only as template arguments to ShowSubMenu, so a declaration is enough here.
class UIAboutUsScreen;
class UICollectionScreen;
class UICreditsScreen;
class UILanguageScreen;

REGISTER_COMPONENT(UISettingsMenuScreen);

void UISettingsMenuScreen::Describe(Type<UISettingsMenuScreen>& type) {
    using Self = UISettingsMenuScreen;
    type.Extends<UIGroupSubMenu>();
    type.Required("m_BatterySavingIcon", &Self::m_BatterySavingIcon);
    type.Required("m_TextBuildAndVersionNumber", &Self::m_TextBuildAndVersionNumber);
    type.Required("m_ButtonDebugMenu", &Self::m_ButtonDebugMenu);
    type.Required("m_ButtonLanguage", &Self::m_ButtonLanguage);
    type.Required("m_ButtonKF", &Self::m_ButtonKF);
    type.Operation("ToggleBatterySavingMode", &Self::ToggleBatterySavingMode);
    type.Operation("ButtonLanguage", &Self::ButtonLanguage);
    type.Operation("ButtonCredits", &Self::ButtonCredits);
    type.Operation("ButtonAboutUs", &Self::ButtonAboutUs);
    type.Operation("ButtonShop", &Self::ButtonShop);
    type.Operation("ButtonShowDebugMenu", &Self::ButtonShowDebugMenu);
    type.Operation("OpenUpExternalLink", &Self::OpenUpExternalLink);
}

void UISettingsMenuScreen::OnStart() {
    UIGroupSubMenu::OnStart();
    // Hidden whatever the build, though ButtonLanguage remains registered as an operation.
    m_ButtonLanguage->SetActive(false);
    m_ButtonKF->SetActive(LiveOpsManager::GameServiceSwitch());
    UpdateBatterySavingIndicator();

    // The build text and the debug button appear together, and only outside full release builds.
    // The text is filled in even when its node is inactive.
    const bool isForDevelopers = !P_GameManager::IsFullReleaseBuild();
    m_TextBuildAndVersionNumber->GetNode().SetActive(isForDevelopers);
    m_TextBuildAndVersionNumber->SetText(P_GameManager::instance->GetBuildAndVersionNumber());
    m_ButtonDebugMenu->SetActive(isForDevelopers);
}

void UISettingsMenuScreen::UpdateBatterySavingIndicator() {
    m_BatterySavingIcon->SetEnabled(P_GameManager::instance->m_PowerSavingMode != 0);
}

void UISettingsMenuScreen::ToggleBatterySavingMode() {
    // Read before the change, since both the label and the new value depend on the old state.
    const bool wasOn = P_GameManager::instance->m_PowerSavingMode != 0;
    // The label names the state that is being left.
    P_AnalyticsManager::ButtonClick(wasOn ? "behavior.mainPage.LowPowerOn" : "behavior.mainPage.LowPowerOff");
    P_GameManager::instance->SetPowerSavingMode(!wasOn);
    // Has to follow SetPowerSavingMode, because the icon shows the manager's value and not the one
    // passed in.
    UpdateBatterySavingIndicator();
}

void UISettingsMenuScreen::ButtonLanguage() {
    P_AnalyticsManager::ButtonClick("behavior.mainPage.Language");
    UIRoot::ShowSubMenu<UILanguageScreen>();
}

void UISettingsMenuScreen::ButtonCredits() {
    P_AnalyticsManager::ButtonClick("behavior.mainPage.ProductionTeam");
    UIRoot::ShowSubMenu<UICreditsScreen>();
}

void UISettingsMenuScreen::ButtonAboutUs() {
    P_AnalyticsManager::ButtonClick("behavior.mainPage.ContactUs");
    UIRoot::ShowSubMenu<UIAboutUsScreen>();
}

void UISettingsMenuScreen::ButtonShop() {
    // The argument picks the state in which the collection screen opens. Unlike the three handlers
    // above, this one reports no press.
    UIRoot::ShowSubMenu<UICollectionScreen>(CollectionTabPanelState::Gift);
}

void UISettingsMenuScreen::ButtonShowDebugMenu() {
    UIRoot::ShowDebugMenu();
}

void UISettingsMenuScreen::OpenUpExternalLink(const std::string& externalLink) {
    // The save data is dereferenced without a check, so it has to be loaded before a link can be
    // opened.
    const GameData& game = *Global::GameData();
    // The event goes out before the link is opened, with the player's counters at that moment.
    // Some keys differ from the fields behind them: NumPermanentStarsCollected carries
    // m_NumPermanentPickupsCollected. Renaming a field must therefore leave its key alone.
    P_AnalyticsManager::MiscEvent("OpenedExternalLink",
                                  {{"OpenExternalLink", externalLink},
                                   {"NumTimesAttemptedEndlessMountain", game.m_NumTimesAttemptedEndlessMountain},
                                   {"NumPermanentStarsCollected", game.m_NumPermanentPickupsCollected},
                                   {"NumCoinEarningAdsWatched", game.m_NumCoinEarningAdsWatched},
                                   {"NumTimesLoadedChallengeLevel", game.m_NumTimesLoadedAnyChallengeLevel},
                                   {"NumRecoveriesOfferedEver", game.m_NumRecoveriesOfferedEver},
                                   {"NumRecoveriesTakenEver", game.m_NumRecoveriesTakenEver},
                                   {"NumTimesOpenedShopScreen", game.m_NumTimesOpenedShopScreen}});
    Desktop::OpenLink(externalLink);
}

}  // namespace torvane
