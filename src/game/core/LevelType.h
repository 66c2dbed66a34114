#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// What kind of level a row of the level table describes.
enum class LevelType { Tutorial, Endless, Normal, Bonus, Limit };
ENUM_NAMES(LevelType, Tutorial, Endless, Normal, Bonus, Limit)

}  // namespace torvane
