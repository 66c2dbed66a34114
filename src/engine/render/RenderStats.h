#pragma once

namespace torvane {

/// What one picture took.
struct RenderStats {
    /// Those of the shadow map included.
    int drawCalls = 0;
    int triangles = 0;
    /// Drawn into the shadow map, and not counted above.
    int shadowTriangles = 0;
};

}  // namespace torvane
