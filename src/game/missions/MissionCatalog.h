#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// How a mission's progress is kept and shown: only Accumulative carries over between attempts, Time reads as a
/// clock and Operation in metres.
enum class MissionCatalog { Default, Accumulative, SingleLevel, Time, Operation };
ENUM_NAMES(MissionCatalog, Default, Accumulative, SingleLevel, Time, Operation)

}  // namespace torvane
