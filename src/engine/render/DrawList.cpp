/*
 * Gathers draws in the order they are added, as items that either point at a mesh or mark a run in
 * the shared vertex and index arrays. AddItem stamps each with the clip and source of that moment,
 * so a later change leaves earlier items alone. For a run the indices are appended first, and
 * AddRun then measures them and copies the vertices.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Renderer.h"

namespace torvane {

void DrawList::AddMesh(const Mesh& mesh, const Mat4& toWorld, const Material& material, const Color& tint) {
    if (mesh.TriangleCount() == 0) return;
    Item& item = AddItem(material, nullptr);
    item.mesh = &mesh;
    item.toWorld = toWorld;
    item.tint = tint;
}

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                            const Material& material, const Texture* texture) {
    const size_t firstIndex = m_Indices.size();
    m_Indices.insert(m_Indices.end(), indices.begin(), indices.end());
    AddRun(vertices, firstIndex, material, texture);
}

void DrawList::AddQuads(std::span<const DrawVertex> vertices, const Material& material, const Texture* texture) {
    const size_t firstIndex = m_Indices.size();
    // Vertices left over after the last full four get no indices.
    for (uint32_t first = 0; first + 4 <= vertices.size(); first += 4) {
        // Two triangles share the diagonal from the first corner to the third: the second quad
        // gives 4, 5, 6 and 4, 6, 7.
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(first + corner);
    }
    AddRun(vertices, firstIndex, material, texture);
}

void DrawList::AddRenderer(Renderer& renderer) {
    if (!renderer.IsLive()) return;
    m_Source = &renderer;
    RunGuarded(renderer, "Submit", [&] { renderer.Submit(*this); });
    // Cleared so that graphics added directly afterwards do not count as this renderer's.
    m_Source = nullptr;
}

std::span<const DrawVertex> DrawList::VerticesOf(const Item& item) const {
    return std::span(m_Vertices).subspan(item.firstVertex, item.vertexCount);
}

std::span<const uint32_t> DrawList::IndicesOf(const Item& item) const {
    return std::span(m_Indices).subspan(item.firstIndex, item.indexCount);
}

DrawList::Item& DrawList::AddItem(const Material& material, const Texture* texture) {
    m_Items.push_back({&material, texture ? texture : material.texture.get(), m_Source, m_Clip});
    // The reference holds only until the next item is added, since the vector may move.
    return m_Items.back();
}

void DrawList::AddRun(std::span<const DrawVertex> vertices, size_t firstIndex, const Material& material,
                      const Texture* texture) {
    // Without new indices there is nothing to draw, so neither an item nor its vertices are
    // stored.
    if (firstIndex == m_Indices.size()) return;
    Item& item = AddItem(material, texture);
    // Must be read before the vertices are appended below, while the size is still where this run
    // begins.
    item.firstVertex = m_Vertices.size();
    item.vertexCount = vertices.size();
    item.firstIndex = firstIndex;
    item.indexCount = m_Indices.size() - firstIndex;
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
}

}  // namespace torvane
