// The solids that models are made of. Each is an outline swept through a few places.
#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/base/Value.h"

namespace torvane {

/// Clockwise as seen from outside.
using Facet = std::array<Vec3, 3>;

struct Shape {
    /// The key that chooses it and gives its size.
    std::string_view name;
    /// The further keys that it reads, separated by blanks.
    std::string_view options;
    /// Throws BakeError.
    std::vector<Facet> (*build)(const Value& part);
};

/// Null if the part names no shape.
const Shape* FindShape(const Value& part);

/// -1 to 1 along each axis, and always the same for the same place and seed.
Vec3 Scatter(const Vec3& place, int seed);
/// The same for points that differ only by rounding.
std::array<int, 3> GridCell(const Vec3& place);

}  // namespace torvane
