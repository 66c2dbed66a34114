// Ways of giving a mesh more vertices without changing its shape.
#pragma once

#include "engine/render/Mesh.h"

namespace torvane::MeshHelper {

/// Cuts each edge into `level` pieces, rounded up to a product of twos and threes. Below 2 it does nothing.
void Subdivide(MeshData& mesh, int level);
/// Gives each triangle three vertices of its own, so that it can be shaded and coloured alone.
void MakeAllVerticesUnique(MeshData& mesh, bool copyNormals, bool copyUvs);
inline MeshData DuplicateMesh(const MeshData& mesh) {
    return mesh;
}

/// Zero for a vertex that has none.
inline Vec2 UvOf(const MeshData& mesh, uint32_t vertex) {
    return vertex < mesh.uvs.size() ? mesh.uvs[vertex] : Vec2(0);
}
/// Lays a picture flat over the xy plane. The scale is the size of one repeat.
void ProjectUvs(MeshData& mesh, float scale, Vec2 position, float rotation);

}  // namespace torvane::MeshHelper
