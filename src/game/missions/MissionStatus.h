#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// Where a held mission stands. Balanced means that its reward has been paid.
enum class MissionStatus { Default, Running, Completed, Failed, Balanced };
ENUM_NAMES(MissionStatus, Default, Running, Completed, Failed, Balanced)

}  // namespace torvane
