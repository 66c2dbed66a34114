#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace torvane {

/// What the bot is told about one level. The file's form is under "Levels" in docs/content.md.
struct ClimbRoute {
    struct Step {
        enum class Kind { Go, Take, Wait, Tap, Drop };

        Kind kind = Kind::Go;
        Vec2 point{0};
        float amount = 0;  // how near to go, which pickup to take (from 1), or how many seconds
    };

    struct Circle {
        Vec2 center{0};
        float radius = 0;
    };

    /// Throws PlaytestError at a line that it does not understand.
    static ClimbRoute Parse(std::string_view text);
    /// From tests/play/routes. A level without a file has an empty route.
    static ClimbRoute Load(std::string_view levelId);
    /// The levels that have a file there, in order.
    static std::vector<std::string> Levels();

    std::vector<Step> steps;
    std::vector<Circle> avoided;
};

}  // namespace torvane
