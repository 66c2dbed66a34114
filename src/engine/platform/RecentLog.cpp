/*
 * Keeps a bounded queue of log lines, filled through the listener and handed out as copies, with
 * one mutex over both lines and count.
 */
#include "engine/platform/RecentLog.h"

#include <utility>

namespace torvane {

RecentLog::RecentLog(size_t capacity) : m_Capacity(capacity) {}

std::vector<LogLine> RecentLog::Lines() const {
    const std::scoped_lock lock(m_Mutex);
    return {m_Lines.begin(), m_Lines.end()};
}

std::vector<LogLine> RecentLog::Take() {
    const std::scoped_lock lock(m_Mutex);
    const std::deque<LogLine> lines = std::exchange(m_Lines, {});
    return {lines.begin(), lines.end()};
}

size_t RecentLog::TotalCount() const {
    const std::scoped_lock lock(m_Mutex);
    return m_TotalCount;
}

void RecentLog::Keep(const LogLine& line) {
    const std::scoped_lock lock(m_Mutex);
    m_Lines.push_back(line);
    // One line came in, so at most one must go: with a capacity of 3, the fourth pushes out the
    // first.
    if (m_Lines.size() > m_Capacity) m_Lines.pop_front();
    ++m_TotalCount;
}

}  // namespace torvane
