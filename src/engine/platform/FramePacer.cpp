#include "engine/platform/FramePacer.h"

namespace torvane {
namespace {

/// A frame that is late by less than this share of a period is taken as punctual. Otherwise a display a hair slower
/// than the target would cause a double step every few seconds.
constexpr double kForgivenLateness = 0.05;

}  // namespace

FramePacer::Slot FramePacer::Next(TimePoint now, int framesPerSecond) {
    const auto period = TimePoint::duration(std::chrono::seconds(1)) / framesPerSecond;
    const auto elapsed = now - m_LastStart;
    const int64_t periods = std::max<int64_t>(1, elapsed / period);

    m_LastStart += periods * period;
    if (now > m_LastStart && now - m_LastStart < period * kForgivenLateness) m_LastStart = now;
    return {m_LastStart, static_cast<float>(periods) / static_cast<float>(framesPerSecond)};
}

}  // namespace torvane
