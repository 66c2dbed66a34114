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

/// Beside the program in a build tree, or under share/ in an installed one.
fs::path FindBakedContent() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& folder : {programFolder / "data", programFolder.parent_path() / "share/torvane"}) {
        if (std::error_code ignored; fs::exists(folder / "manifest.json", ignored)) return folder;
    }
    throw StartupError(
        fmt::format("The game's data is missing from {}: run ./play to build it.", (programFolder / "data").string()));
}

}  // namespace

App::Content::Content() {
    Resources::AddFolder(FindBakedContent());
}
App::Content::~Content() {
    Resources::RemoveAllFolders();
}

App::App(const EngineOptions& options, uint64_t seed) : m_Engine(options), m_Publisher(std::make_unique<StandIn>()) {
    Random() = RandomStream(seed);
    LaunchGame();
}

App::~App() {
    Application::SetPaused(true);
    Frame::NotifyAppQuit();
}

}  // namespace torvane
