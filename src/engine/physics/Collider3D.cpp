/*
 * Casts rays against a shape in its node's own space and keeps a cheap box to rule most of them
 * out first. ReachBox gives that box, MayBeHit tests a ray against it, and Raycast then leaves the
 * exact answer to the subclass's Intersect. The event handlers raise one counter shared by all
 * colliders.
 */
#include "engine/physics/Collider3D.h"

namespace torvane {
namespace {

// Raised before use, so the first stay is 1 and 0 is left to mean out of the world.
uint64_t lastStay = 0;

/// How much the box of the quick test is wider than the shape, so that rounding never makes it miss a ray that the
/// full test would let hit.
constexpr float kReachSlack = 1e-4f;

}  // namespace

void Collider3D::OnEnable() {
    m_Stay = ++lastStay;
    ++s_Changes;
    ListedComponent::OnEnable();
}

void Collider3D::OnDisable() {
    m_Stay = 0;
    ++s_Changes;
    ListedComponent::OnDisable();
}

std::optional<RayHit3D> Collider3D::Raycast(const Ray& ray, float length) {
    const glm::mat3 toWorld(GetNode().LocalToWorld());
    // A node scaled to 0 along an axis has no inverse, so nothing on it can be hit.
    if (glm::determinant(toWorld) == 0) return std::nullopt;

    // In the node's own space a mirrored shape faces the way it was made.
    const glm::mat3 toLocal = glm::inverse(toWorld);
    // The direction is not made length 1 again, so the distance along it stays in world units. On
    // a node scaled by 2, a face 10 away is 5 away locally, but the direction is 0.5 long, which
    // gives 10 again.
    const auto hit = Intersect(toLocal * (ray.origin - GetNode().Position()), toLocal * ray.direction);
    if (!hit || hit->along > length) return std::nullopt;
    return RayHit3D{this, GetNode(), ray.PointAt(hit->along), glm::normalize(hit->normal * toLocal), hit->along};
}

void Collider3D::OnLayerChanged() {
    ++s_Changes;
}

bool Collider3D::MayBeHit(const Bounds& reach, const Ray& ray, float length) {
    if (reach.IsEmpty()) return false;
    const std::optional<LocalHit> entry = EnterBox(reach, ray.origin, ray.direction);
    return entry && entry->along <= length + std::abs(length) * kReachSlack + kReachSlack;
}

const Bounds& Collider3D::ReachBox() const {
    const Node& node = GetNode();
    const uint32_t poseVersion = node.PoseVersion();
    const Bounds local = LocalBounds();
    // The local box is compared too, since a shape can change while its node stands still.
    if (!m_Reach.isKnown || m_Reach.poseVersion != poseVersion || m_Reach.local.min != local.min ||
        m_Reach.local.max != local.max) {
        Bounds world = local.Transformed(node.LocalToWorld());
        if (!world.IsEmpty()) {
            const Vec3 slack = (glm::abs(world.min) + glm::abs(world.max)) * kReachSlack + kReachSlack;
            world = {world.min - slack, world.max + slack};
        }
        m_Reach = {.isKnown = true, .poseVersion = poseVersion, .local = local, .world = world};
    }
    return m_Reach.world;
}

std::optional<Collider3D::LocalHit> Collider3D::EnterBox(const Bounds& box, const Vec3& origin, const Vec3& direction) {
    LocalHit entry{.along = -kInfinity};
    float exit = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by 0 here could give a value that is not a number, so a parallel line only has
        // to lie between the two faces.
        if (direction[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (box.min[axis] - origin[axis]) / direction[axis];
        const float toMax = (box.max[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, std::max(toMin, toMax));
        // The line is inside once it has passed the last of its entries, so the largest wins, and
        // its axis alone gives the normal.
        if (std::min(toMin, toMax) > entry.along) {
            entry = {.along = std::min(toMin, toMax)};
            entry.normal[axis] = -Sign(direction[axis]);
        }
    }
    return entry.along <= exit && exit >= 0 ? std::optional(entry) : std::nullopt;
}

}  // namespace torvane
