/*
 * Registers the marker component with the engine; there is no other behaviour.
 */
#include "game/core/config/ExcelIO.h"

namespace torvane {

REGISTER_COMPONENT(ExcelIO);

}  // namespace torvane
