// Sweeps the rim of an open sheet backwards, which gives a rock its sides.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/render/Mesh.h"

namespace torvane::MeshExtrusion {

struct Edge {
    /// In the winding order of the triangle that found it.
    std::array<uint32_t, 2> vertexIndex{};
    /// The triangles on its two sides; the same one twice if it has only one.
    std::array<uint32_t, 2> faceIndex{};
    int numTimesInnerVertBevelled = 0;
    /// Where its first triangle begins among the indices.
    uint32_t triangleIndex = 0;
};

struct Options {
    /// Added to the z of the triangles along the rim.
    float edgeBevelFactorTris = 0;
    /// The z that the rim is drawn halfway towards.
    float edgeBevelFactorVerts = 0;
    bool invertFaces = false;
    bool secondCap = false;
    bool uvs = false;
};

/// The edges that belong to exactly one triangle.
std::vector<Edge> BuildManifoldEdges(const MeshData& mesh);

/// Places a ring of the edges at each of at least two transforms and joins the rings. The source may be the target.
void ExtrudeMesh(const MeshData& source, MeshData& target, std::span<const Mat4> transforms,
                 std::span<const Edge> edges, const Options& options);
void ExtrudeMesh(const MeshData& source, MeshData& target, std::span<const Mat4> transforms, const Options& options);

std::optional<uint32_t> FindTriVertexThatIsNotOnEdge(std::span<const uint32_t> corners, const Edge& edge);

}  // namespace torvane::MeshExtrusion
