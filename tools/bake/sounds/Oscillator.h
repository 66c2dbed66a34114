#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Random.h"

namespace torvane {

enum class Wave {
    Sine,
    Triangle,
    Saw,
    Square,
    /// A struck bar with a clear note, whose overtones die first.
    Chime,
    /// Struck metal or ice, whose overtones agree on no note.
    Metal,
    Noise,
    /// Noise with most of its weight low down.
    Rumble,
    /// Random clicks. The pitch is how many a second.
    Crackle,
};
ENUM_NAMES(Wave, Sine, Triangle, Saw, Square, Chime, Metal, Noise, Rumble, Crackle)

/// The raw source of a layer.
class Oscillator {
public:
    Oscillator(Wave wave, RandomStream& random) : m_Wave(wave), m_Random(random) {}

    /// Progress runs from 0 to 1 over the layer.
    float Next(float hertz, float progress);

private:
    Wave m_Wave;
    RandomStream& m_Random;
    double m_Cycles = 0;
    float m_Memory = 0;
};

}  // namespace torvane
