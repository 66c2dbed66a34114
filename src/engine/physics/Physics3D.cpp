#include "engine/physics/Physics3D.h"

#include "engine/physics/Collider3D.h"

namespace torvane {

std::optional<RayHit3D> Physics3D::Raycast(const Ray& ray, float length, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<RayHit3D> nearest;
    for (Collider3D* collider : Collider3D::AllLive()) {
        if (!layers.Contains(collider->GetNode().Layer())) continue;
        const std::optional<RayHit3D> hit = collider->Raycast(unit, length);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

}  // namespace torvane
