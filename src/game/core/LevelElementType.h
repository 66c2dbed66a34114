#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// A kind of hazard that a level can hold. Saved as its number.
enum class LevelElementType {
    Default,
    CollapsingSnow,
    Rock,
    Stalactite,
    LavaPatch,
    Waterfall,
    Goat,
    Mountaincat,
    Dynamite,
    HardIce,
};
ENUM_NAMES(LevelElementType, Default, CollapsingSnow, Rock, Stalactite, LavaPatch, Waterfall, Goat, Mountaincat,
           Dynamite, HardIce)

}  // namespace torvane
