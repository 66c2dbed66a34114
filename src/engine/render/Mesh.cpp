/*
 * Holds triangle arrays together with the bounds and version that are derived from them. New data,
 * whether built, unpacked by FromValue or given a new set of positions, passes through SetData,
 * which checks the triangles before the bounds are measured. Changes end in MarkChanged, so a
 * cache that remembers a version can tell whether its contents are stale.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include "engine/base/Log.h"
#include "engine/scene/ReadContext.h"

namespace torvane {
namespace {

// The bake makes meshes on several threads.
std::atomic<uint64_t> lastVersion = 0;

MeshData CubeData() {
    MeshData data;
    // Faces share no vertices, because a corner needs another normal and UV on each face it
    // touches: 6 faces give 24 vertices and 12 triangles. Up must not be parallel to the normal,
    // or the cross product would be zero.
    for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        const Vec3 up = normal.y == 0 ? kUp : kForward;
        const Vec3 right = Cross(normal, up);
        const auto first = static_cast<uint32_t>(data.positions.size());
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            data.positions.push_back(normal * 0.5f + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
            data.normals.push_back(normal);
            data.uvs.push_back(uv);
        }
        // Corners 0, 1, 2 run up and then right, and the cross product of up and right is the
        // normal again, so the triangles face outwards.
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) data.indices.push_back(first + corner);
    }
    return data;
}

}  // namespace

Mesh::Mesh(MeshData data) {
    SetData(std::move(data));
}

std::shared_ptr<const Mesh> Mesh::Cube() {
    static const auto cube = std::make_shared<const Mesh>(CubeData());
    return cube;
}

std::shared_ptr<Mesh> Mesh::FromValue(const Value& value, ReadContext& context) {
    if (!value["positions"].IsText()) {
        context.Fail(value, "expected the path of a mesh");
        return nullptr;
    }
    return std::make_shared<Mesh>(MeshData{.positions = value["positions"].Unpack<Vec3>(),
                                           .normals = value["normals"].Unpack<Vec3>(),
                                           .uvs = value["uvs"].Unpack<Vec2>(),
                                           .colors = value["colors"].Unpack<Color32>(),
                                           .indices = value["indices"].Unpack<uint32_t>()});
}

Value Mesh::ToValue() const {
    return Value::Map{{"positions", Value::Pack(m_Data.positions)},
                      {"normals", Value::Pack(m_Data.normals)},
                      {"uvs", Value::Pack(m_Data.uvs)},
                      {"colors", Value::Pack(m_Data.colors)},
                      {"indices", Value::Pack(m_Data.indices)}};
}

void Mesh::SetData(MeshData data) {
    m_Data = std::move(data);
    const auto isMissing = [&](uint32_t index) { return index >= m_Data.positions.size(); };
    if (m_Data.indices.size() % 3 != 0 || std::ranges::any_of(m_Data.indices, isMissing)) {
        Log::Error("A mesh's triangles do not fit its {} vertices", VertexCount());
        m_Data.indices.clear();
    }
    m_Bounds = {};
    for (const Vec3& position : m_Data.positions) m_Bounds.Include(position);
    MarkChanged();
}

void Mesh::SetPositions(std::vector<Vec3> positions) {
    m_Data.positions = std::move(positions);
    // Goes through SetData because a shorter list can leave indices without a vertex. The normals
    // stay as they were until RecalculateNormals is called.
    SetData(std::move(m_Data));
}

void Mesh::SetColors(std::vector<Color32> colors) {
    m_Data.colors = std::move(colors);
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    const std::vector<Vec3>& at = m_Data.positions;
    m_Data.normals.assign(at.size(), Vec3(0));
    for (size_t i = 0; i < m_Data.indices.size(); i += 3) {
        const std::span corners = std::span(m_Data.indices).subspan(i, 3);
        // Left at its full length, so that larger triangles weigh more: one of area 2 adds a
        // vector of length 4, one of area 0.5 a vector of length 1.
        const Vec3 normal = FaceNormal(at[corners[0]], at[corners[1]], at[corners[2]]);
        for (const uint32_t corner : corners) m_Data.normals[corner] += normal;
    }
    // A vertex that no triangle uses, or whose normals cancel out, has no direction, and
    // normalising zero would give NaN.
    for (Vec3& normal : m_Data.normals) normal = normal == Vec3(0) ? -kForward : glm::normalize(normal);
    MarkChanged();
}

uint64_t Mesh::LastVersion() {
    return lastVersion;
}

void Mesh::MarkChanged() {
    // The atomic increment gives threads different numbers. The first is 1, so 0 can stand for no
    // mesh in a cache.
    m_Version = ++lastVersion;
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
    const glm::mat3 axes(matrix);
    // The cofactor matrix is the inverse transpose times the determinant. It needs no division, so
    // a scale of 0 works. A scale of (2, 1, 1) gives (1, 2, 2). Under a mirroring matrix the
    // determinant is negative and would turn normals inwards, hence the change of sign.
    const glm::mat3 cofactors(Cross(axes[1], axes[2]), Cross(axes[2], axes[0]), Cross(axes[0], axes[1]));
    return Mirrors(matrix) ? -cofactors : cofactors;
}

}  // namespace torvane
