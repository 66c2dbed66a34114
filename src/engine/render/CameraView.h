#pragma once

#include <array>

#include "engine/base/Geometry.h"

namespace torvane {

/// The box or the cut-off pyramid that a projection sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May answer true for a box that only comes near a corner.
    bool Touches(const Bounds& bounds) const;
    /// True wherever Touches is for a box inside this one, however either rounds.
    bool MayTouchWhatIsIn(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> m_Planes;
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
