/*
 * Sorts draw items into batches and writes the small ones' vertices and indices into two shared
 * arrays. The three public joins differ in how they arrange the items and in what counts as alike;
 * JoinNeighbours then does the work for them all. Each join replaces the last one's result, and
 * its batches point at the caller's items, which must outlive their use.
 */
#include "engine/render/Batcher.h"

#include "engine/render/Renderer.h"

namespace torvane {
namespace {

using Item = DrawList::Item;

constexpr int kMostVerticesToJoin = 2000;

bool IsLargeMesh(const Item& item) {
    return item.mesh && item.mesh->VertexCount() > kMostVerticesToJoin;
}

bool LookAlike(const Item& a, const Item& b) {
    const auto takesShadows = [](const Item& item) { return item.source && item.source->ReceivesShadows(); };
    // An item without a source never joins one that has a source. Separate material objects with
    // equal contents still match; the pointer test just spares that comparison.
    return a.texture == b.texture && a.clip == b.clip && !a.source == !b.source && takesShadows(a) == takesShadows(b) &&
           (a.material == b.material || *a.material == *b.material);
}

}  // namespace

void Batcher::JoinInOrder(const DrawList& list, std::span<const Item* const> items) {
    JoinNeighbours(list, items, LookAlike);
}

void Batcher::JoinByLook(const DrawList& list, std::span<const Item* const> items) {
    std::vector<std::vector<const Item*>> groups;
    for (const Item* item : items) {
        const auto group = std::ranges::find_if(groups, [&](const auto& members) {
            // A large mesh matches no group, so it gets one to itself and no small item is added
            // to it.
            return !IsLargeMesh(*item) && !IsLargeMesh(*members.front()) && LookAlike(*item, *members.front());
        });
        (group == groups.end() ? groups.emplace_back() : *group).push_back(item);
    }
    std::vector<const Item*> grouped;
    for (const auto& members : groups) grouped.insert(grouped.end(), members.begin(), members.end());
    // Members of a group are now neighbours: items that look like A, B, A, B become A, A, B, B,
    // which makes two batches where their own order would make four.
    JoinInOrder(list, grouped);
}

void Batcher::JoinAll(const DrawList& list, std::span<const Item* const> items) {
    std::vector<const Item*> largeFirst(items.begin(), items.end());
    // A large mesh between small ones would split their batch. With these in front, all the small
    // items end up in a single one.
    std::ranges::partition(largeFirst, [](const Item* item) { return IsLargeMesh(*item); });
    JoinNeighbours(list, largeFirst, [](const Item&, const Item&) { return true; });
}

void Batcher::JoinNeighbours(const DrawList& list, std::span<const Item* const> items, Likeness alike) {
    m_Batches.clear();
    m_Vertices.clear();
    m_Indices.clear();
    for (const Item* item : items) {
        if (IsLargeMesh(*item)) {
            // The count refers to the mesh's own indices, as nothing of it enters the joined
            // arrays.
            m_Batches.push_back({item, true, 0, static_cast<uint32_t>(item->mesh->Indices().size())});
            continue;
        }
        if (m_Batches.empty() || m_Batches.back().isLargeMesh || !alike(*m_Batches.back().item, *item))
            m_Batches.push_back({item, false, static_cast<uint32_t>(m_Indices.size())});

        if (item->mesh) {
            AppendMesh(*item);
        } else {
            // Indices go in before vertices, here and in AppendMesh, because AppendIndices shifts
            // them by the number of vertices present: after 100 vertices, index 2 becomes 102.
            AppendIndices(list.IndicesOf(*item), false);
            const std::span vertices = list.VerticesOf(*item);
            m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
        }
        m_Batches.back().indexCount = m_Indices.size() - m_Batches.back().firstIndex;
    }
}

void Batcher::AppendVertices(const Mesh& mesh, std::vector<DrawVertex>& vertices) {
    const MeshData& data = mesh.Data();
    const size_t first = vertices.size();
    vertices.resize(first + data.positions.size());
    const auto fill = [&](const auto& values, auto member) {
        // A shorter array fills just the first vertices, and the rest keep their defaults.
        // Whatever exceeds the number of positions is ignored.
        const size_t count = std::min(values.size(), data.positions.size());
        for (size_t i = 0; i < count; ++i) vertices[first + i].*member = values[i];
    };
    fill(data.positions, &DrawVertex::position);
    fill(data.normals, &DrawVertex::normal);
    fill(data.uvs, &DrawVertex::uv);
    fill(data.colors, &DrawVertex::color);
}

void Batcher::AppendMesh(const Item& item) {
    AppendIndices(item.mesh->Indices(), Mirrors(item.toWorld));
    AppendVertices(*item.mesh, m_Vertices);

    const std::span added = std::span(m_Vertices).last(item.mesh->VertexCount());
    // Under uneven scaling the position's matrix would tilt normals off their surface, so they
    // take a matrix of their own.
    const glm::mat3 normalToWorld = NormalMatrix(item.toWorld);
    for (DrawVertex& vertex : added) {
        vertex.position = item.toWorld * Vec4(vertex.position, 1);
        vertex.normal = normalToWorld * vertex.normal;
    }
    if (item.tint == kWhite) return;
    for (DrawVertex& vertex : added) vertex.color = Color32::From(vertex.color.ToColor() * item.tint);
}

void Batcher::AppendIndices(std::span<const uint32_t> indices, bool reversed) {
    const auto firstVertex = static_cast<uint32_t>(m_Vertices.size());
    const size_t first = m_Indices.size();
    m_Indices.insert(m_Indices.end(), indices.begin(), indices.end());
    const std::span added = std::span(m_Indices).subspan(first);
    for (uint32_t& index : added) index += firstVertex;
    if (!reversed) return;
    // A mirroring transform turns triangles inside out. Swapping two corners, so that 0, 1, 2
    // becomes 1, 0, 2, turns them back. The indices must come in whole triangles.
    for (size_t i = 0; i < added.size(); i += 3) std::swap(added[i], added[i + 1]);
}

}  // namespace torvane
