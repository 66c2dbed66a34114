/*
 * Registers the agree button's handler by name; the consent logic itself comes from
 * UIConsentScreen.
 */
#include "game/menus/consent/UIPolicyPrivacyScreen.h"

namespace torvane {

REGISTER_COMPONENT(UIPolicyPrivacyScreen);

void UIPolicyPrivacyScreen::Describe(Type<UIPolicyPrivacyScreen>& type) {
    type.Extends<UIConsentScreen>();
    type.Operation("Button_Agree", &UIPolicyPrivacyScreen::Button_Agree);
}

}  // namespace torvane
