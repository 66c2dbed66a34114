#pragma once

#include "engine/render/Pixels.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/Frame.h"

namespace torvane {

class Camera;
class Painter;
class Renderer;

/// Works out in every frame which renderers are in view, and draws only when asked to.
/// It touches no GL until it first draws, and must be destroyed before the context is.
class RenderSystem {
public:
    /// The function is called once, before the first drawing, and must leave an OpenGL ES 3 context current.
    explicit RenderSystem(std::function<void()> openContext = {});
    ~RenderSystem();

    /// Null while there is none.
    static RenderSystem* Current() { return s_Current; }

    /// Draws the screen at its render size, then stretches it over its part of the window, with black around it.
    void DrawToWindow();
    /// Draws the screen as it is now, anti-aliased, and a whole number of times its size.
    Pixels CaptureScreen(int enlargement = 1);
    /// Draws one camera, live or not, with its canvases: into its target texture, or else at the screen's size.
    Pixels CaptureCamera(const Camera& camera);

    /// Of the last drawing or capture.
    const RenderStats& Stats() const { return m_Stats; }

private:
    void UpdateVisibility();
    Painter& GetPainter();

    static inline RenderSystem* s_Current = nullptr;

    std::function<void()> m_OpenContext;
    std::unique_ptr<Painter> m_Painter;
    RenderStats m_Stats;
    /// What one camera found in view, kept between frames for its room.
    std::vector<Renderer*> m_Found;
    FrameSystem m_VisibilitySystem{FramePhase::Draw, [this] { UpdateVisibility(); }};
};

}  // namespace torvane
