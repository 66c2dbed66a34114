#include "game/menus/consent/UIConsentScreen.h"

#include "engine/platform/Preferences.h"
#include "game/menus/map/LevelMenu.h"
#include "game/services/sdk/PelqoGxUtils.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {

void UIConsentScreen::Describe(Type<UIConsentScreen>& type) {
    type.Extends<UIGroupSubMenu>();
    type.Field("URL", &UIConsentScreen::URL);
    type.Operation("Show", &UIConsentScreen::Show);
    type.Operation("Button_PrivacyPolicy", &UIConsentScreen::Button_PrivacyPolicy);
}

void UIConsentScreen::Button_PrivacyPolicy() {
    // The publisher shows its pages in a view of its own, as for the title's link, and says what is in them where
    // no page can be opened. A browser would have nothing to show for an address that only the publisher knows.
    PelqoGxUtils::openWebPage(URL);
}

void UIConsentScreen::SavePolicyPrivacy() const {
    Preferences::SetInt(K_POLICYPRIVACY, 1);
}

int UIConsentScreen::GetPolicyPrivacy() const {
    return Preferences::GetInt(K_POLICYPRIVACY);
}

void UIConsentScreen::Agree() {
    SavePolicyPrivacy();
    SetActiveState(false);
    if (const Ref<LevelMenu> map = UIRoot::FindInChild<LevelMenu>()) map->ShowPanel();
}

}  // namespace torvane
