/*
 * Registers the pause screen's gadget list as a component type.
 */
#include "game/climber/gadgets/GadgetItemShowBanner.h"

namespace torvane {

REGISTER_COMPONENT(GadgetItemShowBanner);

}  // namespace torvane
