/*
 * Registers the HUD row as a component; its method is inline.
 */
#include "game/climber/gadgets/GadgetItemShow.h"

namespace torvane {

REGISTER_COMPONENT(GadgetItemShow);

}  // namespace torvane
