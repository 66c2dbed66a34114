#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// How far the player has got with a level. Saved as its number.
enum class LevelStatus { None = -1, Hidden, Locked, Playable, Completed };
ENUM_NAMES(LevelStatus, None, Hidden, Locked, Playable, Completed)

}  // namespace torvane
