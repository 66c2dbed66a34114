#include "engine/Engine.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Picker.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/Window.h"

namespace torvane {
namespace {

std::unique_ptr<Window> OpenWindow(const EngineOptions& options) {
    return options.windowed ? std::make_unique<Window>(Window::Mode::Desktop, options.screenSize) : nullptr;
}

}  // namespace

/// Systems that share a phase of the frame run in the order they stand here.
struct Engine::Systems {
    const EngineOptions options;
    std::unique_ptr<Window> window = OpenWindow(options);
    PlatformSystem platform{options.dataFolder, options.platform,
                            window ? window->Size() : options.screenSize.value_or(Screen::kDefaultSize)};

    // Screen controls, which see the pointer before the world does

    // Physics
    PhysicsSystem physics;
    Picker picker;

    // Animation

    // Particles

    // Sound

    // Drawing
};

Engine::Engine(const EngineOptions& options) : m_Systems(std::make_unique<Systems>(options)) {}

Engine::~Engine() {
    Frame::Reset();
}

void Engine::RequireGraphics() {
    if (!m_Systems->window) m_Systems->window = std::make_unique<Window>(Window::Mode::Offscreen, Screen::Size());
}

}  // namespace torvane
