#pragma once

#include "engine/render/DrawList.h"

namespace torvane {

/// Turns the items of a list into few draw calls. Small meshes are moved into world space and joined; a large one is
/// cheaper to keep on the GPU and draw alone.
class Batcher {
public:
    struct Batch {
        /// The first of its items, which speaks for them all.
        const DrawList::Item* item = nullptr;
        /// Unless it is a large mesh alone, its part of the joined indices.
        bool isLargeMesh = false;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// Keeps the order, so only neighbours are joined.
    void JoinInOrder(const DrawList& list, std::span<const DrawList::Item* const> items);
    /// For opaque things, whose order does not show: joins all that look alike.
    void JoinByLook(const DrawList& list, std::span<const DrawList::Item* const> items);
    /// For a shadow map, where nothing but shape matters.
    void JoinAll(const DrawList& list, std::span<const DrawList::Item* const> items);

    const std::vector<Batch>& Batches() const { return m_Batches; }
    const std::vector<DrawVertex>& Vertices() const { return m_Vertices; }
    const std::vector<uint32_t>& Indices() const { return m_Indices; }

    /// A mesh's vertices as they are, with defaults for the arrays that it lacks.
    static void AppendVertices(const Mesh& mesh, std::vector<DrawVertex>& vertices);

private:
    using Likeness = bool (*)(const DrawList::Item&, const DrawList::Item&);

    void JoinNeighbours(const DrawList& list, std::span<const DrawList::Item* const> items, Likeness alike);
    void AppendMesh(const DrawList::Item& item);
    void AppendIndices(std::span<const uint32_t> indices, bool reversed);

    std::vector<Batch> m_Batches;
    std::vector<DrawVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
};

}  // namespace torvane
