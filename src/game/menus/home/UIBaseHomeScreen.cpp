/*
 * Switches the base camp's menu and world together, and leads on to the collection, character and
 * helicopter screens. When created, it hands itself to the control room, whose crew buttons then
 * come back through ButtonCollection with the tab to open.
 */
#include "game/menus/home/UIBaseHomeScreen.h"

#include "game/core/GlobalEvents.h"
#include "game/menus/home/BaseControlRoomUI.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {

// Declarations are enough, as these types serve only as template arguments that pick the submenu.
class UICharacterScreen;
class UICollectionScreen;
class UIHelicopterScreen;

REGISTER_COMPONENT(UIBaseHomeScreen);

void UIBaseHomeScreen::Describe(Type<UIBaseHomeScreen>& type) {
    type.Extends<UIGroupSubMenu>();
    type.Required("mBaseHomeWorld", &UIBaseHomeScreen::mBaseHomeWorld);
    type.Operation("ButtonWorld", &UIBaseHomeScreen::ButtonWorld);
    type.Operation("ButtonCollection", &UIBaseHomeScreen::ButtonCollection);
    type.Operation("ButtonCharacter", &UIBaseHomeScreen::ButtonCharacter);
    type.Operation("ButtonHelicopter", &UIBaseHomeScreen::ButtonHelicopter);
}

void UIBaseHomeScreen::OnCreate() {
    // Inactive nodes are searched too, so a control room that starts switched off still gets its
    // link.
    if (const auto room = GetNode().GetComponentInChildren<BaseControlRoomUI>(Search::IncludeInactive))
        room->m_BaseHomeScreen = this;
    UIGroupSubMenu::OnCreate();
}

void UIBaseHomeScreen::SetActiveState(bool switchOn) {
    UIGroupSubMenu::SetActiveState(switchOn);
    mBaseHomeWorld->SetActive(switchOn);
}

void UIBaseHomeScreen::ButtonWorld() {
    GlobalEvents::OnMenuClose.Raise();
}

void UIBaseHomeScreen::ButtonCollection(CollectionTabPanelState state) {
    UIRoot::ShowSubMenu<UICollectionScreen>(state);
}

void UIBaseHomeScreen::ButtonCharacter() {
    UIRoot::ShowSubMenu<UICharacterScreen>();
}

void UIBaseHomeScreen::ButtonHelicopter() {
    UIRoot::ShowSubMenu<UIHelicopterScreen>();
}

}  // namespace torvane
