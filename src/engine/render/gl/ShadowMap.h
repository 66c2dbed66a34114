#pragma once

#include "engine/render/gl/GlName.h"

namespace torvane {

/// The depth of the world as the sun sees it. It stays bound to a texture unit of its own.
class ShadowMap {
public:
    static constexpr int kTextureUnit = 1;

    explicit ShadowMap(int size);

    int Size() const { return m_Size; }
    /// Clears it, and sets up for drawing the casters.
    void BeginDrawing() const;
    void EndDrawing() const;

private:
    int m_Size;
    GlTexture m_Depth;
    GlFramebuffer m_Framebuffer;
};

}  // namespace torvane
