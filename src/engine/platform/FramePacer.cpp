#include "engine/platform/FramePacer.h"

namespace torvane {
namespace {

/// A frame that is late by less than this share of a period is taken as punctual. Otherwise a display a hair slower
/// than the target would cause a double step every few seconds.
constexpr double kForgivenLateness = 0.05;

}  // namespace

FramePacer::Slot FramePacer::Next(TimePoint now, int framesPerSecond) {
    const auto period = TimePoint::duration(std::chrono::seconds(1)) / framesPerSecond;
    const float secondsPerFrame = 1.0f / static_cast<float>(framesPerSecond);
    // Nothing came before the first frame to wait for.
    if (!m_LastStart) return {*(m_LastStart = now), secondsPerFrame};

    TimePoint& last = *m_LastStart;
    const int64_t periods = std::max<int64_t>(1, (now - last) / period);
    last += periods * period;
    if (now > last && now - last < period * kForgivenLateness) last = now;
    return {last, static_cast<float>(periods) * secondsPerFrame};
}

}  // namespace torvane
