#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Insets.h"
#include "engine/ui/graphics/ClipRegion.h"

namespace torvane {

/// The triangles of something on a canvas, three vertices each.
struct FlatMesh {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    std::vector<Vertex> vertices;

    /// The corners go round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// `uv.min` shows at `rect.min`.
    void AddRect(const Rect& rect, const Rect& uv, Color color);
    /// Nine pieces, of which the corners keep their size. Where they would overlap they shrink instead.
    void AddSlices(const Rect& rect, Insets corners, const Rect& outerUv, const Rect& innerUv, Color color,
                   bool withCenter = true);
    void Append(const FlatMesh& other);

    /// Cuts away what lies outside the region.
    void Clip(const ClipRegion& region);
    Rect Extent() const;
};

}  // namespace torvane
