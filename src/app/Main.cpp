#include <csignal>
#include <random>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/base/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/StartupError.h"
#include "engine/scene/Resources.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;

fs::path DefaultDataFolder() {
    if (const char* shared = std::getenv("XDG_DATA_HOME"); shared && *shared) return fs::path(shared) / "torvane";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/torvane";
    throw StartupError("There is no home folder to keep the saved game in: choose a folder with --data-dir.");
}

void Play(EngineOptions options) {
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { Application::Quit(); });
    App app(options, std::random_device()());
    app.GetEngine().RunUntilQuit();
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
    using namespace torvane;
    EngineOptions options{.windowed = true};
    CLI::App command("Torvane: swing up the mountain on a grappling rope.", "torvane");
    AddEngineOptions(command, options);
    command.add_flag_callback("--verbose", [] { Log::SetConsoleLevel(LogLevel::Info); }, "Print the whole log");
    command.set_version_flag("--version", std::string(Application::Version()));
    CLI11_PARSE(command, argc, argv);

    try {
        Play(options);
    } catch (const StartupError& error) {
        fmt::print(stderr, "{}\n", error.what());
        // Nothing is left to save, and a box that nobody answers must not outlast a request to end.
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { std::_Exit(EXIT_FAILURE); });
        // For a player who started the game from a menu, who would see nothing else. Where the desktop cannot show
        // its own box, the game draws one with its own font.
        if (const std::optional<std::filesystem::path> content = App::FindContent()) Resources::AddFolder(*content);
        Desktop::Alert("Torvane cannot start", error.what());
        return EXIT_FAILURE;
    }
}
