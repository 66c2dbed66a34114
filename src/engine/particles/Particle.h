#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace torvane {

/// A flight under steady acceleration and drag. It has a closed form, so a particle that nobody looks at costs nothing.
struct Flight {
    Vec3 PositionAfter(float seconds) const;
    Vec3 VelocityAfter(float seconds) const;

    Vec3 origin{0};
    Vec3 velocity{0};
    Vec3 acceleration{0};
    float drag = 0;  // per second
};

/// What a particle was given at birth. Times are on its system's clock.
struct Particle {
    float Age(double now) const { return static_cast<float>(now - birthTime); }
    /// 0 at birth and 1 at death.
    float Progress(double now) const { return Clamp01(Age(now) / lifetime); }
    Vec3 PositionAt(double now) const { return flight.PositionAfter(static_cast<float>(now - launchTime)); }
    Vec3 VelocityAt(double now) const { return flight.VelocityAfter(static_cast<float>(now - launchTime)); }

    double birthTime = 0;
    /// When its present flight began: at birth, or at its last bounce.
    double launchTime = 0;
    float lifetime = 1;
    Flight flight;
    float size = 1;
    float angle = 0;
    float spin = 0;  // degrees a second
    /// Of length 1 and its own: the axis it tumbles about, and what sets its wandering apart from the others'.
    Vec3 axis = kForward;
    Color color;
};

}  // namespace torvane
