#pragma once

#include <cstdint>

namespace torvane {

/// Identifies one playing of a sound event. None is what a path without an event gives. A handle is never used twice,
/// so one that is kept after its sound is over just reads as stopped.
enum class SoundHandle : uint64_t { None = 0 };

enum class PlaybackState {
    Stopped,
    /// Paused or not.
    Playing,
    /// Fading out.
    Stopping,
};

}  // namespace torvane
