// Ear clipping: the fewest triangles that fill an outline.
#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace torvane::Triangulate {

/// Three indices to a triangle, clockwise in xy whichever way the outline runs. An outline that crosses itself gives
/// the triangles found before the clipping stuck, and those are anticlockwise.
std::vector<uint32_t> Points(std::span<const Vec3> points);

}  // namespace torvane::Triangulate
