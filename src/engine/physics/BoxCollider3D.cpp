#include "engine/physics/BoxCollider3D.h"

namespace torvane {
namespace {

/// How much wider than exact the quick test of the world-aligned boxes is, so that rounding never makes it part two
/// boxes that the full test would find touching.
constexpr float kReachSlack = 1e-4f;

}  // namespace

REGISTER_COMPONENT(BoxCollider3D);

void BoxCollider3D::Describe(Type<BoxCollider3D>& type) {
    type.Extends<Collider3D>();
    type.Field("center", &BoxCollider3D::m_Center);
    type.Field("size", &BoxCollider3D::m_Size);
    type.Field("trigger", &BoxCollider3D::m_Trigger);
}

BoxCollider3D::Placement BoxCollider3D::Placed() const {
    const glm::mat3 toWorld(GetNode().LocalToWorld());
    const Vec3 half = m_Size / 2.0f;
    Placement placed{.center = GetNode().PointToWorld(m_Center),
                     .halfAxes = {toWorld[0] * half.x, toWorld[1] * half.y, toWorld[2] * half.z}};
    for (int axis = 0; axis < 3; ++axis) placed.reach += glm::abs(placed.halfAxes[axis]);
    return placed;
}

bool BoxCollider3D::Placement::Overlaps(const Placement& other) const {
    const Vec3 apart = other.center - center;
    // Boxes whose world-aligned bounds are clearly apart are apart, which settles most pairs cheaply.
    const Vec3 reaches = (reach + other.reach) * (1 + kReachSlack) + kReachSlack;
    if (glm::any(glm::greaterThan(glm::abs(apart), reaches))) return false;

    const glm::mat3 &a = halfAxes, &b = other.halfAxes;
    const auto separates = [&](const Vec3& axis) {
        return std::abs(Dot(apart, axis)) > Dot(glm::abs(axis * a) + glm::abs(axis * b), Vec3(1));
    };

    // Two boxes that do not overlap can be parted along a direction square to two of their six edges.
    const std::array edges{a[0], a[1], a[2], b[0], b[1], b[2]};
    for (size_t i = 0; i < edges.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (separates(Cross(edges[i], edges[j]))) return false;
        }
    }
    return true;
}

std::optional<Collider3D::LocalHit> BoxCollider3D::Intersect(const Vec3& origin, const Vec3& direction) const {
    const std::optional<LocalHit> entry = EnterBox(LocalBounds(), origin, direction);
    return entry && entry->along >= 0 ? entry : std::nullopt;
}

}  // namespace torvane
