#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Placement.h"
#include "engine/ui/graphics/FlatMesh.h"

namespace torvane {

class Graphic;

/// Gathers a canvas's graphics into few draws: each joins an earlier one of its texture and material unless something
/// drawn since then lies under it.
class CanvasBatcher {
public:
    CanvasBatcher(DrawList& list, const Mat4& canvasToWorld) : m_List(list), m_CanvasToWorld(canvasToWorld) {}

    void Add(Graphic& graphic, const Placement& placement);
    void Add(Renderer& renderer, const Placement& placement);
    /// Hands over what has been gathered.
    void Flush();

private:
    struct Batch {
        const Material* material;
        const Texture* texture;
        std::vector<DrawVertex> vertices;
        std::vector<Rect> areas;
    };

    Batch& BatchFor(const Material& material, const Texture* texture, const Rect& area);

    DrawList& m_List;
    Mat4 m_CanvasToWorld;
    std::vector<Batch> m_Batches;
    FlatMesh m_Placed;
};

}  // namespace torvane
