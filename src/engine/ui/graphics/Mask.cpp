/*
 * Narrows the clip of a placement to a rectangle whose corners can be round. Affect builds the
 * outline in the node's own space, carries it to the canvas, and leaves a new region and tighter
 * bounds in the placement.
 */
#include "engine/ui/graphics/Mask.h"

#include "engine/ui/Placement.h"

namespace torvane {
namespace {

constexpr int kStepsPerCorner = 6;

std::vector<Vec2> RoundedOutline(const Rect& rect, float radius) {
    radius = std::min({radius, rect.Width() / 2, rect.Height() / 2});
    // The arcs' centres lie one radius in from the sides. They run anticlockwise from the top
    // right, so that each arc begins at 90 degrees times its index.
    const auto [min, max] = Insets{radius, radius, radius, radius}.Shrink(rect);
    const std::array centers{max, Vec2(min.x, max.y), min, Vec2(max.x, min.y)};
    // A square corner takes one point, a round one seven, the first about 6.4 degrees into its
    // arc.
    const int steps = radius > 0 ? kStepsPerCorner : 0;

    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            // The arcs stop short of their ends, so that those of a circle share no point.
            const float degrees = 90 * (corner + (step + 0.5f) / (steps + 1));
            outline.push_back(centers[corner] + Rotated({radius, 0}, degrees));
        }
    }
    return outline;
}

}  // namespace

REGISTER_COMPONENT(Mask);

void Mask::Describe(Type<Mask>& type) {
    type.Extends<Widget>();
    type.Field("radius", &Mask::m_Radius);
}

void Mask::Affect(Placement& placement) const {
    std::vector<Vec2> outline = RoundedOutline(GetRect().LocalRect(), m_Radius);
    for (Vec2& point : outline) point = placement.toCanvas * point;

    // Works on a copy, since others may hold the region that was there.
    ClipRegion region = placement.clip ? *placement.clip : ClipRegion{};
    region.Intersect(outline);
    placement.clip = std::make_shared<ClipRegion>(std::move(region));

    const Rect bounds = placement.toCanvas * GetRect().LocalRect();
    placement.clipBounds = {glm::max(bounds.min, placement.clipBounds.min),
                            glm::min(bounds.max, placement.clipBounds.max)};
}

}  // namespace torvane
