// The one question that the 3D colliders answer.
#pragma once

#include "engine/physics/Physics2D.h"

namespace torvane {

struct RayHit3D {
    Ref<Collider3D> collider;
    /// The collider's node.
    Ref<Node> node;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

namespace Physics3D {

/// The nearest surface that faces the ray. A trigger counts only if its node listens for the pointer.
std::optional<RayHit3D> Raycast(const Ray& ray, float length = kInfinity, LayerMask layers = kDefaultRayLayers);

/// While it lasts, a ray from its point, and from no other, tries only the colliders that lie its way from there, from
/// a list made once of where each lies as seen from that point: many rays from one eye, with nothing moved meanwhile,
/// each pass by what lies elsewhere without testing it. Once any node moves, a collider is switched on or off or given
/// another shape, or a mesh changes, rays try every collider as ever. Given a view, the slopes across and up against
/// the depth of the rays that will be cast (such as Camera::SlopesOfView), it lists only what such rays can meet, and
/// a ray ahead that lies outside it tries every collider too. Fans do not nest.
class RayFan {
public:
    explicit RayFan(const Vec3& origin, const std::optional<Rect>& view = std::nullopt);
    ~RayFan();
    RayFan(const RayFan&) = delete;
    RayFan& operator=(const RayFan&) = delete;
};

}  // namespace Physics3D
}  // namespace torvane
