#pragma once

#include <map>
#include <set>

#include "engine/render/Mesh.h"
#include "game/meshgen/authoring/FaceDatabase.h"

namespace torvane {

/// Removes triangles by collapsing the edges that are missed least, by the quadric error metric of Garland and
/// Heckbert. Moving an open rim and turning a face over both cost extra.
class Simplification {
public:
    using Edge = FaceDatabase::Edge;
    using Face = FaceDatabase::Face;
    /// Sums the squared distances of a point from some planes.
    using Quadric = glm::dmat4;
    using Plane = glm::dvec4;

    struct EdgeCost {
        float cost = 0;
        Edge edge;
        Vec3 minPos{0};
        Quadric quad{0};
    };

    static constexpr float kBoundaryPenalty = 1000;
    static constexpr float kNormalFlippingPenalty = 10;

    /// The penalties hold for costs that are worked out later; the first ones always use the standard penalties.
    Simplification(std::vector<Vec3> positions, std::span<const uint32_t> triangles,
                   float boundaryPenalty = kBoundaryPenalty, float normalFlippingPenalty = kNormalFlippingPenalty);

    size_t FaceCount() const { return faceDb.FaceCount(); }
    /// Collapses the cheapest edge, unless the faces are down to the target or no edge is left.
    bool CollapseTowards(size_t targetFaceCount);
    void CollapseEdge(const EdgeCost& collapse);
    EdgeCost CalculateCost(Edge edge) const;
    /// Positions and triangles only, without the vertices that no face uses.
    MeshData ToMesh() const;

private:
    struct VertexInfo {
        uint32_t iVertex = 0;
        Quadric quad{0};
    };

    Quadric CalculateQuad(const Face& face) const;
    Vec3 MinErrorOnEdge(const Quadric& quad, Edge edge) const;
    int CountNormalFlipping(Edge edge, const Vec3& position) const;
    Plane PerpendicularPlane(const Face& face, Edge edge) const;
    void AddCost(Edge edge);
    void RemoveCost(Edge edge);

    float m_BoundaryPenalty = kBoundaryPenalty;
    float m_NormalFlippingPenalty = kNormalFlippingPenalty;
    std::vector<Vec3> vertices;
    std::vector<VertexInfo> vertexInfos;
    FaceDatabase faceDb;
    /// Cheapest first. It is a set beside a map so that an outdated entry can be found without a search.
    std::set<std::pair<float, Edge>> costs;
    std::map<Edge, EdgeCost> m_CostOfEdge;
};

}  // namespace torvane
