/*
 * Keeps a vertex array with the two buffers that it reads, so that one upload can serve many draws
 * of index ranges.
 */
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlName.h"

namespace torvane {

/// Vertices and indices on the GPU.
class GpuGeometry {
public:
    GpuGeometry();

    void Upload(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices, GLenum usage);
    void Draw(uint32_t firstIndex, uint32_t indexCount) const;

private:
    GlVertexArray m_Layout;
    GlBuffer m_Vertices;
    GlBuffer m_Indices;
};

}  // namespace torvane
