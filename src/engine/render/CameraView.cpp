#include "engine/render/CameraView.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace torvane {
namespace {

/// How far in front of and behind an overlay a model may reach, in pixels.
constexpr float kOverlayDepth = 5000;
/// Keeps the projection of a point beside the eye finite.
constexpr float kSmallestView = 1e-6f;
/// Well over what Touches can lose to rounding, as a share of the sizes that it adds up.
constexpr double kRoundingAllowance = 1e-5;

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        const size_t plane = 2 * static_cast<size_t>(axis);
        m_Planes[plane] = rows[3] + rows[axis];
        m_Planes[plane + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center(bounds.Center(), 1);
    const Vec3 extents = bounds.Extents();
    return std::ranges::all_of(
        m_Planes, [&](const Vec4& plane) { return Dot(plane, center) + Dot(glm::abs(Vec3(plane)), extents) >= 0; });
}

bool Frustum::MayTouchWhatIsIn(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const glm::dvec3 center = (glm::dvec3(bounds.min) + glm::dvec3(bounds.max)) / 2.0;
    const glm::dvec3 extents = (glm::dvec3(bounds.max) - glm::dvec3(bounds.min)) / 2.0;
    // Worked out in doubles, with room for what Touches may have lost in floats on a box no larger than this one.
    return std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
        const glm::dvec3 normal(plane);
        const double reach = glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w;
        const double sizes = glm::dot(glm::abs(normal), glm::abs(center) + extents) + std::abs(double(plane.w));
        return reach + kRoundingAllowance * sizes >= 0;
    });
}

CameraView CameraView::OfScreen(Vec2i size) {
    return {.position = WithZ(Vec2(size) * 0.5f, -kOverlayDepth),
            .orthographic = true,
            .worldToClip = glm::orthoLH_NO<float>(0, size.x, 0, size.y, -kOverlayDepth, kOverlayDepth)};
}

Vec3 ScreenProjection::WorldToViewport(const Vec3& world) const {
    const Vec3 local = m_ToEye * (world - m_Eye);
    const float halfHeight = m_Orthographic ? m_HalfHeight : local.z * m_HalfHeight;
    const Vec2 size = Vec2(m_Aspect, 1) * (2 * halfHeight);
    return WithZ(XY(local) / (size.y == 0 ? Vec2(kSmallestView) : size) + 0.5f, local.z);
}

Rect ScreenProjection::BoxToScreen(const Bounds& box) const {
    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec2 screen = XY(WorldToScreen(point));
        area.min = glm::min(area.min, screen);
        area.max = glm::max(area.max, screen);
    }
    return area;
}

}  // namespace torvane
