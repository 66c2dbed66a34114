#include "engine/physics/Physics3D.h"

#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/BoxesSeenFrom.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace torvane {
namespace {

bool IsMereVolume(const Collider3D& collider) {
    const auto* box = dynamic_cast<const BoxCollider3D*>(&collider);
    return box && box->IsTrigger() && !box->GetComponent<IPickListener>();
}

/// The colliders as they were listed when the fan was made, each by its layer and its box as it was then, which stay so
/// until something moves or changes, and by where it lies as seen from the fan's point.
struct Fan {
    bool IsUpToDate() const {
        return moves == Node::MovesSoFar() && changes == Collider3D::ChangesSoFar() &&
               renderers == Renderer::ChangesSoFar() && meshes == Mesh::LastVersion();
    }

    struct Listed {
        Collider3D* collider = nullptr;
        int layer = 0;
        Bounds reach;
    };

    // A collider without a mesh of its own takes the one that its node draws.
    uint64_t moves = 0, changes = 0, renderers = 0, meshes = 0;
    std::vector<Listed> listed;
    BoxesSeenFrom seen;
};

[[clang::no_destroy]] std::optional<Fan> fan;

}  // namespace

std::optional<RayHit3D> Physics3D::Raycast(const Ray& ray, float length, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<RayHit3D> nearest;
    const auto tryCollider = [&](Collider3D& collider, const Bounds& reachBox) {
        // Once something is hit, what lies wholly beyond it cannot be hit nearer.
        const float reach = nearest ? nearest->distance : length;
        if (!Collider3D::MayBeHit(reachBox, unit, reach) || IsMereVolume(collider)) return;
        const std::optional<RayHit3D> hit = collider.Raycast(unit, length);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    };
    // While a fan is open and nothing has changed, a ray reads the colliders' layers and boxes from its list, side by
    // side, rather than from each collider and its node; one from the fan's point tries only those that lie its way.
    if (fan && fan->IsUpToDate()) {
        const auto tryListed = [&](const Fan::Listed& listed) {
            if (layers.Contains(listed.layer)) tryCollider(*listed.collider, listed.reach);
        };
        const bool isFanned = fan->seen.Point() == unit.origin &&
                              fan->seen.ForEachMet(unit.direction, [&](int index) { tryListed(fan->listed[index]); });
        if (!isFanned) std::ranges::for_each(fan->listed, tryListed);
    } else {
        for (Collider3D* collider : Collider3D::AllLive()) {
            if (layers.Contains(collider->GetNode().Layer())) tryCollider(*collider, collider->ReachBox());
        }
    }
    return nearest;
}

Physics3D::RayFan::RayFan(const Vec3& origin, const std::optional<Rect>& view) {
    std::vector<Fan::Listed> listed;
    std::vector<Bounds> boxes;
    for (Collider3D* collider : Collider3D::AllLive()) {
        listed.push_back({.collider = collider, .layer = collider->GetNode().Layer(), .reach = collider->ReachBox()});
        boxes.push_back(listed.back().reach);
    }
    fan.emplace(Fan{.moves = Node::MovesSoFar(),
                    .changes = Collider3D::ChangesSoFar(),
                    .renderers = Renderer::ChangesSoFar(),
                    .meshes = Mesh::LastVersion(),
                    .listed = std::move(listed),
                    .seen = BoxesSeenFrom(origin, boxes, 0, view)});
}

Physics3D::RayFan::~RayFan() {
    fan.reset();
}

}  // namespace torvane
