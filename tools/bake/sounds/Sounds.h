#pragma once

#include "bake/BakeJob.h"

namespace torvane {

/// Renders the recipe or the score in a file, or each of its `sounds`, into samples and the event that plays them.
void BakeSounds(BakeJob& job);

}  // namespace torvane
