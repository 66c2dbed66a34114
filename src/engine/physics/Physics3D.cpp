#include "engine/physics/Physics3D.h"

#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/Contacts.h"

namespace torvane {
namespace {

bool IsMereVolume(const Collider3D& collider) {
    const auto* box = dynamic_cast<const BoxCollider3D*>(&collider);
    return box && box->IsTrigger() && !box->GetComponent<IPickListener>();
}

}  // namespace

std::optional<RayHit3D> Physics3D::Raycast(const Ray& ray, float length, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<RayHit3D> nearest;
    for (Collider3D* collider : Collider3D::AllLive()) {
        if (!layers.Contains(collider->GetNode().Layer()) || !collider->MayBeHit(unit, length) ||
            IsMereVolume(*collider))
            continue;
        const std::optional<RayHit3D> hit = collider->Raycast(unit, length);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

}  // namespace torvane
