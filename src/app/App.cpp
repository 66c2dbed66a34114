/*
 * Puts one launch together and takes it down again. The content member comes first in the class,
 * so the folder is open before the engine is built and closes after the engine is gone. Missing
 * content therefore throws before there is any engine.
 */
#include "app/App.h"

#include "engine/base/Random.h"
#include "engine/platform/StartupError.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Resources.h"
#include "game/Game.h"
#include "publisher/StandIn.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;

// Follows the link to the running program, so the working directory does not matter.
fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

App::Content::Content() {
    const std::optional<fs::path> folder = FindContent();
    if (!folder) {
        throw StartupError(fmt::format("The game's data is missing from {}: run ./play to build it.",
                                       (ProgramFolder() / "data").string()));
    }
    Resources::AddFolder(*folder);
}
App::Content::~Content() {
    Resources::RemoveAllFolders();
}

std::optional<fs::path> App::FindContent() {
    for (const fs::path& folder : {ProgramFolder() / "data", ProgramFolder().parent_path() / "share/torvane"}) {
        // With an error code, a folder that cannot be looked into counts as absent instead of
        // throwing.
        if (std::error_code ignored; fs::exists(folder / "manifest.json", ignored)) return folder;
    }
    return std::nullopt;
}

App::App(const EngineOptions& options, uint64_t seed) : m_Engine(options), m_Publisher(std::make_unique<StandIn>()) {
    // Seeded before the launch, so that whatever the game draws while starting comes from this
    // seed too.
    Random() = RandomStream(seed);
    LaunchGame();
}

App::~App() {
    // The members outlive this body, so the hooks still have the engine and the publisher.
    Application::SetPaused(true);
    Frame::NotifyAppQuit();
}

}  // namespace torvane
