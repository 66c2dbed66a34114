#pragma once

#include "bake/BakeJob.h"

namespace torvane {

struct BakeReport {
    int baked = 0;
    int upToDate = 0;
    std::set<std::string> errors;
};

/// Bakes the source files whose inputs have changed since the last time, and removes what no source makes any more.
BakeReport Bake(const BakeFolders& folders);

}  // namespace torvane
