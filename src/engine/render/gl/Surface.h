#pragma once

#include "engine/render/Pixels.h"
#include "engine/render/gl/GlName.h"

namespace torvane {

/// Colour and depth to draw into, away from the window or as the window itself.
class Surface {
public:
    struct TheWindow {};

    Surface(Vec2i size, bool antiAliased);
    /// The window's own colour and depth, drawn into straight, which need no storage here and no copy at the end.
    Surface(Vec2i size, TheWindow);

    Vec2i Size() const { return m_Size; }
    bool IsAntiAliased() const { return m_AntiAliased; }

    void BeginDrawing() const;
    /// Must come between drawing and any use of the picture.
    void EndDrawing() const;

    GLuint PictureTexture() const { return m_Picture; }
    /// Opaque throughout.
    Pixels Read() const;
    /// Stretches the picture over part of the window, and blacks out the rest.
    void CopyToWindow(Vec2i corner, Vec2i size) const;

private:
    GLuint DrawnFramebuffer() const;
    GLuint PictureFramebuffer() const { return m_IsWindow ? 0 : m_PictureFramebuffer; }

    Vec2i m_Size;
    bool m_AntiAliased;
    bool m_IsWindow = false;
    GlTexture m_Picture;
    GlRenderbuffer m_Samples;
    GlRenderbuffer m_Depth;
    GlFramebuffer m_PictureFramebuffer;
    GlFramebuffer m_SampleFramebuffer;
};

}  // namespace torvane
