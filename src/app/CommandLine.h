// The options that the game and the playtest driver have in common.
#pragma once

#include <CLI/CLI.hpp>

#include "engine/Engine.h"

namespace torvane {

inline Vec2i ParseScreenSize(const std::string& text) {
    constexpr int kShortestSide = 64;
    constexpr int kLongestSide = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is no number becomes 0, which the range check below turns down. Text without an
    // x, such as "540", has the same piece as front and back and would pass as 540x540, hence the
    // count of sides.
    const Vec2i size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    // Clamping leaves the size as it was only if both sides lie within 64 to 8192.
    if (sides.size() != 2 || glm::clamp(size, kShortestSide, kLongestSide) != size)
        throw CLI::ValidationError("--size", "give a width and a height in pixels, such as 540x960");
    return size;
}

inline PlatformKind ParsePlatform(const std::string& text) {
    for (const PlatformKind platform : EnumValues<PlatformKind>()) {
        // Only the enum's name is lowered, so "android" matches and "Android" does not.
        if (ToLower(EnumName(platform)) == text) return platform;
    }
    throw CLI::ValidationError("--platform", "choose android, ios or editor");
}

// Parsing writes straight into the caller's options, which must therefore outlive the command's
// parsing. An option that is not given leaves its default alone.
inline void AddEngineOptions(CLI::App& command, EngineOptions& options) {
    command.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("{} (try --help)\n", error.what()); });
    command.add_option("--data-dir", options.dataFolder, "The folder for the saved game and the settings")
        ->type_name("DIR")
        // An empty name would quietly stand for the usual folder.
        ->check([](const std::string& folder) { return folder.empty() ? "give the name of a folder" : ""; });
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.screenSize = ParseScreenSize(text); },
            "The screen's size in pixels, such as 540x960")
        ->type_name("WxH");
    // ParsePlatform throws one of the library's own errors, so a wrong name ends in the failure
    // message above, like any other mistake on the command line.
    command
        .add_option_function<std::string>(
            "--platform", [&](const std::string& text) { options.platform = ParsePlatform(text); },
            "Whose rules to play by: android (the default), ios or editor")
        ->type_name("NAME");
}

}  // namespace torvane
