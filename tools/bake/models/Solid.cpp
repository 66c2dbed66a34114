/*
 * Keeps a model as loose triangles, each with its own copy of its corners, and turns them into an
 * indexed mesh at the end. Corners are tied to one another only by place, through GridCell, when
 * Smooth rounds the shading and when ToMesh shares vertices. Deform makes the normals flat again,
 * so Smooth has to come after it, while Transform carries rounded normals along.
 */
#include "bake/models/Solid.h"

#include <bit>
#include <map>

namespace torvane {
namespace {

/// Unlike Normalized, this keeps the direction of a very short vector, such as the normal of a tiny facet.
Vec3 DirectionOf(const Vec3& vector) {
    // A facet without area has a zero normal, which glm::normalize would turn into NaN.
    return LengthSquared(vector) > 0 ? glm::normalize(vector) : -kForward;
}

}  // namespace

Solid::Solid(std::span<const Facet> facets) {
    for (const auto& [a, b, c] : facets) {
        const Vec3 normal = DirectionOf(FaceNormal(a, b, c));
        m_Triangles.push_back({{{a, normal}, {b, normal}, {c, normal}}});
    }
}

Vec3 Solid::NormalOf(const Triangle& triangle) {
    return DirectionOf(FaceNormal(triangle[0].position, triangle[1].position, triangle[2].position));
}

Bounds Solid::GetBounds() const {
    Bounds bounds;
    for (const Triangle& triangle : m_Triangles) {
        for (const Corner& corner : triangle) bounds.Include(corner.position);
    }
    return bounds;
}

void Solid::Add(const Solid& other) {
    m_Triangles.insert(m_Triangles.end(), other.m_Triangles.begin(), other.m_Triangles.end());
}

void Solid::Transform(const Mat4& matrix) {
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    const bool mirrors = Mirrors(matrix);
    for (Triangle& triangle : m_Triangles) {
        for (Corner& corner : triangle) {
            corner.position = matrix * Vec4(corner.position, 1);
            corner.normal = DirectionOf(normalMatrix * corner.normal);
        }
        // A mirroring matrix turns the winding round, and NormalOf reads the facing from the order
        // of the corners.
        if (mirrors) std::ranges::reverse(triangle);
    }
}

void Solid::Deform(const std::function<Vec3(const Vec3&)>& move) {
    for (Triangle& triangle : m_Triangles) {
        // A shared point is moved once for each triangle that has it, so move must give the same
        // result for the same place, or the seams open.
        for (Corner& corner : triangle) corner.position = move(corner.position);
        const Vec3 normal = NormalOf(triangle);
        for (Corner& corner : triangle) corner.normal = normal;
    }
}

void Solid::Smooth(float creaseDegrees) {
    // Each facet at a point counts by its angle there, so that how a quad was split does not show.
    std::map<std::array<int, 3>, std::vector<Vec3>> normalsAt;
    for (const Triangle& triangle : m_Triangles) {
        for (int i = 0; i < 3; ++i) {
            const Vec3& at = triangle[i].position;
            // Where both halves of a split square meet in a corner, their 45 + 45 degrees weigh as
            // much as the single 90 at an unsplit corner.
            const float angle = Angle(triangle[(i + 1) % 3].position - at, triangle[(i + 2) % 3].position - at);
            normalsAt[GridCell(at)].push_back(NormalOf(triangle) * angle);
        }
    }
    for (Triangle& triangle : m_Triangles) {
        const Vec3 own = NormalOf(triangle);
        for (Corner& corner : triangle) {
            Vec3 sum(0);
            for (const Vec3& normal : normalsAt[GridCell(corner.position)]) {
                if (Angle(normal, own) < creaseDegrees) sum += normal;
            }
            corner.normal = DirectionOf(sum);
        }
    }
}

Mesh Solid::ToMesh() const {
    const Bounds bounds = GetBounds();
    const Vec2 size = glm::max(XY(bounds.Size()), std::numeric_limits<float>::min());
    MeshData data;
    std::map<std::tuple<std::array<int, 3>, std::array<int, 3>, uint32_t>, uint32_t> indexOf;
    for (const Triangle& triangle : m_Triangles) {
        for (const auto& [position, normal, color] : triangle) {
            const Color32 bytes = Color32::From(color);
            // A vertex is shared only when place, normal and colour all agree: a flat shaded cube
            // of one colour has 36 corners and keeps 24 vertices.
            const auto [entry, isNew] = indexOf.try_emplace(
                {GridCell(position), GridCell(normal), std::bit_cast<uint32_t>(bytes)}, data.positions.size());
            data.indices.push_back(entry->second);
            if (!isNew) continue;
            data.positions.push_back(position);
            data.normals.push_back(normal);
            data.uvs.push_back(XY(position - bounds.min) / size);
            data.colors.push_back(bytes);
        }
    }
    return Mesh(std::move(data));
}

}  // namespace torvane
