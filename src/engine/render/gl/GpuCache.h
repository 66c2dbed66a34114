#pragma once

#include <unordered_map>

#include "engine/render/gl/GpuGeometry.h"
#include "engine/render/gl/Surface.h"

namespace torvane {

/// How one drawing lays a picture on the surface, which tells the levels of its mipmap that the drawing may sample.
struct PictureDrawing {
    /// The most pixels of the surface that a unit of the picture's size is drawn over, since none of a canvas's own
    /// graphics is drawn larger than its picture; zero where that is unknown, as it is in the world, and then every
    /// level may be sampled.
    float pixelsPerUnit = 0;
    /// The drawing's triangles in world space, which tell how small it is drawn.
    std::span<const DrawVertex> vertices;
    std::span<const uint32_t> indices;
    Mat4 worldToClip{1};
    Vec2 surfaceSize{0};
    /// By which the texture's coordinates are multiplied before sampling.
    Vec2 uvScale{1};
};

/// The GPU's copies of meshes and textures, made when first drawn and dropped when no longer wanted: a picture that
/// no drawing has used for a while gives its copy back, and is handed over again if it is drawn again.
class GpuCache {
public:
    const GpuGeometry& GeometryOf(const Mesh& mesh);
    /// A copy holds only the levels of a mipmap that the drawings so far could have sampled: none larger than a
    /// canvas's graphics can show and none smaller than the smallest that they were drawn. It is handed over again
    /// with more of them before a drawing that may sample one that it lacks.
    void Bind(const Texture& texture, const PictureDrawing& drawing = {});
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
        /// The levels of a mipmap that it holds, counted from the picture's full size; none before the first time.
        int firstLevel = 0;
        int lastLevel = -1;
        int64_t bytes = 0;
        /// Made anew whenever the levels or their sizes change, since its storage is fixed once made.
        std::optional<GlTexture> name{std::in_place};
        std::optional<Surface> surface;
        int idleDrawings = 0;
    };

    TextureCopy& CopyOf(const Texture& texture);

    std::unordered_map<uint64_t, MeshCopy> m_Meshes;  // by version
    std::unordered_map<const Texture*, TextureCopy> m_Textures;
};

}  // namespace torvane
