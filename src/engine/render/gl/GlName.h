/*
 * Ties each GL object's life to that of a C++ object, and sets switches and sampling on whatever
 * is bound.
 */
#pragma once

#include <GLES3/gl3.h>

namespace torvane {

/// Owns one GL object.
template <auto Generate, auto Delete>
class GlName {
public:
    // A GL context must be current here and again at destruction.
    GlName() { Generate(1, &m_Name); }
    ~GlName() { Delete(1, &m_Name); }
    // A copy would delete the same name twice. With no move either, a holder remakes one in place,
    // as an optional does with emplace.
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetGlSwitch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// For the bound texture.
inline void SetGlSampling(GLenum minFilter, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    // Magnifying has no mipmap modes, so only the other filter is a parameter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace torvane
