/*
 * Simplifies a triangle mesh by collapsing one edge at a time, the cheapest first. Each vertex
 * carries a quadric, a matrix that gives the summed squared distance of a point from a set of
 * planes, and an edge costs what the sum of its ends' quadrics gives at the best merged position.
 * Costs are kept twice, ordered in costs and by edge in m_CostOfEdge, and AddCost and RemoveCost
 * change both together. ToMesh then packs what is left.
 */
#include "game/meshgen/authoring/Simplification.h"

namespace torvane {
namespace {

using Point = glm::dvec3;
using Quadric = Simplification::Quadric;

constexpr double kTiny = 1e-6;
/// Planes that are all but parallel meet far away, at a point that rounding decides. A quadric whose determinant is
/// below this share of its size cubed is taken to have no lowest point.
constexpr double kSingularTolerance = 1e-10;

Point GetNormal(const Point& p0, const Point& p1, const Point& p2) {
    const Point across = glm::cross(p1 - p0, p2 - p0);
    // A triangle without area gets a zero normal instead of NaN, so its plane and quadric are zero
    // too and add nothing.
    return across == Point(0) ? across : glm::normalize(across);
}

Simplification::Plane GetPlane(const Point& p0, const Point& p1, const Point& p2) {
    const Point normal = GetNormal(p0, p1, p2);
    return {normal, -glm::dot(normal, p0)};
}

Quadric QuadricOf(const Simplification::Plane& plane) {
    return glm::outerProduct(plane, plane);
}

double ErrorAt(const Quadric& quad, const Point& point) {
    // For the quadric of the plane z = 0, a point at height 3 gives 9.
    const glm::dvec4 x(point, 1);
    return glm::dot(x, quad * x);
}

std::optional<Vec3> MinError(const Quadric& quad) {
    const glm::dmat3 slopes(quad);
    const double size = slopes[0][0] + slopes[1][1] + slopes[2][2];
    if (std::abs(glm::determinant(slopes)) <= kSingularTolerance * size * size * size) return std::nullopt;
    // The error is lowest where its gradient is 0, which is where slopes * x = -quad[3].
    return Vec3(-(glm::inverse(slopes) * Point(quad[3])));
}

}  // namespace

Simplification::Simplification(std::vector<Vec3> positions, std::span<const uint32_t> triangles, float boundaryPenalty,
                               float normalFlippingPenalty)
    : vertices(std::move(positions)), faceDb(vertices.size(), triangles) {
    for (uint32_t vertex = 0; vertex < vertices.size(); ++vertex) vertexInfos.push_back({vertex});

    const std::vector<Face> faces = faceDb.Faces();
    for (const Face& face : faces) {
        const Quadric quad = CalculateQuad(face);
        for (const uint32_t corner : face) vertexInfos[corner].quad += quad;
    }
    // A cost needs the finished quadrics of both ends, hence a second pass over the faces.
    for (const Face& face : faces) {
        for (const Edge edge : FaceDatabase::EdgesOf(face)) AddCost(edge);
    }
    m_BoundaryPenalty = boundaryPenalty;
    m_NormalFlippingPenalty = normalFlippingPenalty;
}

bool Simplification::CollapseTowards(size_t targetFaceCount) {
    if (FaceCount() <= targetFaceCount || costs.empty()) return false;
    // This is a copy, because CollapseEdge takes the entry out of m_CostOfEdge and goes on reading
    // these values.
    const EdgeCost cheapest = m_CostOfEdge.at(costs.begin()->second);
    CollapseEdge(cheapest);
    return true;
}

void Simplification::CollapseEdge(const EdgeCost& collapse) {
    const auto [a, b] = collapse.edge;
    // Has to be listed before Collapse changes the faces, while both ends still have theirs.
    // Afterwards b stands for the merged vertex, and the edges around it get new costs.
    const std::vector<Edge> outdated = faceDb.NormalFlippingCandidates({a, b});
    RemoveCost(collapse.edge);
    for (const Edge edge : outdated) RemoveCost(edge);

    faceDb.Collapse(collapse.edge);
    vertices[b] = collapse.minPos;
    vertexInfos[b].quad = collapse.quad;
    for (const Edge edge : faceDb.NormalFlippingCandidates({b})) AddCost(edge);
}

Simplification::EdgeCost Simplification::CalculateCost(Edge edge) const {
    const Quadric quad = vertexInfos[edge.a].quad + vertexInfos[edge.b].quad;
    const Vec3 position = MinError(quad).value_or(MinErrorOnEdge(quad, edge));
    const double error = ErrorAt(quad, position);
    // The floor of 0.000001 lets flips count even where the error is 0, as on a flat sheet: with a
    // penalty of 2, two flips add 0.000004.
    const double forFlips = std::max(kTiny, error) * m_NormalFlippingPenalty * CountNormalFlipping(edge, position);
    return {static_cast<float>(error + forFlips), edge, position, quad};
}

MeshData Simplification::ToMesh() const {
    MeshData mesh;
    std::vector<std::optional<uint32_t>> renumbered(vertices.size());
    for (const Face& face : faceDb.Faces()) {
        for (const uint32_t corner : face) {
            // Vertices are numbered by first use, so those no face uses any more drop out. A first
            // face of 7, 2, 9 becomes 0, 1, 2.
            if (!renumbered[corner]) {
                renumbered[corner] = mesh.positions.size();
                mesh.positions.push_back(vertices[corner]);
            }
            mesh.indices.push_back(*renumbered[corner]);
        }
    }
    return mesh;
}

Quadric Simplification::CalculateQuad(const Face& face) const {
    Quadric quad = QuadricOf(GetPlane(vertices[face[0]], vertices[face[1]], vertices[face[2]]));
    for (const Edge edge : FaceDatabase::EdgesOf(face)) {
        if (faceDb.IsBoundary(edge)) quad += QuadricOf(PerpendicularPlane(face, edge)) * double{m_BoundaryPenalty};
    }
    return quad;
}

Vec3 Simplification::MinErrorOnEdge(const Quadric& quad, Edge edge) const {
    const Vec3 a = vertices[edge.a], b = vertices[edge.b], middle = (a + b) / 2.0f;
    const Vec3 end = ErrorAt(quad, a) < ErrorAt(quad, b) ? a : b;
    // The middle wins a tie, as on a flat patch, where the error is 0 along the whole edge.
    return ErrorAt(quad, end) < ErrorAt(quad, middle) ? end : middle;
}

int Simplification::CountNormalFlipping(Edge edge, const Vec3& position) const {
    return std::ranges::count_if(faceDb.FillHoleFaces(edge), [&](const Face& face) {
        const auto moved = [&](int corner) { return edge.Has(face[corner]) ? position : vertices[face[corner]]; };
        // A product of 0 or less means a turn of at least 90 degrees, or a face without area
        // before or after the move.
        return glm::dot(GetNormal(vertices[face[0]], vertices[face[1]], vertices[face[2]]),
                        GetNormal(moved(0), moved(1), moved(2))) <= 0;
    });
}

Simplification::Plane Simplification::PerpendicularPlane(const Face& face, Edge edge) const {
    const Point a = vertices[edge.a], b = vertices[edge.b];
    const Point normal = GetNormal(vertices[face[0]], vertices[face[1]], vertices[face[2]]);
    return GetPlane(a, b, a + normal * std::max(kTiny, glm::distance(a, b)));
}

void Simplification::AddCost(Edge edge) {
    const auto [entry, isNew] = m_CostOfEdge.try_emplace(edge);
    // Neighbouring faces can bring up the same edge again, and its first cost stands until
    // RemoveCost takes it away.
    if (!isNew) return;
    entry->second = CalculateCost(edge);
    costs.emplace(entry->second.cost, edge);
}

void Simplification::RemoveCost(Edge edge) {
    // The ordered entry is found by the stored cost, since one calculated now could differ and
    // miss it. An edge without a cost is passed over.
    if (const auto entry = m_CostOfEdge.extract(edge)) costs.erase({entry.mapped().cost, edge});
}

}  // namespace torvane
