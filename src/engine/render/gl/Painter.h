#pragma once

#include "engine/render/ShadowFit.h"
#include "engine/render/gl/PassPainter.h"
#include "engine/render/gl/ShadowMap.h"

namespace torvane {

/// Paints cameras and canvases with the GL context that is current when it is made.
class Painter {
public:
    enum class Finish {
        /// As fine as this GPU can keep up with.
        Live,
        /// Anti-aliased, whatever it costs.
        Still,
    };

    Painter();

    /// The surface that these give holds the picture until the next painting. A live picture that fills the window
    /// is painted straight into it, where the GPU's own finish allows.
    const Surface& PaintScreen(Vec2i size, Finish finish, bool fillsWindow = false);
    const Surface& PaintOneCamera(const Camera& camera);
    /// Ends a picture.
    RenderStats TakeStats();

    /// The longest side that a surface may have.
    int LargestSize() const { return m_LargestSize; }

private:
    void Prepare(Finish finish);
    int ShadowSize() const;
    const ShadowMap& Shadows();
    const Surface& ScreenSurface(Vec2i size);
    const Surface& WindowSurface(Vec2i size);
    void PaintAlone(const Camera& camera, const Surface& surface);
    void PaintCamera(const Camera& camera, const Surface& surface);
    void PaintScene(const Camera& camera, const Surface& surface);
    std::optional<ShadowFit> PaintShadows(const Camera& camera, std::span<Renderer* const> inView);
    /// Those of one camera, or with none the overlays.
    void PaintCanvases(const Camera* camera, const Surface& surface);

    PassPainter m_Passes;
    Batcher m_Batcher;
    std::optional<Surface> m_Screen;
    std::optional<Surface> m_Window;
    std::optional<ShadowMap> m_ShadowMap;
    bool m_IsSoftware = false;
    bool m_Fine = false;
    GLint m_LargestSize = 0;
};

}  // namespace torvane
