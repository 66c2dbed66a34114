#pragma once

#include <unordered_map>

#include "engine/render/gl/GpuGeometry.h"
#include "engine/render/gl/Surface.h"

namespace torvane {

/// The GPU's copies of meshes and textures, made when first drawn and dropped when no longer wanted.
class GpuCache {
public:
    const GpuGeometry& GeometryOf(const Mesh& mesh);
    void Bind(const Texture& texture);
    /// For a texture that a camera draws into.
    const Surface& SurfaceOf(const Texture& target, bool antiAliased);

    /// To be called after each drawing.
    void Sweep();

private:
    struct MeshCopy {
        GpuGeometry geometry;
        int idleDrawings = 0;
    };

    struct TextureCopy {
        std::weak_ptr<const Texture> original;
        uint32_t version = 0;
        /// Of what was last handed over; nothing before the first time.
        Vec2i size{0};
        GlTexture name;
        std::optional<Surface> surface;
    };

    TextureCopy& CopyOf(const Texture& texture);

    std::unordered_map<uint64_t, MeshCopy> m_Meshes;  // by version
    std::unordered_map<const Texture*, TextureCopy> m_Textures;
};

}  // namespace torvane
