/*
 * Reads commands from standard input, runs them on a single game and answers each with JSON before
 * reading the next. The game starts after the options are parsed and lives until the input ends,
 * so a command acts on whatever state the earlier ones left.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "engine/base/Json.h"
#include "engine/platform/StartupError.h"
#include "playtest/Command.h"

namespace torvane {
namespace {

/// False if any command failed.
bool AnswerEveryLine(const PlaytestOptions& options) {
    Playtest game(options);
    bool allWell = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (Trim(line).empty()) continue;
        const Value answer = Execute(game, line);
        // A failed command is remembered for the exit status, but the following ones still run.
        allWell &= answer["ok"].AsBool();
        // Flushed each time, since whoever sends the commands may wait for this answer before
        // sending another.
        std::cout << ToJson(answer) << '\n' << std::flush;
    }
    return allWell;
}

DateTime ParseNow(const std::string& text) {
    if (const std::optional<DateTime> now = DateTime::Parse(text)) return *now;
    throw CLI::ValidationError("--now", "give a date and a time, such as 2027-01-15T10:00:00");
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
    using namespace torvane;
    PlaytestOptions options;
    CLI::App command("Plays Torvane without a window: one command a line in, one line of JSON out.",
                     "torvane-playtest");
    AddEngineOptions(command, options.engine);
    // Must follow AddEngineOptions, because get_option throws for an option that is not yet there.
    command.get_option("--data-dir")->required();
    command.add_option("--seed", options.seed, "The seed of the game's random numbers");
    command.add_option_function<std::string>(
        "--now", [&](const std::string& text) { options.now = ParseNow(text); }, "The local date and time at launch");
    command.footer("Commands, one a line on standard input:\n  " + Join(Help(), "\n  "));
    CLI11_PARSE(command, argc, argv);

    try {
        return AnswerEveryLine(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const StartupError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
