#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// The rules that the running attempt is played by.
enum class GameMode { Normal, Endless, Limit };
ENUM_NAMES(GameMode, Normal, Endless, Limit)

}  // namespace torvane
