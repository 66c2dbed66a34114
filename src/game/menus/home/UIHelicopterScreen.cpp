/*
 * Switches both helicopter displays along with the screen, and brings the base camp back once the
 * screen has closed.
 */
#include "game/menus/home/UIHelicopterScreen.h"

namespace torvane {

REGISTER_COMPONENT(UIHelicopterScreen);

void UIHelicopterScreen::Describe(Type<UIHelicopterScreen>& type) {
    type.Extends<UIGroupSubMenu>();
    type.Field("BaseHomeScreen", &UIHelicopterScreen::BaseHomeScreen);
    type.Required("HelicopterObjCurrent", &UIHelicopterScreen::HelicopterObjCurrent);
    type.Required("HelicopterObjNew", &UIHelicopterScreen::HelicopterObjNew);
    type.Operation("ButtonColse", &UIHelicopterScreen::ButtonColse);
}

void UIHelicopterScreen::SetActiveState(bool switchOn) {
    UIGroupSubMenu::SetActiveState(switchOn);
    // Both displays are registered as Required and used without a test, while BaseHomeScreen is a
    // plain field and is tested in ButtonColse.
    HelicopterObjCurrent->SetActiveState(switchOn);
    HelicopterObjNew->SetActiveState(switchOn);
}

void UIHelicopterScreen::ButtonColse() {
    ButtonClose();  // through the host, which would otherwise keep this screen on its stack
    if (BaseHomeScreen) BaseHomeScreen->SetActiveState(true);
}

}  // namespace torvane
