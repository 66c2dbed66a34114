#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace torvane {

class ReadContext;

/// The arrays of a mesh. Normals, UVs and colours each have one entry a position, or none at all.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    /// Three to a triangle, clockwise as seen from its front.
    std::vector<uint32_t> indices;
};

/// Triangles that can be drawn, hit by rays and changed. A loaded mesh is shared, so change a copy of it.
class Mesh {
public:
    static constexpr std::string_view kResourceKind = "meshes";

    Mesh() : Mesh(MeshData{}) {}
    explicit Mesh(MeshData data);

    /// A box of size 1 around the origin.
    static std::shared_ptr<const Mesh> Cube();

    static std::shared_ptr<Mesh> FromValue(const Value& value, ReadContext& context);
    Value ToValue() const;

    const MeshData& Data() const { return m_Data; }
    const std::vector<Vec3>& Positions() const { return m_Data.positions; }
    const std::vector<Vec3>& Normals() const { return m_Data.normals; }
    const std::vector<Vec2>& Uvs() const { return m_Data.uvs; }
    const std::vector<Color32>& Colors() const { return m_Data.colors; }
    const std::vector<uint32_t>& Indices() const { return m_Data.indices; }
    int VertexCount() const { return static_cast<int>(m_Data.positions.size()); }
    int TriangleCount() const { return static_cast<int>(m_Data.indices.size() / 3); }
    const Bounds& GetBounds() const { return m_Bounds; }

    /// If a triangle names a missing vertex, that is logged and the mesh has no triangles.
    void SetData(MeshData data);
    void SetPositions(std::vector<Vec3> positions);
    void SetColors(std::vector<Color32> colors);
    /// Gives each vertex the mean direction of the triangles that use it.
    void RecalculateNormals();

    /// New after every change, and shared only by meshes that are exact copies of one another.
    uint64_t Version() const { return m_Version; }
    /// The newest version of any mesh so far: it grows whenever any mesh changes.
    static uint64_t LastVersion();

private:
    void MarkChanged();

    MeshData m_Data;
    Bounds m_Bounds;
    uint64_t m_Version = 0;
};

/// Points out of the front of a triangle, and is as long as twice its area.
inline Vec3 FaceNormal(const Vec3& a, const Vec3& b, const Vec3& c) {
    return Cross(b - a, c - a);
}

/// Whether the matrix turns clockwise triangles anticlockwise.
inline bool Mirrors(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

/// Carries normals the way the matrix carries points, though not at their length. Flattening is fine.
glm::mat3 NormalMatrix(const Mat4& matrix);

}  // namespace torvane
