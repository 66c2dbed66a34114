#include "engine/physics/Physics3D.h"

#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/BoxesSeenFrom.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Mesh.h"

namespace torvane {
namespace {

bool IsMereVolume(const Collider3D& collider) {
    const auto* box = dynamic_cast<const BoxCollider3D*>(&collider);
    return box && box->IsTrigger() && !box->GetComponent<IPickListener>();
}

/// The colliders as they were listed when the fan was made, each by its box, as seen from its point.
struct Fan {
    bool IsUpToDate() const {
        return moves == Node::MovesSoFar() && changes == Collider3D::ChangesSoFar() && meshes == Mesh::LastVersion();
    }

    uint64_t moves = 0, changes = 0, meshes = 0;
    std::vector<Collider3D*> colliders;
    BoxesSeenFrom seen;
};

[[clang::no_destroy]] std::optional<Fan> fan;

}  // namespace

std::optional<RayHit3D> Physics3D::Raycast(const Ray& ray, float length, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<RayHit3D> nearest;
    const auto tryCollider = [&](Collider3D& collider) {
        // Once something is hit, what lies wholly beyond it cannot be hit nearer.
        const float reach = nearest ? nearest->distance : length;
        if (!layers.Contains(collider.GetNode().Layer()) || !collider.MayBeHit(unit, reach) || IsMereVolume(collider))
            return;
        const std::optional<RayHit3D> hit = collider.Raycast(unit, length);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    };
    const bool isFanned = fan && fan->seen.Point() == unit.origin && fan->IsUpToDate() &&
                          fan->seen.ForEachMet(unit.direction, [&](int index) { tryCollider(*fan->colliders[index]); });
    if (!isFanned) {
        for (Collider3D* collider : Collider3D::AllLive()) tryCollider(*collider);
    }
    return nearest;
}

Physics3D::RayFan::RayFan(const Vec3& origin, const std::optional<Rect>& view) {
    const std::vector<Collider3D*>& colliders = Collider3D::AllLive();
    std::vector<Bounds> boxes;
    for (const Collider3D* collider : colliders) boxes.push_back(collider->ReachBox());
    fan.emplace(Fan{.moves = Node::MovesSoFar(),
                    .changes = Collider3D::ChangesSoFar(),
                    .meshes = Mesh::LastVersion(),
                    .colliders = colliders,
                    .seen = BoxesSeenFrom(origin, boxes, 0, view)});
}

Physics3D::RayFan::~RayFan() {
    fan.reset();
}

}  // namespace torvane
