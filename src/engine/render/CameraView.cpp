#include "engine/render/CameraView.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace torvane {
namespace {

/// How far in front of and behind an overlay a model may reach, in pixels.
constexpr float kOverlayDepth = 5000;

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

CameraView CameraView::OfScreen(Vec2i size) {
    return {.position = WithZ(Vec2(size) * 0.5f, -kOverlayDepth),
            .orthographic = true,
            .worldToClip = glm::orthoLH_NO<float>(0, size.x, 0, size.y, -kOverlayDepth, kOverlayDepth)};
}

}  // namespace torvane
