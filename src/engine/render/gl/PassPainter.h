#pragma once

#include <set>

#include "engine/render/Batcher.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/GpuCache.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Shaders.h"

namespace torvane {

/// One run of draws that share a view and a light.
struct Pass {
    PassUniforms uniforms;
    /// Those of Shadowed, Fogged, Graded and Vignette that its draws may use.
    ShaderFeatures features;
    /// The surface's pixels to one pixel of a clip rectangle.
    Vec2 clipScale{1};
    /// On a canvas laid flat over the screen: the surface's pixels to a unit of the canvas, where none of the
    /// canvas's own graphics is drawn larger than its picture's size. Zero where a picture may come as close as it
    /// likes, as it can in the world.
    float pixelsPerUnit = 0;
};

/// Makes the draw calls of one pass at a time, into whatever is bound.
class PassPainter {
public:
    struct ProgramChoice {
        const char* source;
        ShaderFeatures features;

        auto operator<=>(const ProgramChoice& other) const {
            return std::tuple(source, features.bits) <=> std::tuple(other.source, other.features.bits);
        }
        bool operator==(const ProgramChoice& other) const {
            return source == other.source && features.bits == other.features.bits;
        }
    };

    PassPainter();

    /// Every program that a pass with these switches may ask for, some of them more than once.
    static std::vector<ProgramChoice> ProgramsFor(ShaderFeatures passFeatures);

    void Begin(const Pass& pass);
    void Clear(const std::optional<Color>& color);
    void Draw(const Batcher& batcher);
    void DrawShadows(const Batcher& batcher);
    /// Fills whatever nothing has been drawn over.
    void DrawSky(const SkyLook& sky, const Vec3& eyePosition);

    GpuCache& Cache() { return m_Cache; }
    /// Since they were last taken.
    RenderStats TakeStats() { return std::exchange(m_Stats, {}); }

private:
    Program& Use(const char* source, ShaderFeatures features);
    void TellFallback(const Program& program);
    ShaderFeatures FeaturesOf(const DrawList::Item& item) const;
    PictureDrawing DrawingOf(const Batcher& batcher, const Batcher::Batch& batch) const;
    void SetClip(const std::optional<Rect>& clip) const;
    void SetDepth(const DrawList::Item& item);
    void Issue(const Batcher::Batch& batch, Program& program);

    GpuCache m_Cache;
    std::map<std::pair<const char*, uint32_t>, Program> m_Programs;
    std::set<ProgramFallback> m_ToldFallbacks;
    GpuGeometry m_Stream;
    GlVertexArray m_NoVertices;
    GlBuffer m_Uniforms;
    std::shared_ptr<Texture> m_SkyNoise;
    Pass m_Pass;
    RenderStats m_Stats;
    bool m_DepthWritten = false;
    bool m_DepthCovered = false;  // by a canvas's graphics, which later models must stand in front of
};

}  // namespace torvane
