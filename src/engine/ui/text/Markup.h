// The tags that a text may hold: <color=#RRGGBB> or <color=red>, and <size=40>. All text is bold and upright, so <b>
// and <i> are accepted and change nothing. Anything else between angle brackets is shown as it is.
#pragma once

#include <vector>

#include "engine/base/Color.h"

namespace torvane {

/// A character, and what the tags around it ask for.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    std::optional<float> size;
};

std::vector<StyledCharacter> ReadMarkup(std::string_view text);
std::vector<StyledCharacter> ReadPlainText(std::string_view text);

}  // namespace torvane
