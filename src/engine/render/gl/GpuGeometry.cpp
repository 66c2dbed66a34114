/*
 * Records once how a DrawVertex is laid out, so that uploading and drawing need only bind the
 * layout again.
 */
#include "engine/render/gl/GpuGeometry.h"

namespace torvane {
namespace {

struct Attribute {
    int count;
    GLenum type;
    size_t offset;
};

/// In the order of their locations in the shaders.
constexpr Attribute kAttributes[]{
    {3, GL_FLOAT, offsetof(DrawVertex, position)},
    {2, GL_FLOAT, offsetof(DrawVertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color)},
    {3, GL_FLOAT, offsetof(DrawVertex, normal)},
};

}  // namespace

GpuGeometry::GpuGeometry() {
    // Bound first, because the index buffer's binding is kept in whichever vertex array is bound.
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    for (GLuint location = 0; const auto& [count, type, offset] : kAttributes) {
        glEnableVertexAttribArray(location);
        // Bytes are normalized, so a colour channel of 255 reaches the shader as 1.0; floats pass
        // unchanged.
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(DrawVertex),
                              reinterpret_cast<const void*>(offset));
    }
}

void GpuGeometry::Upload(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices, GLenum usage) {
    // This also brings back the index buffer, which is why only the vertex buffer is bound below.
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
}

void GpuGeometry::Draw(uint32_t firstIndex, uint32_t indexCount) const {
    glBindVertexArray(m_Layout);
    // GL wants an offset in bytes: a first index of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

}  // namespace torvane
