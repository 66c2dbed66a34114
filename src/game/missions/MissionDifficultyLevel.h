#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// Picks one of a mission's three targets and its reward. Saved as its number.
enum class MissionDifficultyLevel { Default, Easy, Medium, Hard };
ENUM_NAMES(MissionDifficultyLevel, Default, Easy, Medium, Hard)

}  // namespace torvane
