/*
 * Fills an outline by cutting off one corner at a time. Points keeps the outline as a list of
 * indices, walks it anticlockwise and lets Snip judge each corner, until two indices are left.
 */
#include "game/meshgen/authoring/Triangulate.h"

#include <numeric>

#include "game/meshgen/authoring/Contour.h"

namespace torvane::Triangulate {
namespace {

/// A point on an edge counts as inside.
bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    // All three tests need the triangle to run anticlockwise, which Snip makes sure of before it
    // asks.
    return Cross(c - b, p - b) >= 0 && Cross(b - a, p - a) >= 0 && Cross(a - c, p - c) >= 0;
}

/// Whether the corner at v, between u and w, is an ear of what remains of the outline.
bool Snip(std::span<const Vec3> points, std::span<const uint32_t> remaining, size_t u, size_t v, size_t w) {
    const auto at = [&](size_t place) { return XY(points[remaining[place]]); };
    const Vec2 a = at(u), b = at(v), c = at(w);
    // Turns down a corner that bends inwards or lies flat, as the cross product has to be above
    // zero.
    if (Cross(b - a, c - a) < std::numeric_limits<float>::denorm_min()) return false;

    for (size_t p = 0; p < remaining.size(); ++p) {
        if (p != u && p != v && p != w && InsideTriangle(a, b, c, at(p))) return false;
    }
    return true;
}

}  // namespace

std::vector<uint32_t> Points(std::span<const Vec3> points) {
    std::vector<uint32_t> triangles;
    if (points.size() < 3) return triangles;

    std::vector<uint32_t> remaining(points.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    if (Contour::SignedArea(points) <= 0) std::ranges::reverse(remaining);

    const auto wrap = [&](size_t place) { return place < remaining.size() ? place : 0; };
    // Two rounds without an ear mean that the clipping is stuck: a square gets 8 tries, and each
    // cut starts the count afresh.
    size_t triesLeft = 2 * remaining.size();
    for (size_t v = remaining.size() - 1; remaining.size() > 2;) {
        if (triesLeft-- == 0) return triangles;

        const size_t u = wrap(v);
        v = wrap(u + 1);
        const size_t w = wrap(v + 1);
        if (!Snip(points, remaining, u, v, w)) continue;

        triangles.insert(triangles.end(), {remaining[u], remaining[v], remaining[w]});
        remaining.erase(remaining.begin() + v);
        triesLeft = 2 * remaining.size();
    }
    // Reversing the whole list also turns each triangle over: 3 0 1, 1 2 3 becomes 3 2 1, 1 0 3.
    std::ranges::reverse(triangles);
    return triangles;
}

}  // namespace torvane::Triangulate
