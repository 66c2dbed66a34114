/*
 * Keeps a table of stopwatches by key and logs the time between steps. The first StartWatch on a
 * key starts its watch; further calls while it runs log the stretch just ended and open a new one
 * under the new tag. StopWatch logs the total and forgets the step and tag, but the watch itself
 * stays in the table with its time.
 */
#include "game/devtools/DebugTools.h"

#include "engine/base/Log.h"

namespace torvane {

void DebugTools::Stopwatch::Start() {
    // A watch that already runs keeps its first starting moment, so no time is lost.
    if (std::exchange(m_Running, true)) return;
    m_StartedAt = Clock::now();
}

void DebugTools::Stopwatch::Stop() {
    // Stopping twice adds nothing the second time.
    if (!std::exchange(m_Running, false)) return;
    m_Total += Clock::now() - m_StartedAt;
}

double DebugTools::Stopwatch::Elapsed() const {
    // While the watch runs, the open stretch is added to the stored total without changing it.
    const Clock::duration total = m_Running ? m_Total + (Clock::now() - m_StartedAt) : m_Total;
    return std::chrono::duration<double>(total).count();
}

std::string DebugTools::Section(const std::string& key, double total) {
    const auto step = m_watcherSteps.find(key);
    const auto tag = m_watcherLastTag.find(key);
    const bool hasTag = tag != m_watcherLastTag.end() && !tag->second.empty();
    // With a total of 2.0 and the last step at 1.2, this gives 0.800s for that step's tag.
    return fmt::format("{:.3f}s for {}", total - (step == m_watcherSteps.end() ? 0 : step->second),
                       hasTag ? tag->second : "last section");
}

void DebugTools::StartWatch(const std::string& key, const std::string& tag) {
    if (!Enabled) return;
    Stopwatch& watch = m_watchers[key];
    std::string line;
    if (watch.IsRunning()) {
        const double total = watch.Elapsed();
        // Section has to run before the step and the tag are replaced, because it describes the
        // stretch that ends here.
        line =
            fmt::format("[DebugTools] Rusume Watch\t : {},\t Elapsed : {:.3f}s,\t {}", key, total, Section(key, total));
        m_watcherSteps[key] = total;
    } else {
        watch.Start();
        m_watcherSteps[key] = 0;
        line = fmt::format("[DebugTools] Start Watch\t : {}", key);
    }
    m_watcherLastTag[key] = tag;
    Log::Info("{}", line);
}

void DebugTools::StopWatch(const std::string& key) {
    Stopwatch* watch = Enabled ? m_watchers.Find(key) : nullptr;
    if (!watch) return;

    watch->Stop();
    const double total = watch->Elapsed();
    std::string line = fmt::format("[DebugTools] Stop Watch\t : {},\t Elapsed : {:.3f}s", key, total);
    // The step is above 0 only if the watch was stepped after its start. Without a step the
    // section would just repeat the total.
    if (const auto step = m_watcherSteps.find(key); step != m_watcherSteps.end() && step->second > 0)
        line += ",\t " + Section(key, total);
    Log::Info("{}", line);
    m_watcherSteps.erase(key);
    m_watcherLastTag.erase(key);
}

void DebugTools::StopAllWatches() {
    if (!Enabled) return;
    Log::Info("[DebugTools] Stop All Watches");
    // The watches stop before they are logged, so each is listed with its time and not as running.
    for (auto& [key, watch] : m_watchers) watch.Stop();
    LogAllWatches();
    m_watcherSteps.clear();
    m_watcherLastTag.clear();
}

void DebugTools::LogAllWatches() {
    if (!Enabled) return;
    std::string text = "[DebugTools] Log All Watches\n";
    for (const auto& [key, watch] : m_watchers) {
        text += watch.IsRunning() ? fmt::format("Watch : {},\t is running\n", key)
                                  : fmt::format("Watch : {},\t Elapsed : {:.3f}s\n", key, watch.Elapsed());
    }
    Log::Info("{}", text);
}

}  // namespace torvane
