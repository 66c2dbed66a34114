#pragma once

#include <unordered_map>

#include "engine/render/gl/GpuGeometry.h"
#include "engine/render/gl/Surface.h"

namespace torvane {

/// The GPU's copies of meshes and textures, made when first drawn and dropped when no longer wanted: a picture that
/// no drawing has used for a while gives its copy back, and is handed over again if it is drawn again.
class GpuCache {
public:
    const GpuGeometry& GeometryOf(const Mesh& mesh);
    /// The most pixels of the surface that a unit of the picture's size is drawn over, or zero where that is unknown.
    /// A picture that can only be drawn smaller than it is leaves behind the levels that could never be sampled.
    void Bind(const Texture& texture, float pixelsPerUnit = 0);
    /// Held by all the textures handed over so far.
    int64_t PictureBytes() const;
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
        /// The largest levels of a mipmap that were left out, since no drawing so far could have sampled them.
        int levelsLeftOut = 0;
        int64_t bytes = 0;
        GlTexture name;
        std::optional<Surface> surface;
        int idleDrawings = 0;
    };

    TextureCopy& CopyOf(const Texture& texture);

    std::unordered_map<uint64_t, MeshCopy> m_Meshes;  // by version
    std::unordered_map<const Texture*, TextureCopy> m_Textures;
};

}  // namespace torvane
