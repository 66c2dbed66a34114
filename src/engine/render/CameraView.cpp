/*
 * Prepares the tests and mappings that a view needs. A projection matrix is split once into its
 * six clipping planes, so that testing a box later takes only products and sums. World points are
 * turned into the eye's space and scaled to viewport fractions, with the depth kept as z, and a
 * box is projected by putting its corners through that same mapping.
 */
#include "engine/render/CameraView.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace torvane {
namespace {

/// How far in front of and behind an overlay a model may reach, in pixels.
constexpr float kOverlayDepth = 5000;
/// Keeps the projection of a point beside the eye finite.
constexpr float kSmallestView = 1e-6f;

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
    // glm indexes a matrix by column, so it is transposed to read whole rows.
    const Mat4 rows = glm::transpose(worldToClip);
    for (size_t lane = 0; lane < kLanes; ++lane) {
        // Lanes 6 and 7 repeat plane 0, which fills the eight lanes without changing any answer.
        const size_t plane = lane < 6 ? lane : 0;
        const int axis = static_cast<int>(plane / 2);
        // A point is inside where -w <= x, y, z <= w in clip space. Lane 0 is thus w + x >= 0 and
        // lane 5 is w - z >= 0. The planes are not normalised, as only the sign of the sum is
        // tested.
        const Vec4 planeRow = plane % 2 == 0 ? rows[3] + rows[axis] : rows[3] - rows[axis];
        m_Float.x[lane] = planeRow.x;
        m_Float.y[lane] = planeRow.y;
        m_Float.z[lane] = planeRow.z;
        m_Float.w[lane] = planeRow.w;
        m_Float.absX[lane] = std::abs(planeRow.x);
        m_Float.absY[lane] = std::abs(planeRow.y);
        m_Float.absZ[lane] = std::abs(planeRow.z);
        m_Float.absW[lane] = std::abs(planeRow.w);
        m_Double.x[lane] = planeRow.x;
        m_Double.y[lane] = planeRow.y;
        m_Double.z[lane] = planeRow.z;
        m_Double.w[lane] = planeRow.w;
        m_Double.absX[lane] = std::abs(double(planeRow.x));
        m_Double.absY[lane] = std::abs(double(planeRow.y));
        m_Double.absZ[lane] = std::abs(double(planeRow.z));
        m_Double.absW[lane] = std::abs(double(planeRow.w));
    }
}

CameraView CameraView::OfScreen(Vec2i size) {
    return {.position = WithZ(Vec2(size) * 0.5f, -kOverlayDepth),
            .orthographic = true,
            .worldToClip = glm::orthoLH_NO<float>(0, size.x, 0, size.y, -kOverlayDepth, kOverlayDepth)};
}

Vec3 ScreenProjection::WorldToViewport(const Vec3& world) const {
    const Vec3 local = m_ToEye * (world - m_Eye);
    // In perspective the visible height grows with depth: with m_HalfHeight 0.5, a point 10 ahead
    // and 2.5 up sees a height of 10 and lands at 2.5 / 10 + 0.5 = 0.75.
    const float halfHeight = m_Orthographic ? m_HalfHeight : local.z * m_HalfHeight;
    const Vec2 size = Vec2(m_Aspect, 1) * (2 * halfHeight);
    return WithZ(XY(local) / (size.y == 0 ? Vec2(kSmallestView) : size) + 0.5f, local.z);
}

Rect ScreenProjection::BoxToScreen(const Bounds& box) const {
    // Starts inside out, so that the first corner sets both ends.
    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number pick the sides: corner 5, binary 101, takes max x, min y and max
        // z.
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec2 screen = XY(WorldToScreen(point));
        area.min = glm::min(area.min, screen);
        area.max = glm::max(area.max, screen);
    }
    return area;
}

}  // namespace torvane
