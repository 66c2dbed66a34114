#pragma once

#include <chrono>
#include <optional>

namespace torvane {

/// Holds frames to a rate whatever the display's. A frame always stands for a whole number of periods, so the
/// scheduler's jitter never reaches the game and each frame sees the same number of physics steps.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    struct Slot {
        TimePoint start;
        float seconds = 0;
    };

    /// When the next frame may start, and the time it stands for. The first starts at once.
    Slot Next(TimePoint now, int framesPerSecond);

private:
    std::optional<TimePoint> m_LastStart;
};

}  // namespace torvane
