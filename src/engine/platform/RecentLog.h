#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"

namespace torvane {

/// Keeps the last lines logged since it was made, for a viewer or a test to show.
class RecentLog {
public:
    explicit RecentLog(size_t capacity);

    /// Oldest first.
    std::vector<LogLine> Lines() const;
    /// The same, and forgets them.
    std::vector<LogLine> Take();
    /// How many it has ever heard, so that a viewer can tell when to refresh.
    size_t TotalCount() const;

private:
    void Keep(const LogLine& line);

    size_t m_Capacity;
    mutable std::mutex m_Mutex;
    std::deque<LogLine> m_Lines;
    size_t m_TotalCount = 0;
    LogListener m_Listener{[this](const LogLine& line) { Keep(line); }};
};

}  // namespace torvane
