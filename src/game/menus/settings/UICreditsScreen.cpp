/*
 * Registers a screen that adds no behaviour to its base.
 */
#include "game/menus/settings/UICreditsScreen.h"

namespace torvane {

REGISTER_COMPONENT(UICreditsScreen);

}  // namespace torvane
