// Builds the shader programs for the GL driver of the machine that builds the game, so that the game can load them
// instead of compiling: compiling the first one loads a compiler that holds megabytes until the game ends.
#include <CLI/CLI.hpp>

#include <set>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/StartupError.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/Passes.h"

int main(int argc, char** argv) {
    using namespace torvane;
    namespace fs = std::filesystem;

    fs::path output;
    CLI::App app("Builds Torvane's shader programs for this machine's GL driver.");
    app.add_option("--output", output, "Where the data goes")->required();
    CLI11_PARSE(app, argc, argv);
    Log::SetConsoleLevel(LogLevel::Error);

    const fs::path folder = output / Program::kResourceKind;
    const auto without = [&](std::string_view why) {
        fmt::print("No shader programs are built ahead ({}): the game will compile them as it starts.\n", why);
        fs::remove_all(folder);
        return 0;
    };
    std::optional<Window> window;
    try {
        window.emplace(Window::Mode::Offscreen, Vec2i(16));
    } catch (const StartupError& error) {
        return without(error.what());
    }
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats == 0) return without("the driver keeps no binaries of programs");

    std::set<fs::path> wanted;
    int built = 0;
    for (const auto& [source, features] : Passes::EveryProgram()) {
        const ProgramSource stages(source, features);
        const fs::path file = folder / (Program::BinaryName(stages) + ".bin");
        wanted.insert(file);
        // A file of an older build, or one that has been copied over, is made again.
        const std::optional<BuiltProgram> kept = BuiltProgram::Unpack(Files::Read(file).value_or(""));
        if (kept && !kept->Mismatch(stages)) continue;

        // No content folder is searched here, so this compiles it.
        const std::optional<BuiltProgram> binary = Program(source, features).Built();
        if (!binary) {
            fmt::print(stderr, "error: a shader program does not build\n");
            return 1;
        }
        if (const std::error_code error = Files::Write(file, binary->Pack(), Files::Durability::SurviveCrash)) {
            fmt::print(stderr, "error: {}: {}\n", file.string(), error.message());
            return 1;
        }
        ++built;
    }

    // Those of another driver, or of shaders that have changed since.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!wanted.contains(entry.path())) fs::remove(entry.path());
    }
    if (built > 0) fmt::print("Built {} shader programs; {} were up to date.\n", built, wanted.size() - built);
    return 0;
}
