/*
 * Derives each result from Bits, which steps the one 64-bit state, so the order of calls decides
 * what every later call returns.
 */
#include "engine/base/Random.h"

namespace torvane {

uint32_t RandomStream::Bits() {
    // SplitMix64: any seed is a good one, so neighbouring seeds give unrelated streams.
    uint64_t mixed = m_State += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((mixed ^ mixed >> 31) >> 32);
}

float RandomStream::Fraction() {
    constexpr float kLargest = (1 << 24) - 1;
    return static_cast<float>(Bits() >> 8) / kLargest;
}

int RandomStream::Range(int low, int high) {
    // Returns before drawing, so an empty range does not move the stream on.
    if (high <= low) return low;
    const auto width = static_cast<uint64_t>(int64_t{high} - low);
    // Scales 32 bits to the width without a division: for 2 to 6, bits of 0x80000000 give 2 +
    // (0x80000000 * 4 >> 32) = 4.
    return static_cast<int>(low + static_cast<int64_t>(Bits() * width >> 32));
}

float RandomStream::Range(float low, float high) {
    return LerpUnclamped(low, high, Fraction());
}

Vec2 RandomStream::InsideUnitCircle() {
    // Area grows with the square of the radius, so without the root points would crowd the centre.
    const float radius = std::sqrt(Fraction());
    return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

Vec3 RandomStream::InsideUnitSphere() {
    const float radius = std::cbrt(Fraction());
    return OnUnitSphere() * radius;
}

Vec3 RandomStream::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    return WithZ(Rotated({std::sqrt(1 - z * z), 0}, Range(0.0f, 360.0f)), z);
}

Quat RandomStream::Rotation() {
    const Quat aim = FromToRotation(kForward, OnUnitSphere());
    return aim * AngleAxis(Range(0.0f, 360.0f), kForward);
}

RandomStream& Random() {
    static RandomStream stream;
    return stream;
}

}  // namespace torvane
