#pragma once

#include <array>

#include "engine/base/Geometry.h"

namespace torvane {

/// The box or the cut-off pyramid that a projection sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May answer true for a box that only comes near a corner.
    bool Touches(const Bounds& bounds) const {
        if (bounds.IsEmpty()) return false;
        const Vec3 center = bounds.Center();
        const Vec3 extents = bounds.Extents();
        // The box reaches the inner side of a plane where its corner furthest that way does. Each product and sum is
        // its own step, in this order, so that the answer is the same however the planes are taken at once.
        bool touches = true;
        for (size_t plane = 0; plane < kLanes; ++plane) {
            const float x = m_Float.x[plane] * center.x;
            const float y = m_Float.y[plane] * center.y;
            const float z = m_Float.z[plane] * center.z;
            const float toCenter = (x + y) + (z + m_Float.w[plane]);
            const float reachX = m_Float.absX[plane] * extents.x;
            const float reachY = m_Float.absY[plane] * extents.y;
            const float reachZ = m_Float.absZ[plane] * extents.z;
            const float reach = (reachX + reachY) + reachZ;
            touches &= toCenter + reach >= 0;
        }
        return touches;
    }
    /// True wherever Touches is for a box inside this one, however either rounds.
    bool MayTouchWhatIsIn(const Bounds& bounds) const {
        if (bounds.IsEmpty()) return false;
        const glm::dvec3 center = (glm::dvec3(bounds.min) + glm::dvec3(bounds.max)) / 2.0;
        const glm::dvec3 extents = (glm::dvec3(bounds.max) - glm::dvec3(bounds.min)) / 2.0;
        const glm::dvec3 far = glm::abs(center) + extents;
        // Worked out in doubles, with room for what Touches may have lost in floats on a box no larger than this one.
        bool mayTouch = true;
        for (size_t plane = 0; plane < kLanes; ++plane) {
            const double x = m_Double.x[plane] * center.x;
            const double y = m_Double.y[plane] * center.y;
            const double z = m_Double.z[plane] * center.z;
            const double reachX = m_Double.absX[plane] * extents.x;
            const double reachY = m_Double.absY[plane] * extents.y;
            const double reachZ = m_Double.absZ[plane] * extents.z;
            const double reach = (((x + y) + z) + ((reachX + reachY) + reachZ)) + m_Double.w[plane];
            const double sizeX = m_Double.absX[plane] * far.x;
            const double sizeY = m_Double.absY[plane] * far.y;
            const double sizeZ = m_Double.absZ[plane] * far.z;
            const double sizes = ((sizeX + sizeY) + sizeZ) + m_Double.absW[plane];
            const double allowance = kRoundingAllowance * sizes;
            mayTouch &= reach + allowance >= 0;
        }
        return mayTouch;
    }

private:
    /// Well over what Touches can lose to rounding, as a share of the sizes that it adds up.
    static constexpr double kRoundingAllowance = 1e-5;
    /// The six planes, and two more that repeat the first, so that all of them can be tested at once.
    static constexpr size_t kLanes = 8;
    /// Each plane's normal, its length along each axis and its distance from the origin, each for all the planes side
    /// by side.
    template <class T>
    struct Planes {
        alignas(32) std::array<T, kLanes> x, y, z, w, absX, absY, absZ, absW;
    };
    Planes<float> m_Float;
    Planes<double> m_Double;
};

/// Where a picture is taken from.
struct CameraView {
    /// The view of an overlay, in which world units are pixels from the bottom left of the screen.
    static CameraView OfScreen(Vec2i size);

    Vec3 Right() const { return rotation * kRight; }
    Vec3 Up() const { return rotation * kUp; }
    Vec3 Forward() const { return rotation * kForward; }
    /// The direction in which the eye sees a point.
    Vec3 DirectionTo(const Vec3& point) const { return orthographic ? Forward() : Normalized(point - position); }
    float DepthOf(const Vec3& point) const { return Dot(point - position, Forward()); }

    Vec3 position{0};
    Quat rotation = kNoRotation;
    bool orthographic = false;
    Mat4 worldToClip{1};
};

/// How a camera maps the world onto its pixels at one moment, for projecting many points without looking the camera
/// over again for each. Two that are equal project every point alike. See Camera for what the points are.
class ScreenProjection {
public:
    Vec3 WorldToViewport(const Vec3& world) const;
    Vec3 WorldToScreen(const Vec3& world) const { return WorldToViewport(world) * WithZ(m_PixelSize, 1); }
    /// The rectangle of the screen that a box of the world covers, in pixels.
    Rect BoxToScreen(const Bounds& box) const;

    bool operator==(const ScreenProjection&) const = default;

private:
    friend class Camera;

    Vec3 m_Eye{0};
    Quat m_ToEye = kNoRotation;
    bool m_Orthographic = false;
    /// Half the height seen: orthographic, at any distance; else at a distance of one.
    float m_HalfHeight = 1;
    float m_Aspect = 1;
    Vec2 m_PixelSize{1};
};

}  // namespace torvane
