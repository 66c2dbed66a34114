#pragma once

#include <chrono>
#include <map>
#include <string>

#include "engine/base/OrderedMap.h"

namespace torvane {

/// Named stopwatches with which start-up times its stages. Each start, step and stop writes one line to the log, in
/// every build, so that a slow launch on a player's device can be read from its log.
class DebugTools {
public:
    /// While false, every operation does nothing.
    static inline bool Enabled = true;

    /// Starts the watch, or, while it runs, logs the time since its last step under the tag given then.
    static void StartWatch(const std::string& key, const std::string& tag = {});
    static void StopWatch(const std::string& key);
    static void StopAllWatches();
    static void LogAllWatches();

private:
    /// Real time, by the system's finest clock. Stopping keeps the total, and starting again adds to it.
    class Stopwatch {
    public:
        bool IsRunning() const { return m_Running; }
        void Start();
        void Stop();
        /// Seconds.
        double Elapsed() const;

    private:
        using Clock = std::chrono::steady_clock;

        bool m_Running = false;
        Clock::time_point m_StartedAt;
        Clock::duration m_Total{};
    };

    /// The time since the last step, and what that step was for.
    static std::string Section(const std::string& key, double total);

    static inline OrderedMap<Stopwatch> m_watchers;
    static inline std::map<std::string, double, std::less<>> m_watcherSteps;  // the total at the last step, seconds
    static inline std::map<std::string, std::string, std::less<>> m_watcherLastTag;
};

}  // namespace torvane
