/*
 * Solves a flight for any time since its launch in one go, so the result does not depend on the
 * frame rate.
 */
#include "engine/particles/Particle.h"

namespace torvane {
namespace {

/// Below this the formulas with drag lose their precision.
constexpr float kLeastDrag = 0.01f;

}  // namespace

Vec3 Flight::PositionAfter(float seconds) const {
    if (drag < kLeastDrag) return origin + (velocity + acceleration * (seconds / 2)) * seconds;

    // The velocity at which drag cancels the acceleration: 10 against a drag of 2 settles at 5.
    const Vec3 terminal = acceleration / drag;
    return origin + terminal * seconds + (velocity - terminal) * ((1 - std::exp(-drag * seconds)) / drag);
}

Vec3 Flight::VelocityAfter(float seconds) const {
    if (drag < kLeastDrag) return velocity + acceleration * seconds;

    const Vec3 terminal = acceleration / drag;
    return terminal + (velocity - terminal) * std::exp(-drag * seconds);
}

}  // namespace torvane
