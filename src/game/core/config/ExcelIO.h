#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Marks the node that holds the tables. It does nothing in the game.
class ExcelIO final : public Component {};

}  // namespace torvane
