/*
 * Draws a line through points as a flat ribbon that faces the eye. Stations first brings the
 * points into world space, drops those too close together and works out distance and width along
 * the line. Submit then places two vertices at each station, pushed apart by Mitre, and joins
 * neighbouring pairs with two triangles. The bounds rest on the same stations, so they follow the
 * same points and widths as the drawing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"

namespace torvane {
namespace {

// In world units. A shorter step would give no dependable direction.
constexpr float kShortestSegment = 1e-4f;
/// A sharp corner is widened no more than this many times.
constexpr float kMitreLimit = 2;

/// From the middle of a line of half-width 1 to its left edge, where it turns from one direction to the next.
Vec3 Mitre(const Vec3& arriving, const Vec3& leaving, const Vec3& sight) {
    const Vec3 before = Normalized(Cross(sight, arriving));
    const Vec3 after = Normalized(Cross(sight, leaving));
    const Vec3 between = Normalized(before + after);
    // Dividing by the cosine keeps the ribbon's width even through a bend: a right-angle turn
    // gives about 1.41, and the limit of 2 is reached at a turn of 120 degrees. A line that
    // doubles straight back has no middle direction, so it takes the side of the new segment.
    return between == Vec3(0) ? after : between / std::max(Dot(between, after), 1 / kMitreLimit);
}

}  // namespace

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Extends<Renderer>();
    type.Field("points", &LineRenderer::m_Points);
    type.Field("worldSpace", &LineRenderer::m_WorldSpace);
    type.Field("width", &LineRenderer::m_Width);
    type.Field("widthMultiplier", &LineRenderer::m_WidthMultiplier);
    type.Field("startColor", &LineRenderer::m_StartColor);
    type.Field("endColor", &LineRenderer::m_EndColor);
    type.Field("tileLength", &LineRenderer::m_TileLength);
}

void LineRenderer::SetPoint(int index, const Vec3& point) {
    if (index < 0 || index >= PointCount()) return Log::Error("{} has no point {}", DebugName(), index);
    m_Points[index] = point;
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
    m_StartColor = start;
    m_EndColor = end;
}

std::vector<LineRenderer::Station> LineRenderer::Stations() const {
    std::vector<Station> stations;
    float length = 0;
    for (const Vec3& point : m_Points) {
        const Vec3 position = m_WorldSpace ? point : GetNode().PointToWorld(point);
        if (!stations.empty()) {
            const float step = Distance(stations.back().position, position);
            // Measured from the last station kept, so many tiny steps still add up to a new one in
            // time.
            if (step < kShortestSegment) continue;
            length += step;
        }
        stations.push_back({position, length});
    }
    if (stations.size() < 2) return {};
    // Needs a second pass, as the whole length is known only now. It is above zero, because two
    // stations are at least the shortest segment apart.
    for (Station& station : stations)
        station.halfWidth = m_Width.Evaluate(station.distance / length) * m_WidthMultiplier / 2;
    return stations;
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Station& station : Stations())
        bounds.Include(Bounds::Around(station.position, Vec3(2 * kMitreLimit * station.halfWidth)));
    return bounds;
}

void LineRenderer::Submit(DrawList& list) const {
    const std::vector<Station> stations = Stations();
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < stations.size(); ++i) {
        const auto& [position, distance, halfWidth] = stations[i];
        // An end has only one segment, so these clamps make it both the arriving and the leaving
        // one, which squares the end off.
        const uint32_t before = std::max(i, 1u) - 1;
        const uint32_t after = std::min<uint32_t>(i + 1, stations.size() - 1);
        const Vec3 sight = list.GetView().DirectionTo(position);
        const Vec3 side = halfWidth * Mitre(stations[before + 1].position - stations[before].position,
                                            stations[after].position - stations[after - 1].position, sight);

        const float share = distance / stations.back().distance;
        // With a tile length of 2, a station 5 along gets u = 2.5; without one the texture
        // stretches once over the line.
        const float u = m_TileLength > 0 ? distance / m_TileLength : share;
        const Color32 color = Color32::From(Lerp(m_StartColor, m_EndColor, share));
        vertices.push_back({position - side, {u, 0}, color, -sight});
        vertices.push_back({position + side, {u, 1}, color, -sight});
        if (i == 0) continue;
        // Station i owns vertices 2i and 2i + 1, so the segment from station 1 to 2 becomes 2, 3,
        // 5 and 2, 5, 4.
        for (const uint32_t corner : {0, 1, 3, 0, 3, 2}) indices.push_back(2 * before + corner);
    }
    // With fewer than two stations both arrays are empty, and the list adds no item.
    list.AddTriangles(vertices, indices, *GetMaterial());
}

}  // namespace torvane
