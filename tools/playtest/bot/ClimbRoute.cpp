/*
 * Turns the text of a route into steps, kept in the order of their lines, and circles to avoid,
 * which hold for the whole climb wherever they are written.
 */
#include "playtest/bot/ClimbRoute.h"

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "playtest/Command.h"

namespace torvane {
namespace {

constexpr float kUsualNearness = 6;

void AddLine(ClimbRoute& route, std::string_view line) {
    using enum ClimbRoute::Step::Kind;
    // A '#' starts a comment; without one, find gives npos and the whole line is kept. A line left
    // with no words is skipped.
    const std::vector<std::string> words = Arguments::SplitWords(line.substr(0, line.find('#')));
    if (words.empty()) return;

    const Arguments args(std::span(words).subspan(1));
    // The count must match exactly, so a known verb with too few or too many arguments ends in the
    // error below.
    const auto is = [&](std::string_view verb, size_t count) { return words[0] == verb && words.size() == count + 1; };
    if (is("go", 2) || is("go", 3)) {
        // The third argument is the nearness: "go 10 40" uses 6, and "go 10 40 3" uses 3.
        route.steps.push_back({Go, args.Point(0), args.Has(2) ? args.Number(2) : kUsualNearness});
    } else if (is("take", 1)) {
        route.steps.push_back({.kind = Take, .amount = args.Number(0)});
    } else if (is("tap", 2)) {
        route.steps.push_back({.kind = Tap, .point = args.Point(0)});
    } else if (is("wait", 1)) {
        route.steps.push_back({.kind = Wait, .amount = args.Number(0)});
    } else if (is("drop", 0)) {
        route.steps.push_back({.kind = Drop});
    } else if (is("avoid", 3)) {
        route.avoided.push_back({args.Point(0), args.Number(2)});
    } else {
        throw PlaytestError("a route cannot say \"{}\"", line);
    }
}

}  // namespace

ClimbRoute ClimbRoute::Parse(std::string_view text) {
    ClimbRoute route;
    for (const std::string& line : Split(text, '\n')) AddLine(route, line);
    return route;
}

ClimbRoute ClimbRoute::Load(std::string_view levelId) {
    return Parse(Files::Read(fmt::format("{}/{}.route", ROUTES_FOLDER, levelId)).value_or(""));
}

std::vector<std::string> ClimbRoute::Levels() {
    std::vector<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator(ROUTES_FOLDER)) {
        if (entry.path().extension() == ".route") levels.push_back(entry.path().stem().string());
    }
    // The directory iterator promises no order.
    std::ranges::sort(levels);
    return levels;
}

}  // namespace torvane
