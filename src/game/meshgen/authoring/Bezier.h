// Quadratic curves, for the rounded segments of an outline.
#pragma once

#include "engine/base/Math.h"

namespace torvane::Bezier {

/// For points and for plain numbers.
template <class T>
T Curve(const T& from, const T& control, const T& to, float t) {
    const float rest = 1 - t;
    return rest * rest * from + 2 * rest * t * control + t * t * to;
}

/// The control point that bends the curve out as far as `through`.
inline Vec3 Control(const Vec3& from, const Vec3& to, const Vec3& through) {
    const Vec3 direction = Normalized(to - from);
    const Vec3 foot = from + direction * Dot(direction, through - from);
    return foot + 2.0f * (through - foot);
}

}  // namespace torvane::Bezier
