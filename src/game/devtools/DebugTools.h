#pragma once

#include <string>

namespace torvane {

/// Named stopwatches for timing loads.
// TODO: only the interface so far.
class DebugTools {
public:
    static void StartWatch(const std::string& /*key*/, const std::string& /*tag*/ = {}) {}
    static void StopWatch(const std::string& /*key*/) {}
    static void StopAllWatches() {}
};

}  // namespace torvane
