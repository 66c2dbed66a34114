/*
 * A surface draws into one of three framebuffers: the window's, the one around its picture
 * texture, or a multisampled one. A multisampled drawing reaches the picture only when EndDrawing
 * resolves it, so Read and CopyToWindow, which take the picture's framebuffer, show it only after
 * that.
 */
#include "engine/render/gl/Surface.h"

namespace torvane {
namespace {

/// Every OpenGL ES 3 device has this many.
constexpr int kSamples = 4;

void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

Surface::Surface(Vec2i size, bool antiAliased) : m_Size(size), m_AntiAliased(antiAliased) {
    glBindTexture(GL_TEXTURE_2D, m_Picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetGlSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, m_PictureFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Picture, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, DrawnFramebuffer());
    if (antiAliased) Attach(m_Samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
    // A framebuffer is complete only if its attachments agree on the number of samples, so depth
    // takes 4 beside multisampled colour and 0, which is plain storage, beside the texture.
    Attach(m_Depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, antiAliased ? kSamples : 0);
}

Surface::Surface(Vec2i size, TheWindow) : m_Size(size), m_AntiAliased(false), m_IsWindow(true) {}

GLuint Surface::DrawnFramebuffer() const {
    if (m_AntiAliased) return m_SampleFramebuffer;
    return PictureFramebuffer();
}

void Surface::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, DrawnFramebuffer());
    glViewport(0, 0, m_Size.x, m_Size.y);
}

void Surface::EndDrawing() const {
    // The scissor test also clips blits and clears, so a rectangle left on by drawing would cut
    // the resolve below.
    glDisable(GL_SCISSOR_TEST);
    if (!m_AntiAliased) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_SampleFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_PictureFramebuffer);
    // OpenGL ES resolves samples only between equal rectangles of the same colour format, which is
    // why m_Samples and m_Picture are both GL_RGBA8.
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Pixels Surface::Read() const {
    Pixels pixels(m_Size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, PictureFramebuffer());
    glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.colors.data());
    // OpenGL hands over the bottom row first.
    pixels.FlipRows();
    for (Color32& color : pixels.colors) color.a = UINT8_MAX;
    return pixels;
}

void Surface::CopyToWindow(Vec2i corner, Vec2i size) const {
    if (m_IsWindow) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_PictureFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Copied at its own size, each pixel lands on one pixel and needs no filter; an 800 x 600
    // picture shown at 1200 x 900 is blended.
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, size == m_Size ? GL_NEAREST : GL_LINEAR);
}

}  // namespace torvane
