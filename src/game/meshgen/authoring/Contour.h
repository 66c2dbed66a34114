// Questions about a closed ring of points in the xy plane, and the weathering of one.
#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace torvane::Contour {

/// Positive when the ring runs anticlockwise.
float SignedArea(std::span<const Vec3> points);

bool IsRightTurn(std::span<const Vec3> points, size_t a, size_t b, size_t c);
/// Segments that share an end do not intersect; segments on one line always do, even when they are apart.
bool LinesIntersect(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4);
bool IntersectsExistingLines(std::span<const Vec3> points, const Vec3& a, const Vec3& b);

/// Whether the ring encloses an area without crossing or touching itself.
bool IsSimple(std::span<const Vec3> points);
/// The centre of area of a simple ring, or some other point well inside if the ring curls around its centre.
Vec2 InnerPoint(std::span<const Vec3> points);

struct Crags {
    /// The mean distance between the corners that are added.
    float length = 0;
    /// How far they stray to either side of the drawn line.
    float depth = 0;
    /// The share of that depth left to edges that face up, where things have to stand.
    float depthOnLedges = 1;
};

/// Chips the corners of a simple ring and breaks its edges into crags. The result is simple too.
std::vector<Vec3> Roughen(std::span<const Vec3> points, const Crags& crags, int seed);

}  // namespace torvane::Contour
