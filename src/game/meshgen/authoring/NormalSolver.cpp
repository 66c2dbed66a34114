/*
 * Gathers triangle corners by where they lie, then gives each corner the mean direction of the
 * face normals that meet there within the angle. Face normals are normalised before they are
 * summed, so a large triangle counts no more than a small one. Vertices that no triangle uses keep
 * a zero normal.
 */
#include "game/meshgen/authoring/NormalSolver.h"

#include <map>

namespace torvane::NormalSolver {
namespace {

constexpr double kKeysPerUnit = 100'000;
constexpr float kMostAlignment = 0.99999f;

using PositionKey = std::array<int64_t, 3>;

struct Corner {
    uint32_t vertex = 0;
    Vec3 faceNormal{0};
};

// Rounds to steps of 0.00001, so separate vertices that differ only by rounding can meet under one
// key.
PositionKey KeyOf(const Vec3& p) {
    return {std::llrint(p.x * kKeysPerUnit), std::llrint(p.y * kKeysPerUnit), std::llrint(p.z * kKeysPerUnit)};
}

std::map<PositionKey, std::vector<Corner>> CornersByPosition(const MeshData& mesh) {
    std::map<PositionKey, std::vector<Corner>> corners;
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto at = [&](size_t corner) { return mesh.positions[mesh.indices[first + corner]]; };
        const Vec3 normal = Normalized(Cross(at(1) - at(0), at(2) - at(0)));
        for (size_t corner = 0; corner < 3; ++corner)
            corners[KeyOf(at(corner))].push_back({mesh.indices[first + corner], normal});
    }
    return corners;
}

Vec3 BlendedNormal(const Corner& own, const std::vector<Corner>& meeting, float angle) {
    Vec3 sum{0};
    for (const Corner& other : meeting) {
        // Keeps acos in its domain when rounding takes the product past 1. It also makes parallel
        // faces seem about 0.26 degrees apart, so a smaller angle joins only corners of the same
        // vertex.
        const float alignment = Clamp(Dot(own.faceNormal, other.faceNormal), -kMostAlignment, kMostAlignment);
        if (other.vertex == own.vertex || std::acos(alignment) <= ToRadians(angle)) sum += other.faceNormal;
    }
    return Normalized(sum);
}

}  // namespace

void RecalculateNormals(MeshData& mesh, float angle, bool useWholeTriangle) {
    mesh.normals.assign(mesh.positions.size(), Vec3(0));
    for (const auto& [position, meeting] : CornersByPosition(mesh)) {
        for (const Corner& corner : meeting)
            mesh.normals[corner.vertex] = useWholeTriangle ? corner.faceNormal : BlendedNormal(corner, meeting, angle);
    }
}

}  // namespace torvane::NormalSolver
