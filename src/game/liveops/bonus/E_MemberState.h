#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// What the survivors of a row of the daily bonus are doing: standing about, cheering the count, or the payment.
enum class E_MemberState { Idle = 0, OpenCollect = 1, GetCollect = 2 };
ENUM_NAMES(E_MemberState, Idle, OpenCollect, GetCollect)

}  // namespace torvane
