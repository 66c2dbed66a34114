#pragma once

#include <cstdint>

namespace torvane {

/// What one picture took.
struct RenderStats {
    /// Those of the shadow map included.
    int drawCalls = 0;
    int triangles = 0;
    /// Drawn into the shadow map, and not counted above.
    int shadowTriangles = 0;
    /// What the GPU held for textures by the end of it, their smaller levels included.
    int64_t pictureBytes = 0;
    /// Shader programs compiled from source for it, for want of a binary built for this driver.
    int programsCompiled = 0;
};

}  // namespace torvane
