#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/Math.h"

namespace torvane {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : m_State(seed) {}

    uint32_t Bits();
    /// 0 to 1, both included.
    float Fraction();
    /// Excludes the upper end; an empty range gives the lower end.
    int Range(int low, int high);
    /// Includes both ends.
    float Range(float low, float high);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

    /// One of the items, of which there must be some.
    template <class List>
    decltype(auto) Pick(List& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

private:
    uint64_t m_State;
};

/// The stream that the game's rules draw from. Things that only decorate (particles, a sound's pitch) keep streams
/// of their own, so that they never change the course of a run.
RandomStream& Random();

}  // namespace torvane
