#include "engine/physics/MeshCollider.h"

#include "engine/render/MeshRenderer.h"

namespace torvane {
namespace {

/// As a share of a triangle's size, so that no ray slips between two that share an edge.
constexpr float kEdgeMargin = 1e-4f;

/// How far along the line it meets the front of the triangle.
std::optional<float> MeetTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& origin,
                                  const Vec3& direction) {
    const Vec3 normal = FaceNormal(a, b, c);
    const float facing = -Dot(direction, normal);
    if (facing <= 0) return std::nullopt;

    const Vec3 sweep = Cross(origin - a, direction) / facing;
    const float towardsB = Dot(c - a, sweep), towardsC = -Dot(b - a, sweep);
    if (std::min({towardsB, towardsC, 1 - towardsB - towardsC}) < -kEdgeMargin) return std::nullopt;
    return Dot(origin - a, normal) / facing;
}

}  // namespace

REGISTER_COMPONENT(MeshCollider);

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Extends<Collider3D>();
    type.Field("mesh", &MeshCollider::m_Mesh);
}

std::shared_ptr<const Mesh> MeshCollider::GetMesh() const {
    if (m_Mesh) return m_Mesh;
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->GetMesh() : nullptr;
}

Bounds MeshCollider::LocalBounds() const {
    const auto mesh = GetMesh();
    return mesh ? mesh->GetBounds() : Bounds{};
}

std::optional<Collider3D::LocalHit> MeshCollider::Intersect(const Vec3& origin, const Vec3& direction) const {
    const auto mesh = GetMesh();
    if (!mesh || !EnterBox(mesh->GetBounds(), origin, direction)) return std::nullopt;

    std::optional<LocalHit> nearest;
    const auto corner = [&](int index) { return mesh->Positions()[mesh->Indices()[index]]; };
    for (int i = 0; i < mesh->TriangleCount() * 3; i += 3) {
        const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
        const std::optional<float> along = MeetTriangle(a, b, c, origin, direction);
        if (along && *along >= 0 && (!nearest || *along < nearest->along))
            nearest = LocalHit{*along, FaceNormal(a, b, c)};
    }
    return nearest;
}

}  // namespace torvane
