/*
 * Keeps two jobs apart: once a frame, in the Draw phase, it marks which renderers the cameras can
 * see, and on request it paints the screen or one camera through a Painter made at the first
 * request. Each drawing or capture replaces the statistics, while the visibility pass leaves its
 * list in Renderer for AllInView to hand out.
 */
#include "engine/render/RenderSystem.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererTree.h"
#include "engine/render/gl/Painter.h"

namespace torvane {

RenderSystem::RenderSystem(std::function<void()> openContext) : m_OpenContext(std::move(openContext)) {
    s_Current = this;
}

RenderSystem::~RenderSystem() {
    s_Current = nullptr;
    Lighting::Current() = {};
    RenderQuality::Current() = {};
}

void RenderSystem::DrawToWindow() {
    // Drawn at the window's own size, the picture needs no stretching, bars or copy.
    const bool fillsWindow = Screen::RenderSize() == Screen::WindowSize();
    GetPainter()
        .PaintScreen(Screen::RenderSize(), Painter::Finish::Live, fillsWindow)
        .CopyToWindow(Screen::Offset(), Screen::Size());
    m_Stats = m_Painter->TakeStats();
}

Pixels RenderSystem::CaptureScreen(int enlargement) {
    // Whole-number division gives the limit: for a screen of 1280 x 720 and a largest size of 4096
    // it is 3, so asking for 5 gives 3840 x 2160.
    const int mostThatFits = GetPainter().LargestSize() / std::max(Screen::Width(), Screen::Height());
    const Vec2i size = Screen::Size() * Clamp(enlargement, 1, mostThatFits);
    Pixels pixels = m_Painter->PaintScreen(size, Painter::Finish::Still).Read();
    m_Stats = m_Painter->TakeStats();
    return pixels;
}

Pixels RenderSystem::CaptureCamera(const Camera& camera) {
    Pixels pixels = GetPainter().PaintOneCamera(camera).Read();
    m_Stats = m_Painter->TakeStats();
    return pixels;
}

void RenderSystem::UpdateVisibility() {
    // Those on a canvas start as visible, which keeps them off the list below; the others start
    // hidden, and the first camera to find one flips it and lists it.
    for (Renderer* renderer : Renderer::AllLive()) renderer->m_Visible = renderer->IsOnCanvas();
    // What a camera finds is on no canvas, and is listed once however many cameras find it.
    std::vector<Renderer*>& inView = Renderer::s_InView;
    inView.clear();
    for (const Camera* camera : Camera::AllLive()) {
        m_Found.clear();
        RendererTree::FindInViewOf(*camera, m_Found);
        for (Renderer* renderer : m_Found) {
            if (!std::exchange(renderer->m_Visible, true)) inView.push_back(renderer);
        }
    }
    // Until the count of changes moves past this, AllInView returns the list as it is.
    Renderer::s_InViewAtChange = Renderer::ChangesSoFar();
}

Painter& RenderSystem::GetPainter() {
    if (!m_Painter) {
        if (m_OpenContext) m_OpenContext();
        m_Painter = std::make_unique<Painter>();
    }
    return *m_Painter;
}

}  // namespace torvane
