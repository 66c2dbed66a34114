/*
 * Hides itself as soon as it is opened, closes, and brings up UIGameStart in its place.
 */
#include "game/climber/gadgets/UIChooseGadgetsScreen.h"

#include "game/ui/framework/UIRoot.h"

namespace torvane {

class UIGameStart;

REGISTER_COMPONENT(UIChooseGadgetsScreen);

void UIChooseGadgetsScreen::InitSubMenu(const std::any&) {
    SetActiveState(false);
    ButtonClose();
    UIRoot::ShowSubMenu<UIGameStart>();
}

}  // namespace torvane
