#pragma once

#include "bake/sounds/Score.h"
#include "bake/sounds/Signal.h"

namespace torvane {

/// Plays a score on the sound font, in stereo, and lets its last notes ring out. Each part is first brought to the
/// same loudness, so that the gains alone decide the balance.
Recording Perform(const Score& score);

}  // namespace torvane
