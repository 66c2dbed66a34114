/*
 * Turns a sheet into a solid: finds its open edges, bends the rim in z, then joins copies of those
 * edges at successive transforms and closes the front and, if asked, the back. The edges carry
 * indices into the sheet they were built from, so they have to be passed together with that same
 * sheet. Sides and caps get vertices of their own and share none.
 */
#include "game/meshgen/authoring/MeshExtrusion.h"

#include "engine/base/Log.h"
#include "game/meshgen/authoring/MeshHelper.h"

namespace torvane::MeshExtrusion {
namespace {

constexpr int kMostBevelsOnRim = 2;
constexpr int kMostBevelsInside = 1;

bool IsOpen(const Edge& edge) {
    // A new edge names its one triangle twice; BuildManifoldEdges overwrites the second entry when
    // it finds the triangle on the other side.
    return edge.faceIndex[0] == edge.faceIndex[1];
}

/// Visits each side of each triangle as an edge that has only that triangle.
void ForEachSide(const MeshData& mesh, const auto& visit) {
    for (uint32_t first = 0; first < mesh.indices.size(); first += 3) {
        for (uint32_t corner = 0; corner < 3; ++corner) {
            // Triangle (4, 7, 9) gives the sides 9-4, 4-7 and 7-9, which all follow its winding.
            visit(Edge{.vertexIndex = {mesh.indices[first + (corner + 2) % 3], mesh.indices[first + corner]},
                       .faceIndex = {first / 3, first / 3},
                       .triangleIndex = first});
        }
    }
}

void BevelTriangles(MeshData& front, std::span<const Edge> edges, float depth) {
    std::vector<int> timesBevelled(front.positions.size());
    for (const Edge& edge : edges) {
        const auto corners = std::span(front.indices).subspan(edge.triangleIndex, 3);
        const std::optional<uint32_t> inner = FindTriVertexThatIsNotOnEdge(corners, edge);
        for (const uint32_t corner : corners) {
            // The count belongs to the vertex, not the edge, so neighbouring edges add to the same
            // one. A rim vertex can move twice, once for each of two edges that meet there, while
            // a vertex that has already moved at all is not moved again as an inner corner.
            if (timesBevelled[corner] >= (corner == inner ? kMostBevelsInside : kMostBevelsOnRim)) continue;
            front.positions[corner].z += depth;
            ++timesBevelled[corner];
        }
    }
}

void BevelVertices(MeshData& front, std::span<const Edge> edges, float depth) {
    for (const Edge& edge : edges) {
        float& z = front.positions[edge.vertexIndex[0]].z;
        // Moves just the first end: where the rim is a closed loop wound one way, each vertex is
        // the first end of one edge and so moves once. A z of 4 with a depth of 2 becomes 3.
        z = (z + depth) / 2;
    }
}

void AddSides(MeshData& result, const MeshData& front, std::span<const Mat4> transforms, std::span<const Edge> edges,
              bool uvs) {
    for (size_t ring = 0; ring < transforms.size(); ++ring) {
        // Runs from 0 at the first ring to 1 at the last, so three rings get 0, 0.5 and 1. A
        // single transform would divide by zero.
        const float v = static_cast<float>(ring) / (transforms.size() - 1);
        for (const Edge& edge : edges) {
            for (const uint32_t vertex : edge.vertexIndex) {
                result.positions.emplace_back(transforms[ring] * Vec4(front.positions[vertex], 1));
                if (uvs) result.uvs.emplace_back(MeshHelper::UvOf(front, vertex).x, v);
            }
        }
    }

    const uint32_t ringSize = 2 * edges.size();
    // Each edge has two vertices of its own per ring. With four edges a ring is 8 long, and the
    // first quad is (0, 8, 1) and (8, 9, 1). The last ring has none beyond it to join, which ends
    // the loop.
    for (uint32_t near = 0; near + ringSize < result.positions.size(); near += 2) {
        const uint32_t far = near + ringSize;
        result.indices.insert(result.indices.end(), {near, far, near + 1, far, far + 1, near + 1});
    }
}

// The order {1, 2, 0} merely rotates the corners and keeps the winding, whereas {0, 2, 1} reverses
// it, so that the back cap faces the other way.
void AddCap(MeshData& result, const MeshData& front, const Mat4& transform, std::array<int, 3> cornerOrder, bool uvs) {
    const uint32_t firstVertex = result.positions.size();
    for (uint32_t vertex = 0; vertex < front.positions.size(); ++vertex) {
        result.positions.emplace_back(transform * Vec4(front.positions[vertex], 1));
        if (uvs) result.uvs.push_back(MeshHelper::UvOf(front, vertex));
    }
    for (size_t first = 0; first < front.indices.size(); first += 3) {
        for (const int corner : cornerOrder) result.indices.push_back(firstVertex + front.indices[first + corner]);
    }
}

}  // namespace

std::vector<Edge> BuildManifoldEdges(const MeshData& mesh) {
    std::vector<Edge> edges;
    std::vector<std::vector<size_t>> risingFrom(mesh.positions.size());
    ForEachSide(mesh, [&](const Edge& side) {
        // Sides that run from a lower to a higher index are gathered first, so that the second
        // pass can look up the opposite side by its lower end.
        if (side.vertexIndex[0] >= side.vertexIndex[1]) return;
        risingFrom[side.vertexIndex[0]].push_back(edges.size());
        edges.push_back(side);
    });
    ForEachSide(mesh, [&](const Edge& side) {
        const auto [from, to] = side.vertexIndex;
        if (from <= to) return;
        for (const size_t twin : risingFrom[to]) {
            // An edge that already has its second triangle is passed over. Triangles (0, 1, 2) and
            // (2, 1, 3) pair up on 1-2, which leaves 0-1, 1-3, 2-0 and 3-2.
            if (edges[twin].vertexIndex[1] != from || !IsOpen(edges[twin])) continue;
            edges[twin].faceIndex[1] = side.faceIndex[0];
            return;
        }
        edges.push_back(side);
    });
    // Has to wait until both passes are done, since the lookup holds positions in this list.
    std::erase_if(edges, std::not_fn(IsOpen));
    return edges;
}

void ExtrudeMesh(const MeshData& source, MeshData& target, std::span<const Mat4> transforms,
                 std::span<const Edge> edges, const Options& options) {
    MeshData front = source;
    // Comes before the vertex bevel, which halves whatever z this leaves.
    if (options.edgeBevelFactorTris != 0) BevelTriangles(front, edges, options.edgeBevelFactorTris);
    if (options.edgeBevelFactorVerts != 0) BevelVertices(front, edges, options.edgeBevelFactorVerts);

    MeshData result;
    AddSides(result, front, transforms, edges, options.uvs);
    AddCap(result, front, transforms.front(), {1, 2, 0}, options.uvs);
    if (options.secondCap) AddCap(result, front, transforms.back(), {0, 2, 1}, options.uvs);
    // Swapping two corners reverses the winding of sides and caps alike.
    for (size_t first = 0; options.invertFaces && first < result.indices.size(); first += 3)
        std::swap(result.indices[first], result.indices[first + 1]);
    // The result is built apart and moved in last, which lets source and target be the same mesh.
    // Normals and colours are not carried over.
    target = std::move(result);
}

void ExtrudeMesh(const MeshData& source, MeshData& target, std::span<const Mat4> transforms, const Options& options) {
    ExtrudeMesh(source, target, transforms, BuildManifoldEdges(source), options);
}

// Gives the first corner that is neither end. The result is empty if all corners are ends, as in a
// triangle that repeats a corner.
std::optional<uint32_t> FindTriVertexThatIsNotOnEdge(std::span<const uint32_t> corners, const Edge& edge) {
    for (const uint32_t corner : corners) {
        if (corner != edge.vertexIndex[0] && corner != edge.vertexIndex[1]) return corner;
    }
    Log::Warning("None of the supplied vertex indxes were the same as the edge vertex indexes");
    return std::nullopt;
}

}  // namespace torvane::MeshExtrusion
