#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Marks a node whose tables are kept in a spreadsheet. It does nothing in the game.
class ExcelIO final : public Component {};

}  // namespace torvane
