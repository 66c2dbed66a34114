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

}  // namespace Physics3D
}  // namespace torvane
