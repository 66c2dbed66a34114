#include "engine/Engine.h"

#include <malloc.h>

#include <thread>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Picker.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

namespace torvane {
namespace {

/// Blocks this large come from the system and go back to it when freed. Otherwise the allocator raises that bound to
/// the largest block freed so far, and the pictures decoded at start-up leave behind room that stays resident.
constexpr int kLargestHeapBlock = 256 * 1024;

std::unique_ptr<Window> OpenWindow(const EngineOptions& options) {
    return options.windowed ? std::make_unique<Window>(Window::Mode::Desktop, options.screenSize) : nullptr;
}

}  // namespace

/// Systems that share a phase of the frame run in the order they stand here.
struct Engine::Systems {
    const EngineOptions options;
    std::unique_ptr<Window> window = OpenWindow(options);
    PlatformSystem platform{options.dataFolder, options.platform,
                            window ? window->Size() : options.screenSize.value_or(Screen::kDefaultSize),
                            options.windowed};

    // Screen controls, which see the pointer before the world does
    UISystem ui;

    // Physics
    PhysicsSystem physics;
    Picker picker;

    // Animation
    AnimationSystem animation;

    // Particles
    FrameSystem particles{FramePhase::Settle, ParticleSystem::AdvanceAll};

    // Sound
    AudioSystem audio{options.windowed};

    // Drawing
    RenderSystem render{[this] {
        if (!window) window = std::make_unique<Window>(Window::Mode::Offscreen, Screen::Size());
    }};
    FrameSystem windowDrawing{FramePhase::Draw, [this] {
                                  if (options.windowed) render.DrawToWindow();
                              }};
};

Engine::Engine(const EngineOptions& options)
    : m_Systems([&] {
          mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
          return std::make_unique<Systems>(options);
      }()) {}

Engine::~Engine() {
    Frame::Reset();
}

void Engine::RunUntilQuit() {
    Window& window = *m_Systems->window;
    FramePacer pacer;
    while (!Application::IsQuitting()) {
        const FramePacer::Slot slot = pacer.Next(std::chrono::steady_clock::now(), Screen::TargetFrameRate());
        std::this_thread::sleep_until(slot.start);

        const bool exposed = window.PollEvents();
        m_Systems->audio.SetSuspended(Application::IsPaused());
        if (!Application::IsPaused()) {
            Frame::Run(slot.seconds);
            window.Present();
            // Only now, with the first picture on the screen.
            m_Systems->audio.OpenSpeakers();
        } else if (exposed) {
            FrameSystem::RunAll(FramePhase::Draw);
            window.Present();
        }
    }
}

}  // namespace torvane
