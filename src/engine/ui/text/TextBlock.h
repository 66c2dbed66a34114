#pragma once

#include <span>

#include "engine/base/Math.h"
#include "engine/ui/text/Markup.h"

namespace torvane {

class Font;
class Words;

/// Characters set in lines. Lengths are canvas units, from the block's top left.
struct TextBlock {
    struct Style {
        float size = 32;
        /// Scales every size, those of tags included.
        float scale = 1;
        float lineHeight = 1.25f;  // ems
        float width = kInfinity;   // at which lines wrap
        /// Those of a language without spaces, inside which a line ends only where nothing else will do.
        const Words* words = nullptr;
    };

    struct Glyph {
        char32_t code = 0;
        float size = 0;
        std::optional<Color> color;
        float x = 0;
    };

    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
        float baseline = 0;  // below the top
    };

    static TextBlock Set(std::span<const StyledCharacter> characters, Font& font, const Style& style);

    /// Whether it needs no more than this room, with every word whole.
    bool FitsIn(Vec2 room) const;

    std::vector<Line> lines;
    Vec2 size{0};
    /// The part of its height, above the first line and below the last, that no letter reaches.
    float leading = 0;
    bool splitsWord = false;
};

}  // namespace torvane
