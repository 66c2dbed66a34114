#pragma once

#include "engine/particles/Particle.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Type.h"

namespace torvane {

/// How particles meet the solid colliders of the 2D world, whatever their depth.
class ParticleCollision {
public:
    static void Describe(Type<ParticleCollision>& type);

    /// Bounces a particle that met a collider between these two times, and gives the node that it struck.
    Ref<Node> Resolve(Particle& particle, double from, double to) const;

private:
    LayerMask m_Layers = LayerMask::All();
    /// How far ahead of its middle a particle touches, as a share of its size.
    float m_Radius = 0;
    /// The shares of its speed that it keeps away from the surface, and loses along it.
    float m_Bounce = 0.3f;
    float m_Friction = 0.1f;
    /// The share of its whole life that each hit costs; at 1 it dies.
    float m_LifeLoss = 0;
};

}  // namespace torvane
