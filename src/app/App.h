#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Engine.h"

namespace torvane {

class StandIn;

/// One launch of the game: the engine, the publisher's stand-in and the game, put together.
class App {
public:
    /// Opens the first scene; no frame has run yet. Throws StartupError.
    App(const EngineOptions& options, uint64_t seed);
    /// Ends as a phone ends an app: the pause hooks run, then the quit hooks.
    ~App();

    /// Beside the program in a build tree, or under share/ in an installed one.
    static std::optional<std::filesystem::path> FindContent();

    Engine& GetEngine() { return m_Engine; }
    StandIn& Publisher() { return *m_Publisher; }

private:
    /// The baked content, open for as long as this lives.
    struct Content {
        Content();
        ~Content();
    };

    Content m_Content;
    Engine m_Engine;
    std::unique_ptr<StandIn> m_Publisher;
};

}  // namespace torvane
