/*
 * Breaks styled characters into lines and places their glyphs. Run alternates between FindLineEnd,
 * which measures until the width is passed and picks a break, and AddLine, which places that range
 * and grows the block downwards. Both measure with the same advances and kerning, so a line comes
 * out as wide as it was judged to be. Set makes a Typesetter for one block and hands the result
 * over; FitsIn then tells a caller whether to try a smaller scale.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/base/Words.h"
#include "engine/ui/text/Font.h"

namespace torvane {
namespace {

/// Capitals, digits and ideographs all have their middle about this far above the baseline, in ems.
constexpr float kMiddleHeight = 0.35f;
constexpr float kSlack = 0.5f;  // canvas units that rounding may cost

constexpr char32_t kFirstIdeograph = U'\u2E80';
constexpr std::u32string_view kNeverStartsLine = U",.!?:;%)]}，。！？：；、）】》」』”’…～·";
constexpr std::u32string_view kNeverEndsLine = U"([{（【《「『“‘";

bool IsBlank(char32_t code) {
    return code == ' ' || code == '\t' || code == '\r' || code == U'\u3000';
}

// The bans come before the permissions, so a closing mark stays with the ideograph before it
// although ideographs otherwise allow a break on either side. A break never comes before a blank,
// which leaves the blanks at the end of the line.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after) || kNeverStartsLine.find(after) != kNeverStartsLine.npos) return false;
    if (kNeverEndsLine.find(before) != kNeverEndsLine.npos) return false;
    const bool isDigit = before >= '0' && before <= '9';
    // A number keeps the measure word that follows it: "0米" is one thing to a reader, as "0 m" would be.
    if (isDigit && after >= kFirstIdeograph) return false;
    // A line may end after the hyphen of "well-known", but "-5" and "3-4" stay whole.
    const bool followsHyphen = before == '-' && (after < '0' || after > '9');
    return IsBlank(before) || followsHyphen || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

class Typesetter {
public:
    Typesetter(std::span<const StyledCharacter> characters, Font& font, const TextBlock::Style& style)
        : m_Characters(characters), m_Font(font), m_Style(style) {
        if (!style.words || style.words->IsEmpty()) return;
        std::u32string codes;
        for (const StyledCharacter& character : characters) codes.push_back(character.code);
        // Indexed by character, as the breaks are. It stays empty when the language has no words
        // to keep together, and IsInsideWord then answers false.
        m_InsideWord = style.words->FindJoins(codes);
    }

    TextBlock Run() {
        for (size_t start = 0; start < m_Characters.size();) {
            const size_t end = FindLineEnd(start);
            AddLine(start, end);
            // A line break is stepped over and belongs to neither line. Two in a row give an empty
            // line between them, but one at the very end adds no line.
            start = end < m_Characters.size() && Code(end) == '\n' ? end + 1 : end;
        }
        return std::move(m_Block);
    }

private:
    char32_t Code(size_t i) const { return IsBlank(m_Characters[i].code) ? ' ' : m_Characters[i].code; }
    float Size(size_t i) const { return m_Characters[i].size.value_or(m_Style.size) * m_Style.scale; }
    float Advance(size_t i) const { return m_Font.Advance(Code(i)) * Size(i); }
    // The first character of a line has no neighbour to its left, whatever came before it in the
    // text.
    float Kerning(size_t i, size_t lineStart) const {
        return i > lineStart ? m_Font.Kerning(Code(i - 1), Code(i)) * Size(i) : 0;
    }

    bool IsInsideWord(size_t i) const { return i < m_InsideWord.size() && m_InsideWord[i]; }

    size_t FindLineEnd(size_t start) {
        std::optional<size_t> lastBreak;
        // Where the line may end between two ideographs of one word, should it have nowhere else to.
        std::optional<size_t> lastWithinWord;
        float width = 0;
        size_t i = start;
        for (; i < m_Characters.size() && Code(i) != '\n'; ++i) {
            // The candidate is remembered before the width is tested, so the line can end right
            // before the character that overflows.
            if (i > start && MayBreakBetween(Code(i - 1), Code(i))) (IsInsideWord(i) ? lastWithinWord : lastBreak) = i;
            width += Kerning(i, start) + Advance(i);
            // Blanks may hang over the edge without forcing a break. Requiring i to be past the
            // start gives each line at least one character, without which Run would never advance
            // in a very narrow room.
            if (width > m_Style.width + kSlack && i > start && Code(i) != ' ') {
                if (lastBreak) return *lastBreak;
                // Only a break at a place that no rule allows counts as a split. It makes FitsIn
                // fail, so that a text which may shrink tries a smaller size.
                m_Block.splitsWord |= !lastWithinWord;
                return lastWithinWord.value_or(i);
            }
        }
        return i;
    }

    void AddLine(size_t start, size_t end) {
        TextBlock::Line& line = m_Block.lines.emplace_back();
        // An empty line takes its height from the line break that ends it; start is a valid index
        // here because Run stops at the end of the characters.
        float tallest = start == end ? Size(start) : 0;
        float x = 0;
        for (size_t i = start; i < end; ++i) {
            x += Kerning(i, start);
            if (Code(i) != ' ') {
                line.glyphs.push_back({Code(i), Size(i), m_Characters[i].color, x});
                // Measured up to the last visible glyph, so trailing blanks do not push aligned
                // lines aside.
                line.width = x + Advance(i);
            }
            x += Advance(i);
            tallest = std::max(tallest, Size(i));
        }

        const float height = tallest * m_Style.lineHeight;
        // At size 32 and line height 1.25 the first line is 40 high, with its baseline 20 + 11.2 =
        // 31.2 below the block's top. Centring by the tallest character gives one baseline to
        // mixed sizes.
        line.baseline = m_Block.size.y + height / 2 + tallest * kMiddleHeight;
        m_Block.size = {std::max(m_Block.size.x, line.width), m_Block.size.y + height};
        // Overwritten by each line, so the block keeps the last line's value.
        m_Block.leading = height - tallest;
    }

    std::span<const StyledCharacter> m_Characters;
    Font& m_Font;
    // Held by reference: the style must outlive the typesetter, as it does within Set.
    const TextBlock::Style& m_Style;
    std::vector<bool> m_InsideWord;
    TextBlock m_Block;
};

}  // namespace

TextBlock TextBlock::Set(std::span<const StyledCharacter> characters, Font& font, const Style& style) {
    return Typesetter(characters, font, style).Run();
}

bool TextBlock::FitsIn(Vec2 room) const {
    // Leading is not counted, so one line of size 32 fits a room 32 high although the block is 40.
    return lines.empty() || (!splitsWord && size.x <= room.x + kSlack && size.y - leading <= room.y + kSlack);
}

}  // namespace torvane
