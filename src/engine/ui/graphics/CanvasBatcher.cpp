/*
 * Places graphics on the canvas, drops or clips what cannot be seen, and collects the rest in
 * batches by material and texture. Flush turns the batches into draws in order, so it must also
 * run after the last graphic. Batches hold bare pointers, and their materials and textures have to
 * live until then.
 */
#include "engine/ui/graphics/CanvasBatcher.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Graphic.h"

namespace torvane {

void CanvasBatcher::Add(Graphic& graphic, const Placement& placement) {
    const float alpha = placement.alpha * graphic.Alpha();
    if (alpha <= 0) return;
    const Graphic::Drawing& drawing = graphic.GetDrawing();
    const Rect area = placement.toCanvas * drawing.extent;
    const bool isOnScreen = (Canvas::CanvasToScreen() * area).Overlaps({Vec2(0), Screen::Size()});
    if (drawing.mesh.vertices.empty() || !isOnScreen || (placement.clip && placement.clip->Excludes(area))) return;

    m_Placed = drawing.mesh;
    for (FlatMesh::Vertex& vertex : m_Placed.vertices) vertex.position = placement.toCanvas * vertex.position;
    // A graphic wholly inside the region skips the cutting, which would only copy its triangles.
    if (placement.clip && !placement.clip->Contains(area)) m_Placed.Clip(*placement.clip);

    Batch& batch = BatchFor(*graphic.GetMaterial(), drawing.texture.get(), area);
    batch.areas.push_back(area);
    for (const auto& [position, uv, color] : m_Placed.vertices) {
        batch.vertices.push_back(
            {m_CanvasToWorld * Vec4(position, 0, 1), uv, Color32::From(color.WithAlpha(color.a * alpha))});
    }
}

void CanvasBatcher::Add(Renderer& renderer, const Placement& placement) {
    // What was gathered before the renderer has to be drawn before it.
    Flush();
    if (placement.clip) m_List.SetClip(Canvas::CanvasToScreen() * placement.clipBounds);
    m_List.AddRenderer(renderer);
    m_List.SetClip(std::nullopt);
}

CanvasBatcher::Batch& CanvasBatcher::BatchFor(const Material& material, const Texture* texture, const Rect& area) {
    for (auto batch = m_Batches.rbegin(); batch != m_Batches.rend(); ++batch) {
        // Searched from the newest back. Given text, then a panel, new text joins the first batch
        // unless it overlaps the panel, which would then cover it. Overlap within a matching batch
        // is harmless, as its triangles keep their order.
        if (batch->material == &material && batch->texture == texture) return *batch;
        if (std::ranges::any_of(batch->areas, [&](const Rect& taken) { return taken.Overlaps(area); })) break;
    }
    return m_Batches.emplace_back(&material, texture);
}

void CanvasBatcher::Flush() {
    for (const Batch& batch : std::exchange(m_Batches, {})) {
        std::vector<uint32_t> indices(batch.vertices.size());
        std::iota(indices.begin(), indices.end(), 0);
        m_List.AddTriangles(batch.vertices, indices, *batch.material, batch.texture);
    }
}

}  // namespace torvane
