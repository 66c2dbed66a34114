/*
 * Builds noise as closures: a maker returns a function of a point, and a shaping step wraps a
 * source in another function, so a sample runs from the outermost step inwards. Billow, Pink and
 * Ridge differ in the shape and octave weights they give SumOctaves, while the two Voronoi makers
 * share NearestTwo. Settings and sources are captured by value, so a finished function can outlive
 * its maker's arguments.
 */
#include "game/meshgen/authoring/Noise.h"

#include <libnoise/noisegen.h>

namespace torvane::Noise {
namespace {

constexpr int kTurbulenceOctaves = 6;
constexpr float kStrongestPush = 0.999f;

float Gradient(const Vec3& p, int seed) {
    return noise::GradientCoherentNoise3D(noise::MakeInt32Range(p.x), noise::MakeInt32Range(p.y),
                                          noise::MakeInt32Range(p.z), seed);
}

/// The weighted mean of the octaves, each shaped first.
Function SumOctaves(Fractal fractal, float persistence, std::function<float(float)> shape) {
    // Gradient noise is 0 at whole coordinates and poor in the planes between them, which is where flat sheets lie.
    constexpr Vec3 kOffLattice{0.31f, 0.57f, 0.43f};
    return [=](const Vec3& point) {
        float sum = 0, totalWeight = 0, weight = 1, frequency = fractal.frequency;
        for (int octave = 0; octave < fractal.octaves; ++octave) {
            sum += weight * shape(Gradient(point * frequency + kOffLattice, fractal.seed + octave));
            totalWeight += std::abs(weight);
            weight *= persistence;
            frequency *= fractal.lacunarity;
        }
        // Dividing by the summed weights keeps the result within the range of the shape, however
        // many octaves there are. With no octaves it is 0.
        return totalWeight > 0 ? sum / totalWeight : 0;
    };
}

/// The distances to the nearest and the second nearest of points scattered one to a unit cell.
std::pair<float, float> NearestTwo(const Vec3& point, int seed) {
    float nearest = kInfinity, second = kInfinity;
    for (int neighbour = 0; neighbour < 27; ++neighbour) {
        // Counts through the 27 cells around and including the point's own: neighbour 5 gives (5,
        // 1, 0) % 3 - 1, which is (1, 0, -1).
        const glm::ivec3 cell =
            glm::ivec3(glm::floor(point)) + glm::ivec3(neighbour, neighbour / 3, neighbour / 9) % 3 - 1;
        Vec3 site = cell;
        for (int axis = 0; axis < 3; ++axis)
            site[axis] += (noise::ValueNoise3D(cell.x, cell.y, cell.z, seed + axis) + 1) / 2;

        const float distance = Distance(point, site);
        // Has to come before nearest changes, since a closer point pushes the old nearest into
        // second place: 0.5 and 0.8 followed by 0.3 leave 0.3 and 0.5.
        second = std::min(second, std::max(nearest, distance));
        nearest = std::min(nearest, distance);
    }
    return {nearest, second};
}

float ToSigned(float fraction) {
    return 2 * Clamp01(fraction) - 1;
}

/// Bends 0 to 1 upwards or downwards and keeps its ends.
float Push(float fraction, float amount) {
    // Keeps the exponent finite and above 0. An amount of 0.5 gives 0.5 / 1.5, a cube root, which
    // lifts 0.125 to 0.5; -0.5 gives a cube, which takes 0.5 to 0.125.
    amount = Clamp(amount, -kStrongestPush, kStrongestPush);
    return std::pow(Clamp01(fraction), (1 - amount) / (1 + amount));
}

}  // namespace

Function Billow(const Fractal& fractal, float persistence) {
    return SumOctaves(fractal, persistence, [](float value) { return ToSigned(std::abs(value)); });
}

Function Pink(const Fractal& fractal, float persistence) {
    return SumOctaves(fractal, persistence, std::identity());
}

Function Ridge(const Fractal& fractal, float exponent, float offset) {
    return SumOctaves(fractal, std::pow(fractal.lacunarity, -exponent), [=](float value) {
        // The crest lies where the gradient noise crosses 0 and fades out at a distance of offset
        // on either side. An offset of 0 or less gives -1 throughout instead of a division by 0.
        const float crest = offset > 0 ? Clamp01(1 - std::abs(value) / offset) : 0;
        return ToSigned(crest * crest);
    });
}

Function VoronoiPits(int seed, float frequency) {
    return [=](const Vec3& point) { return ToSigned(NearestTwo(point * frequency, seed).first); };
}

Function VoronoiValleys(int seed, float frequency) {
    return [=](const Vec3& point) {
        const auto [nearest, second] = NearestTwo(point * frequency, seed);
        return ToSigned(second - nearest);
    };
}

Function Turbulence(Function source, float frequency, float power, int seed) {
    if (frequency == 0 || power == 0) return source;

    const auto axis = [&](int index) {
        // Each axis uses up six seeds for its octaves, so x takes seed to seed + 5 and y starts at
        // seed + 6. Overlapping seeds would tie the pushes along the axes together.
        return Pink({seed + index * kTurbulenceOctaves, frequency, 2, kTurbulenceOctaves}, 0.5f);
    };
    return [=, x = axis(0), y = axis(1), z = axis(2)](const Vec3& p) {
        return source(p + power * Vec3(x(p), y(p), z(p)));
    };
}

Function Gain(Function source, float amount) {
    return [=](const Vec3& point) {
        const float value = source(point);
        return std::copysign(Push(std::abs(value), amount), value);
    };
}

Function Bias(Function source, float amount) {
    return [=](const Vec3& point) { return ToSigned(Push((source(point) + 1) / 2, amount)); };
}

Function ThroughCurve(Function source, Curve curve) {
    return [=](const Vec3& point) { return curve.Evaluate(source(point)); };
}

Function Binarize(Function source, float threshold) {
    return [=](const Vec3& point) { return source(point) > threshold ? 1.0f : 0.0f; };
}

Function ScaleShift(Function source, float scale, float shift) {
    return [=](const Vec3& point) { return scale * source(point) + shift; };
}

}  // namespace torvane::Noise
