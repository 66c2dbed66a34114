/*
 * Turns a text into characters that each carry the colour and size in force where they stand.
 * ReadMarkup walks the decoded characters, hands what lies between angle brackets to a Style, and
 * leaves out whatever the Style takes as a tag. Open colours and sizes are kept on separate
 * stacks, so the two kinds may overlap without nesting. ReadPlainText sets neither.
 */
#include "engine/ui/text/Markup.h"

#include "engine/base/OrderedMap.h"
#include "engine/base/Strings.h"

namespace torvane {
namespace {

const OrderedMap<std::string_view> kColorNames{
    {"white", "#FFFFFF"},  {"black", "#000000"},  {"grey", "#9AA6C4"}, {"gray", "#9AA6C4"},
    {"red", "#FF5A5A"},    {"green", "#5BD672"},  {"lime", "#A5F04B"}, {"blue", "#4AA3F0"},
    {"yellow", "#FFCB3D"}, {"orange", "#FF8A2B"}, {"cyan", "#39C6C0"}, {"magenta", "#F062D0"},
};

std::optional<Color> ParseTagColor(std::string_view text) {
    const std::string_view* named = kColorNames.Find(ToLower(text));
    // A text that is no known name is parsed as it was written, not in lower case.
    return Color::Parse(named ? *named : text);
}

/// The values of one kind of tag that are open, innermost last.
template <class T>
struct OpenTags {
    bool Open(std::optional<T> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }
    bool Close() {
        // A closing tag with nothing open still counts as a tag, so it is not shown.
        if (!values.empty()) values.pop_back();
        return true;
    }
    std::optional<T> Innermost() const { return values.empty() ? std::nullopt : std::optional(values.back()); }

    std::vector<T> values;
};

struct Style {
    /// False if this is not a tag.
    bool Apply(const std::string& tag) {
        // Quotes are dropped, so a quoted size reads like a bare one. Without an equals sign npos
        // + 1 wraps to 0 and the argument is the whole tag, which the tags without a value ignore.
        const std::string argument = ReplaceAll(tag.substr(tag.find('=') + 1), "\"", "");
        if (tag.starts_with("color=")) return colors.Open(ParseTagColor(argument));
        if (tag.starts_with("size=")) return sizes.Open(ParseFloat(argument));
        if (tag == "/color") return colors.Close();
        if (tag == "/size") return sizes.Close();
        return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
    }

    OpenTags<Color> colors;
    OpenTags<float> sizes;
};

}  // namespace

std::vector<StyledCharacter> ReadMarkup(std::string_view text) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<StyledCharacter> characters;
    Style style;
    for (size_t i = 0; i < codes.size(); ++i) {
        // An opening bracket that is never closed gives npos and is shown as a character.
        const size_t end = codes[i] == '<' ? codes.find('>', i) : codes.npos;
        if (end != codes.npos && style.Apply(EncodeUtf8(codes.substr(i + 1, end - i - 1)))) {
            i = end;
        } else {
            // When the brackets hold no tag, only the opening one is added here. The scan goes on
            // just after it, so a tag that begins further in is still found.
            characters.push_back({codes[i], style.colors.Innermost(), style.sizes.Innermost()});
        }
    }
    return characters;
}

std::vector<StyledCharacter> ReadPlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (const char32_t code : DecodeUtf8(text)) characters.push_back({code});
    return characters;
}

}  // namespace torvane
