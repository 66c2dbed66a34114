/*
 * Converts colours between floats, bytes and hex text, going through Color32 in both directions of
 * the text form.
 */
#include "engine/base/Color.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/Math.h"

namespace torvane {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so falling short of the end
    // means bad text.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Without alpha the colour is opaque: FF8000 becomes FF8000FF.
    if (!hasAlpha) bits = bits << 8 | 0xFF;

    const auto byte = [bits](int shift) { return static_cast<uint8_t>(bits >> shift); };
    return Color32{byte(24), byte(16), byte(8), byte(0)}.ToColor();
}

std::string Color::ToHex() const {
    const Color32 bytes = Color32::From(*this);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

Color32 Color32::From(const Color& color) {
    const auto byte = [](float channel) {
        // The comparison also sends NaN to 0. Adding a half rounds to nearest: 0.5 gives 128.
        return static_cast<uint8_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace torvane
