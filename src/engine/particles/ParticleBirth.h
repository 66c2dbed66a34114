#pragma once

#include "engine/particles/FloatRange.h"
#include "engine/particles/Particle.h"
#include "engine/scene/Type.h"

namespace torvane {

/// What each new particle is given.
struct ParticleBirth {
    static void Describe(Type<ParticleBirth>& type);

    /// One that sets off along this ray.
    Particle Draw(const Ray& start, RandomStream& random) const;

    FloatRange lifetime{1};
    FloatRange speed{0};
    FloatRange size{1};
    FloatRange angle{0};
    FloatRange spin{0};  // degrees a second
    /// Each takes one of these.
    std::vector<Color> colors{kWhite};

    /// Downwards, in units a second squared.
    float gravity = 0;
    /// How quickly it comes to drift with the wind, per second.
    float drag = 0;
    Vec3 wind{0};
};

}  // namespace torvane
