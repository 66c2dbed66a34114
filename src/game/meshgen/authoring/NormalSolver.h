// Normals that are smooth over gentle edges and hard at sharp ones.
#pragma once

#include "engine/render/Mesh.h"

namespace torvane::NormalSolver {

/// Faces that meet at a position within the angle share a normal there, whether or not they share a vertex.
/// With `useWholeTriangle` none do, and each vertex takes the normal of its last triangle.
void RecalculateNormals(MeshData& mesh, float angle, bool useWholeTriangle);

}  // namespace torvane::NormalSolver
