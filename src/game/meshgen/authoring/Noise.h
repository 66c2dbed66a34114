// Seeded, repeatable noise in three dimensions, and the steps that shape it. Values run from about -1 to 1.
#pragma once

#include <functional>

#include "engine/base/Curve.h"

namespace torvane::Noise {

using Function = std::function<float(const Vec3&)>;

struct Fractal {
    int seed = 0;
    float frequency = 1;
    /// What each octave multiplies the frequency by.
    float lacunarity = 2;
    int octaves = 1;
};

/// Rounded lumps.
Function Billow(const Fractal& fractal, float persistence);
Function Pink(const Fractal& fractal, float persistence);
/// Sharp crests. A higher exponent fades the finer octaves faster, and a higher offset widens the crests.
Function Ridge(const Fractal& fractal, float exponent, float offset);
/// Lowest at scattered points.
Function VoronoiPits(int seed, float frequency);
/// Lowest along the borders between those points.
Function VoronoiValleys(int seed, float frequency);

/// Jostles the place at which the source is sampled.
Function Turbulence(Function source, float frequency, float power, int seed);
/// Above 0, pushes values towards both ends; below, towards the middle. The amount lies inside -1 to 1.
Function Gain(Function source, float amount);
/// Above 0, pushes values towards 1; below, towards -1. The amount lies inside -1 to 1.
Function Bias(Function source, float amount);
Function ThroughCurve(Function source, Curve curve);
/// 1 above the threshold, otherwise 0.
Function Binarize(Function source, float threshold);
Function ScaleShift(Function source, float scale, float shift);

}  // namespace torvane::Noise
