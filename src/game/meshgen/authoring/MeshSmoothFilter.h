// Smoothing passes. Vertices at one position move as one, so a mesh with split vertices does not tear.
#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace torvane::MeshSmoothFilter {

using Points = std::span<const Vec3>;
using Triangles = std::span<const uint32_t>;

/// Moves each vertex to the mean of its neighbours, which also shrinks the mesh.
std::vector<Vec3> laplacianFilter(Points vertices, Triangles triangles);
/// The same, pushed back against the shrinking. Alpha weighs the first pass's input against this pass's; as each pass
/// stands alone they are the same, and it has no effect.
std::vector<Vec3> hcFilter(Points vertices, Triangles triangles, float alpha, float beta);

/// One vertex for each position that shares a triangle with this position.
std::vector<uint32_t> findAdjacentNeighborIndexes(Points vertices, Triangles triangles, const Vec3& position);
std::vector<Vec3> findAdjacentNeighbors(Points vertices, Triangles triangles, const Vec3& position);
bool isVertexExist(Points positions, const Vec3& position);

inline MeshData CloneMesh(const MeshData& mesh) {
    return mesh;
}

}  // namespace torvane::MeshSmoothFilter
