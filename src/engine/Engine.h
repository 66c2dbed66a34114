#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/platform/Application.h"

namespace torvane {

struct EngineOptions {
    std::filesystem::path dataFolder;
    PlatformKind platform = PlatformKind::Android;
    /// Left out, a window is as tall as fits and a headless screen has the default size.
    std::optional<Vec2i> screenSize;
    /// A headless engine needs no display or sound card, and draws only when a picture is asked for.
    bool windowed = false;
};

/// Owns the engine's systems. While it lives, Frame::Run runs them all.
class Engine {
public:
    /// Throws StartupError.
    explicit Engine(const EngineOptions& options);
    /// Takes the world down first, so components can count on the systems to their end.
    ~Engine();

    /// Runs frames at the target rate. For a windowed engine only.
    void RunUntilQuit();

private:
    struct Systems;

    std::unique_ptr<Systems> m_Systems;
};

}  // namespace torvane
