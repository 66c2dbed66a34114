#pragma once

#include <cstdint>

#include "engine/Engine.h"

namespace torvane {

/// One launch of the game: the engine, the publisher's stand-in and the game, put together.
class App {
public:
    /// Opens the first scene; no frame has run yet. Throws StartupError.
    App(const EngineOptions& options, uint64_t seed);
    /// Ends as a phone ends an app: the pause hooks run, then the quit hooks.
    ~App();

    Engine& GetEngine() { return m_Engine; }

private:
    /// The baked content, open for as long as this lives.
    struct Content {
        Content();
        ~Content();
    };

    Content m_Content;
    Engine m_Engine;
};

}  // namespace torvane
