#include "engine/render/gl/ShadowMap.h"

namespace torvane {
namespace {

// Casters are pushed away from the sun by this much, so that a surface does not shade itself.
constexpr float kSlopeBias = 1.5f;
constexpr float kConstantBias = 4;

}  // namespace

ShadowMap::ShadowMap(int size) : m_Size(size) {
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, m_Depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetGlSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);

    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_Depth, 0);
}

void ShadowMap::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Size, m_Size);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    // An empty rim leaves whatever lies beyond the map in the light.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, m_Size - 2, m_Size - 2);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // Rock has no back, so either side of a triangle must cast.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kConstantBias);
}

void ShadowMap::EndDrawing() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace torvane
