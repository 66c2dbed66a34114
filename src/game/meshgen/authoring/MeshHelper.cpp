/*
 * Reworks mesh data in place: splits triangles into smaller ones, gives each corner its own
 * vertex, or lays flat texture coordinates over x and y. Subdivision breaks its level into factors
 * of three and two and runs one round per factor, each with a new Splitter that reads the
 * triangles the last round left.
 */
#include "game/meshgen/authoring/MeshHelper.h"

#include <map>

namespace torvane::MeshHelper {
namespace {

/// One round of subdivision. Triangles that share an edge share the vertices added along it.
class Splitter {
public:
    explicit Splitter(MeshData& mesh) : m_Mesh(mesh) {}

    using Split = void (Splitter::*)(uint32_t, uint32_t, uint32_t);

    void SplitAll(Split split) {
        // The old triangles are taken out first, so the new ones go into an empty list. Vertices
        // are just appended, so the old indices stay valid throughout.
        const std::vector<uint32_t> old = std::exchange(m_Mesh.indices, {});
        for (size_t i = 0; i < old.size(); i += 3) (this->*split)(old[i], old[i + 1], old[i + 2]);
    }

    void IntoFour(uint32_t i1, uint32_t i2, uint32_t i3) {
        const uint32_t a = Midpoint(i1, i2), b = Midpoint(i2, i3), c = Midpoint(i3, i1);
        // Three corner triangles and then the middle one, all wound like the original.
        AddTriangles({i1, a, c, i2, b, a, i3, c, b, a, b, c});
    }

    void IntoNine(uint32_t i1, uint32_t i2, uint32_t i3) {
        const uint32_t a1 = ThirdPoint(i1, i2), a2 = ThirdPoint(i2, i1);
        const uint32_t b1 = ThirdPoint(i2, i3), b2 = ThirdPoint(i3, i2);
        const uint32_t c1 = ThirdPoint(i3, i1), c2 = ThirdPoint(i1, i3);
        const uint32_t d = AddMean({i1, i2, i3});
        // Three triangles at the corners, then six around the centre point d, make nine.
        AddTriangles({i1, a1, c2, i2, b1, a2, i3, c1, b2});
        AddTriangles({d, a1, a2, d, b1, b2, d, c1, c2});
        AddTriangles({d, c2, a1, d, a2, b1, d, b2, c1});
    }

private:
    using Indices = std::initializer_list<uint32_t>;

    // Sorting the ends lets the neighbour, which runs along the edge the other way, find the same
    // vertex.
    uint32_t Midpoint(uint32_t a, uint32_t b) { return Shared(std::minmax(a, b), {a, b}); }
    // Here direction matters: between 0 and 9 this gives 3 one way and 6 the other. Naming the
    // start twice gives it two thirds of the weight.
    uint32_t ThirdPoint(uint32_t from, uint32_t to) { return Shared({from, to}, {from, from, to}); }

    uint32_t Shared(std::pair<uint32_t, uint32_t> edge, Indices sources) {
        const auto [entry, isNew] = newVectices.try_emplace(edge);
        if (isNew) entry->second = AddMean(sources);
        return entry->second;
    }

    uint32_t AddMean(Indices sources) {
        const auto mean = [&](const auto& channel, auto sum, const auto& read) {
            for (const uint32_t source : sources) sum = sum + std::invoke(read, channel[source]);
            return sum * (1.0f / sources.size());
        };
        const std::identity asIs;
        MeshData& m = m_Mesh;
        // The mean of unit normals that differ is shorter than one, so it is brought back to
        // length.
        if (!m.normals.empty()) m.normals.push_back(Normalized(mean(m.normals, Vec3(0), asIs)));
        if (!m.uvs.empty()) m.uvs.push_back(mean(m.uvs, Vec2(0), asIs));
        if (!m.colors.empty()) m.colors.push_back(Color32::From(mean(m.colors, kClear, &Color32::ToColor)));
        m.positions.push_back(mean(m.positions, Vec3(0), asIs));
        return m.positions.size() - 1;
    }

    void AddTriangles(Indices corners) { m_Mesh.indices.insert(m_Mesh.indices.end(), corners); }

    MeshData& m_Mesh;
    // Both kinds of key share this map, and (2, 5) could mean a midpoint or a third point, so a
    // splitter must serve one kind of split.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> newVectices;
};

}  // namespace

void Subdivide(MeshData& mesh, int level) {
    while (level > 1) {
        for (; level % 3 == 0; level /= 3) Splitter(mesh).SplitAll(&Splitter::IntoNine);
        for (; level % 2 == 0; level /= 2) Splitter(mesh).SplitAll(&Splitter::IntoFour);
        // What remains here is 1 or at least 5. A level with another prime factor is rounded up: 5
        // becomes 6, which is split by three and then by two, making 36 triangles of each one.
        if (level > 3) ++level;
    }
}

void MakeAllVerticesUnique(MeshData& mesh, bool copyNormals, bool copyUvs) {
    MeshData unique;
    for (const uint32_t vertex : mesh.indices) {
        // Indices simply count up, so two triangles that shared an edge go from four vertices to
        // six. Colours are dropped.
        unique.indices.push_back(unique.positions.size());
        unique.positions.push_back(mesh.positions[vertex]);
        if (copyNormals && !mesh.normals.empty()) unique.normals.push_back(mesh.normals[vertex]);
        if (copyUvs) unique.uvs.push_back(UvOf(mesh, vertex));
    }
    mesh = std::move(unique);
}

void ProjectUvs(MeshData& mesh, float scale, Vec2 position, float rotation) {
    // At a scale of 4, x = 10 maps to 2.5 before the rotation. A scale of zero puts all points at
    // the same coordinate instead of dividing by zero.
    const float repeatsPerUnit = scale == 0 ? 0 : 1 / scale;
    mesh.uvs.clear();
    for (const Vec3& point : mesh.positions)
        mesh.uvs.push_back(Rotated(XY(point) * repeatsPerUnit, rotation) - position);
}

}  // namespace torvane::MeshHelper
