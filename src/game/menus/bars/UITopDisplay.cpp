/*
 * Shows and hides the two halves of the top bar, coins and settings button, as screens come and
 * go. A shown sub menu takes the settings button away and normally leaves the coins; once the sub
 * menus are cleared, both return. The balance is read from the saved game at the start and in
 * ShowTop.
 */
#include "game/menus/bars/UITopDisplay.h"

#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/save/GameData.h"
#include "game/menus/PlayTimeGate.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIGroupSubMenu.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/style/UIStyler.h"
#include "game/ui/widgets/CreditsDisplay.h"

namespace torvane {

class UIGetGadget;
class UIMapScreenSharePanel;
class UISettingsMenuScreen;

REGISTER_COMPONENT(UITopDisplay);

void UITopDisplay::Describe(Type<UITopDisplay>& type) {
    type.Extends<UIGroup>();
    type.Required("m_CreditsDisplay", &UITopDisplay::m_CreditsDisplay);
    type.Required("m_UIGroupButtonSetting", &UITopDisplay::m_UIGroupButtonSetting);
    type.Required("m_StylerCredits", &UITopDisplay::m_StylerCredits);
    type.Operation("ButtonClose", &UITopDisplay::ButtonClose);
    type.Operation("ButtonSettings", &UITopDisplay::ButtonSettings);
}

void UITopDisplay::OnStart() {
    GlobalEvents::OnSubMenuShown.Subscribe(this, &UITopDisplay::OnSubMenuShown);
    GlobalEvents::OnSubMenuCleard.Subscribe(this, &UITopDisplay::OnSubMenuCleard);
    m_CreditsDisplay->Initialise(Global::GameData()->m_NumCredits);
}

void UITopDisplay::ShowHalves(bool coins, bool settings) {
    m_CreditsDisplay->SetActiveState(coins);
    m_UIGroupButtonSetting->SetActiveState(settings);
}

void UITopDisplay::OnSubMenuShown(Ref<UIGroupSubMenu> screen) {
    // A null screen is treated like an ordinary one, so the coins stay.
    ShowHalves(!screen || !screen->Is<UIMapScreenSharePanel>(), false);
}

void UITopDisplay::OnShowSubMenuRequest(const ScreenType& screenType, const std::any& /*param*/) {
    // This one screen type hides both halves; a request for another type shows both.
    const bool show = screenType != ScreenType::Of<UIGetGadget>();
    ShowHalves(show, show);
}

void UITopDisplay::ButtonClose() {
    // Style and add button are put back before the event, so its subscribers find the bar
    // restored.
    m_StylerCredits->SetStyleSubType(StyleSubType::PanelBackground);
    m_CreditsDisplay->SetAddCreditsGroupActiveState(true);
    GlobalEvents::OnMenuClose.Raise();
}

void UITopDisplay::ButtonSettings() {
    if (!PassPlayTimeGate()) return;
    // Only the analytics depend on the tutorial: until the forced guide ends the press is
    // recorded, but the screen opens either way.
    if (!TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::ForceGuideEnd)) {
        P_AnalyticsManager::CustomEvent("TutorialSettingButton");
        P_AnalyticsManager::ButtonClick("behavior.mainPage.SetUp");
    }
    UIRoot::ShowSubMenu<UISettingsMenuScreen>();
}

void UITopDisplay::ShowCredits(bool show, bool showAddButton) {
    if (!show) return m_CreditsDisplay->SetActiveState(false);
    // Fades in only from hidden, so coins already on screen do not fade again. The add button is
    // set in both cases.
    if (!m_CreditsDisplay->m_GroupActive) m_CreditsDisplay->SetActiveStateWithDefaultFade(true);
    m_CreditsDisplay->SetAddCreditsGroupActiveState(showAddButton);
}

void UITopDisplay::CloseSetting() {
    m_UIGroupButtonSetting->SetActiveState(false);
}

void UITopDisplay::ShowTop() {
    ShowHalves(true, true);
    m_CreditsDisplay->Initialise(Global::GameData()->m_NumCredits);
}

void UITopDisplay::ShowMenuFromCancleIdentity() {
    // With the shop flag set only the coins are shown, and the settings button stays as it is.
    UIRoot::Instance->IsShowShopPanel ? ShowCredits(true, true) : ShowTop();
}

}  // namespace torvane
