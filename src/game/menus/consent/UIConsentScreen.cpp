#include "game/menus/consent/UIConsentScreen.h"

#include "engine/platform/Desktop.h"
#include "engine/platform/Preferences.h"
#include "game/menus/map/LevelMenu.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {

void UIConsentScreen::Describe(Type<UIConsentScreen>& type) {
    type.Extends<UIGroupSubMenu>();
    type.Field("URL", &UIConsentScreen::URL);
    type.Operation("Show", &UIConsentScreen::Show);
    type.Operation("Button_PrivacyPolicy", &UIConsentScreen::Button_PrivacyPolicy);
}

void UIConsentScreen::Button_PrivacyPolicy() {
    Desktop::OpenLink(URL);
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
