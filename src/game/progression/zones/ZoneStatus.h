#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// How far the player has got with a zone. Saved as its number.
enum class ZoneStatus { Inaccessible, Locked, Playable, Completed };
ENUM_NAMES(ZoneStatus, Inaccessible, Locked, Playable, Completed)

}  // namespace torvane
