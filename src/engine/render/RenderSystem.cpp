#include "engine/render/RenderSystem.h"

#include "engine/platform/Screen.h"

namespace torvane {

// TODO: the drawing itself.
class Painter {};

RenderSystem::RenderSystem(std::function<void()> openContext) : m_OpenContext(std::move(openContext)) {
    s_Current = this;
}

RenderSystem::~RenderSystem() {
    s_Current = nullptr;
}

void RenderSystem::DrawToWindow() {}

Pixels RenderSystem::CaptureScreen(int enlargement) {
    return Pixels(Screen::Size() * enlargement);
}

Pixels RenderSystem::CaptureCamera(const Camera&) {
    return {};
}

void RenderSystem::UpdateVisibility() {}

}  // namespace torvane
