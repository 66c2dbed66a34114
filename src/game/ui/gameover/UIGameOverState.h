#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// How an attempt ended: the game-over screen's parameter.
enum class UIGameOverState { Finish, Fail };
ENUM_NAMES(UIGameOverState, Finish, Fail)

}  // namespace torvane
