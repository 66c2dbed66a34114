#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// Disabled is a pickup for which the level's record has no slot.
enum class PickupState { NotCollected, Collected, Disabled };
ENUM_NAMES(PickupState, NotCollected, Collected, Disabled)

}  // namespace torvane
