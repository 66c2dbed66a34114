#pragma once

#include "engine/ui/graphics/FlatMesh.h"

namespace torvane {

/// A smooth-edged shape that is drawn as nine slices of one corner in the atlas. Lengths are canvas units.
struct RoundedRect {
    Rect rect;
    float radius = 0;
    /// With a thickness only the rim is drawn, inside the rectangle.
    float rim = 0;
    /// How far the edge fades to either side.
    float blur = 0;

    /// Shaded from the first colour at the top to the second at the bottom.
    void AddTo(FlatMesh& mesh, float pixelsPerUnit, Color top, Color bottom) const;
    void AddTo(FlatMesh& mesh, float pixelsPerUnit, Color color) const { AddTo(mesh, pixelsPerUnit, color, color); }
};

}  // namespace torvane
