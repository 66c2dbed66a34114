#pragma once

#include "bake/BakeJob.h"

namespace torvane {

/// Packs an installed font into the game's data, with the names of its characters if it is an icon font.
void BakeFont(BakeJob& job);

}  // namespace torvane
