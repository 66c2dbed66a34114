// Finding screen controls by the end of their paths.
#pragma once

#include "engine/ui/Pointers.h"

namespace torvane::Controls {

/// Whether exactly one control that a finger could press now has such a path.
bool CanPress(std::string_view path);
/// That control. Otherwise it throws a PlaytestError that says what is in the way.
Pointers::Control FindPressable(std::string_view path);

}  // namespace torvane::Controls
