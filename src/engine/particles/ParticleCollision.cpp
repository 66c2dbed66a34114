/*
 * Casts a ray along the straight line between a particle's places at two times, and on a hit
 * replaces its flight with a new one from the point of touch. The depth plays no part in finding a
 * hit.
 */
#include "engine/particles/ParticleCollision.h"

#include "engine/physics/Physics2D.h"

namespace torvane {
namespace {

/// A ray does not see a collider that it starts on, so a particle is kept at least this far outside.
constexpr float kClearance = 0.02f;

}  // namespace

void ParticleCollision::Describe(Type<ParticleCollision>& type) {
    type.Field("layers", &ParticleCollision::m_Layers);
    type.Field("radius", &ParticleCollision::m_Radius);
    type.Field("bounce", &ParticleCollision::m_Bounce);
    type.Field("friction", &ParticleCollision::m_Friction);
    type.Field("lifeLoss", &ParticleCollision::m_LifeLoss);
}

Ref<Node> ParticleCollision::Resolve(Particle& particle, double from, double to) const {
    // A particle launched since `from` has no flight before its launch to test.
    const Vec3 start = particle.PositionAt(std::max(from, particle.launchTime));
    const Vec2 step = XY(particle.PositionAt(to) - start);
    const Vec2 heading = Normalized(step);
    if (heading == Vec2(0)) return {};

    const float radius = std::max(particle.size * m_Radius, kClearance);
    const std::optional<RayHit2D> hit = Physics2D::Raycast(XY(start), heading, Length(step) + radius, m_Layers);
    if (!hit) return {};

    const Vec3 normal = WithZ(hit->normal);
    const Vec3 velocity = particle.VelocityAt(to);
    // The part of the velocity that goes into the surface, or 0 if it already leaves. With normal
    // (0, 1), bounce 0.3 and friction 0.1, a velocity of (3, -4) becomes (2.7, 1.2).
    const Vec3 inwards = normal * std::min(Dot(velocity, normal), 0.0f);
    const Vec2 touch = XY(start) + heading * std::max(hit->distance - radius, 0.0f);
    particle.flight.origin =
        WithZ(touch, start.z) + normal * std::max(kClearance - Dot(touch - hit->point, hit->normal), 0.0f);
    particle.flight.velocity = (velocity - inwards) * (1 - m_Friction) - inwards * m_Bounce;
    particle.launchTime = to;
    // An earlier birth makes it older at once, so its curves and tints jump ahead too.
    particle.birthTime -= particle.lifetime * m_LifeLoss;
    return hit->node;
}

}  // namespace torvane
