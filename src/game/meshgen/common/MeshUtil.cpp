/*
 * Measures triangles by their corner positions, for whole meshes and for single faces.
 */
#include "game/meshgen/common/MeshUtil.h"

namespace torvane::Util {

float CalculateArea(const MeshData& mesh) {
    float area = 0;
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto at = [&](size_t corner) { return mesh.positions[mesh.indices[first + corner]]; };
        // The normal is not of unit length but twice the triangle's area long: legs of 3 and 4
        // give 12 / 2 = 6.
        area += Length(FaceNormal(at(0), at(1), at(2))) / 2;
    }
    return area;
}

bool IsAnyEdgeOfTriangleAboveSize(const Vec3& vert1, const Vec3& vert2, const Vec3& vert3, float sizeThreshold) {
    return std::max({Distance(vert1, vert2), Distance(vert2, vert3), Distance(vert3, vert1)}) > sizeThreshold;
}

}  // namespace torvane::Util
