#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// The scenery, light and ambience of a zone's levels.
enum class EnviroType {
    Warm,
    Cool,
    Sand,
    Lava,
    First,
    CNY,
    Frozen,
};
ENUM_NAMES(EnviroType, Warm, Cool, Sand, Lava, First, CNY, Frozen)

}  // namespace torvane
