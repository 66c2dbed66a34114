/*
 * Builds plain triangle lists out of quads, rectangles and nine-piece panels, and cuts them to a
 * convex region. No vertices are shared between triangles, so the count must stay a multiple of
 * three for Clip to step through them.
 */
#include "engine/ui/graphics/FlatMesh.h"

namespace torvane {
namespace {

using Vertex = FlatMesh::Vertex;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

// Walks the polygon's edges, keeping corners that are inside and adding a point wherever an edge
// crosses the line. `kept` is cleared first, so it must not be the polygon itself.
void CutPolygon(const std::vector<Vertex>& polygon, const HalfPlane& side, std::vector<Vertex>& kept) {
    kept.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = side.Depth(from.position);
        const float toDepth = side.Depth(to.position);
        if (fromDepth >= 0) kept.push_back(from);
        // Depths 3 and -1 cross at 3 / 4 of the way. The two differ in sign here, so the divisor
        // is never zero.
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

}  // namespace

void FlatMesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

void FlatMesh::AddRect(const Rect& rect, const Rect& uv, Color color) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    AddQuad({rect.min, uv.min, color}, {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
            {rect.max, uv.max, color}, {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color});
}

void FlatMesh::AddSlices(const Rect& rect, Insets corners, const Rect& outerUv, const Rect& innerUv, Color color,
                         bool withCenter) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    const Vec2 room = rect.Size() / glm::max(corners.Total(), rect.Size());
    // One scale for both axes keeps the corners' proportions. Corners of 20 and 20 in a width of
    // 30 get 30 / 40, so each becomes 15 and the middle column vanishes.
    const float scale = std::min(room.x, room.y);
    // Each point gives one cut across and one cut up, so four of them bound all nine pieces.
    const std::array cuts{rect.min, rect.min + corners.Low() * scale, rect.max - corners.High() * scale, rect.max};
    const std::array uvCuts{outerUv.min, innerUv.min, innerUv.max, outerUv.max};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto piece = [&](const std::array<Vec2, 4>& at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            if (withCenter || row != 1 || column != 1) AddRect(piece(cuts), piece(uvCuts), color);
        }
    }
}

void FlatMesh::Append(const FlatMesh& other) {
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void FlatMesh::Clip(const ClipRegion& region) {
    const std::vector<Vertex> whole = std::exchange(vertices, {});
    std::vector<Vertex> polygon;
    std::vector<Vertex> kept;
    for (auto triangle = whole.begin(); triangle != whole.end(); triangle += 3) {
        polygon.assign(triangle, triangle + 3);
        for (const HalfPlane& side : region.sides) {
            CutPolygon(polygon, side, kept);
            polygon.swap(kept);
        }
        // A convex polygon stays convex when cut, so a fan from its first corner fills it. With
        // fewer than three corners left, nothing is added.
        for (size_t i = 2; i < polygon.size(); ++i)
            vertices.insert(vertices.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
}

Rect FlatMesh::Extent() const {
    Rect extent{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vertex& vertex : vertices)
        extent = {glm::min(extent.min, vertex.position), glm::max(extent.max, vertex.position)};
    // Without vertices the bounds would still be inside out and infinite.
    return vertices.empty() ? Rect{} : extent;
}

}  // namespace torvane
