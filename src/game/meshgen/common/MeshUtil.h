// Measuring meshes. These stand apart from the game's other utilities because the bake uses them too.
#pragma once

#include "engine/render/Mesh.h"

namespace torvane::Util {

float CalculateArea(const MeshData& mesh);
inline float CalculateArea(const Mesh& mesh) {
    return CalculateArea(mesh.Data());
}

bool IsAnyEdgeOfTriangleAboveSize(const Vec3& vert1, const Vec3& vert2, const Vec3& vert3, float sizeThreshold);

}  // namespace torvane::Util
