#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace torvane {

/// The triangles of a mesh that is being simplified, and which of them meet at each vertex.
class FaceDatabase {
public:
    using Face = std::array<uint32_t, 3>;

    struct Edge {
        static Edge Between(uint32_t p, uint32_t q) { return p < q ? Edge{p, q} : Edge{q, p}; }
        bool Has(uint32_t vertex) const { return vertex == a || vertex == b; }
        auto operator<=>(const Edge&) const = default;

        uint32_t a = 0;  // the lower
        uint32_t b = 0;
    };

    FaceDatabase(size_t vertexCount, std::span<const uint32_t> triangles);

    size_t FaceCount() const { return m_FaceCount; }
    std::vector<Face> Faces() const;
    static std::array<Edge, 3> EdgesOf(const Face& face);

    /// Whether exactly one face has this edge.
    bool IsBoundary(Edge edge) const;
    /// The faces with exactly one end of the edge, which stretch over the hole when it collapses.
    std::vector<Face> FillHoleFaces(Edge edge) const;
    /// The edges whose collapse could turn a face over differently once these vertices have moved.
    std::vector<Edge> NormalFlippingCandidates(std::initializer_list<uint32_t> moved) const;

    /// Removes the faces on the edge and hands the other faces of its lower end to its higher end.
    void Collapse(Edge edge);

private:
    bool Uses(size_t face, uint32_t vertex) const;

    std::vector<std::optional<Face>> m_Faces;  // empty once removed
    std::vector<std::vector<size_t>> m_FacesOfVertex;
    size_t m_FaceCount = 0;
};

}  // namespace torvane
