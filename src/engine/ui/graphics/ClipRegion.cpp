/*
 * Describes a convex region as half planes and tests rectangles against them by comparing the
 * depth of the centre with the rectangle's reach. A rectangle near a corner can be neither
 * contained nor excluded.
 */
#include "engine/ui/graphics/ClipRegion.h"

namespace torvane {
namespace {

/// How much deeper than its centre a rectangle reaches into a half plane.
float Reach(const Rect& rect, const HalfPlane& side) {
    // A 10 by 4 rectangle and the normal (0.6, 0.8) give (6 + 3.2) / 2 = 4.6.
    return Dot(rect.Size(), glm::abs(side.normal)) * 0.5f;
}

}  // namespace

void ClipRegion::Intersect(std::span<const Vec2> outline) {
    const auto next = [&](size_t i) { return outline[(i + 1) % outline.size()]; };
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], next(i));

    for (size_t i = 0; i < outline.size(); ++i) {
        // The signed area tells which way the outline runs, and its sign turns the normals inward.
        // They are not unit length, but depth and reach scale alike.
        const Vec2 along = (next(i) - outline[i]) * Sign(area);
        sides.push_back({outline[i], {-along.y, along.x}});
    }
}

void ClipRegion::Intersect(const Rect& rect) {
    sides.insert(sides.end(), {{rect.min, {1, 0}}, {rect.min, {0, 1}}, {rect.max, {-1, 0}}, {rect.max, {0, -1}}});
}

bool ClipRegion::Contains(Vec2 point) const {
    return Contains(Rect{point, point});
}

bool ClipRegion::Contains(const Rect& rect) const {
    return std::ranges::all_of(sides,
                               [&](const HalfPlane& side) { return side.Depth(rect.Center()) >= Reach(rect, side); });
}

bool ClipRegion::Excludes(const Rect& rect) const {
    return std::ranges::any_of(sides,
                               [&](const HalfPlane& side) { return side.Depth(rect.Center()) < -Reach(rect, side); });
}

}  // namespace torvane
