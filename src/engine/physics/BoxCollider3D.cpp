#include "engine/physics/BoxCollider3D.h"

namespace torvane {
namespace {

/// From the box's centre to the middle of three of its faces, in the world.
glm::mat3 HalfAxes(const BoxCollider3D& box) {
    const glm::mat3 toWorld(box.GetNode().LocalToWorld());
    const Vec3 half = box.Size() / 2.0f;
    return {toWorld[0] * half.x, toWorld[1] * half.y, toWorld[2] * half.z};
}

}  // namespace

REGISTER_COMPONENT(BoxCollider3D);

void BoxCollider3D::Describe(Type<BoxCollider3D>& type) {
    type.Extends<Collider3D>();
    type.Field("center", &BoxCollider3D::m_Center);
    type.Field("size", &BoxCollider3D::m_Size);
    type.Field("trigger", &BoxCollider3D::m_Trigger);
}

bool BoxCollider3D::Overlaps(const BoxCollider3D& other) const {
    const glm::mat3 a = HalfAxes(*this), b = HalfAxes(other);
    const Vec3 apart = other.GetNode().PointToWorld(other.m_Center) - GetNode().PointToWorld(m_Center);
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
