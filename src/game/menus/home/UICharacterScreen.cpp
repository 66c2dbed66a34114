/*
 * Switches the character items along with the screen, and brings the base camp back once the
 * screen has closed.
 */
#include "game/menus/home/UICharacterScreen.h"

namespace torvane {

REGISTER_COMPONENT(UICharacterScreen);

void UICharacterScreen::Describe(Type<UICharacterScreen>& type) {
    type.Extends<UIGroupSubMenu>();
    type.Field("BaseHomeScreen", &UICharacterScreen::BaseHomeScreen);
    type.Field("ShopCharacterItems", &UICharacterScreen::ShopCharacterItems);
    type.Operation("ButtonColse", &UICharacterScreen::ButtonColse);
}

void UICharacterScreen::SetActiveState(bool switchOn) {
    UIGroupSubMenu::SetActiveState(switchOn);
    for (const Ref<UIGroup>& item : ShopCharacterItems) item->SetActiveState(switchOn);
}

void UICharacterScreen::ButtonColse() {
    ButtonClose();  // through the host, which would otherwise keep this screen on its stack
    // The base camp is an optional field; without one the screen just closes. It comes back after
    // the close, not before.
    if (BaseHomeScreen) BaseHomeScreen->SetActiveState(true);
}

}  // namespace torvane
