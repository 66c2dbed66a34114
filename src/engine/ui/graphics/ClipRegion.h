#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace torvane {

/// The side of a line that a normal points to.
struct HalfPlane {
    Vec2 point{0};
    Vec2 normal{0};

    /// Positive inside.
    float Depth(Vec2 at) const { return Dot(at - point, normal); }
};

/// A convex part of the plane. With no sides it is all of it.
struct ClipRegion {
    std::vector<HalfPlane> sides;

    /// Narrows the region to a convex outline, which may run either way round.
    void Intersect(std::span<const Vec2> outline);
    void Intersect(const Rect& rect);

    bool Contains(Vec2 point) const;
    bool Contains(const Rect& rect) const;
    /// True when one side alone shuts all of the rectangle out.
    bool Excludes(const Rect& rect) const;
};

}  // namespace torvane
