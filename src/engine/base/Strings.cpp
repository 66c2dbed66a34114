/*
 * Converts text to and from pieces, numbers, code points and bytes, keeping no state between
 * calls. The number parsers share one strict template, which the formatting side also relies on:
 * FormatTextWith passes each braced part to FillPlaceholder, which parses the index and may call
 * FormatNumber, which in turn reads its pattern into a NumberStyle. Failed parsing is reported as
 * an empty optional, not an exception.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace torvane {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kNotFound = std::string_view::npos;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so one is dropped here. "+-5" keeps its plus and so
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Overflow arrives as an error, and "12px" stops before the end. The last test is for "inf"
    // and "nan", which from_chars accepts for floating types.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        // Shifts the 26 ASCII letters only, so the bytes of longer UTF-8 characters pass through
        // unchanged.
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

bool IsMarkupTag(std::string_view tag) {
    constexpr std::array<std::string_view, 4> kTags{"color", "size", "b", "i"};
    if (tag.starts_with('/')) tag.remove_prefix(1);
    // Compares the name alone, in lower case as listed: "/b" is looked up as "b" and "color=red"
    // as "color".
    return std::ranges::count(kTags, tag.substr(0, tag.find('='))) > 0;
}

struct NumberStyle {
    int digits = 1;
    int decimals = 0;
    bool grouped = false;
};

NumberStyle ReadNumberStyle(std::string_view pattern) {
    const std::string letter = ToUpper(pattern.substr(0, 1));
    // A missing or unreadable count takes the fallback, so "F" means two decimals, and "F20" is
    // held to 15.
    const auto count = [&](int fallback) { return std::clamp(ParseInt(pattern.substr(1)).value_or(fallback), 0, 15); };
    if (letter == "D") return {.digits = count(1)};
    if (letter == "F" || letter == "N") return {.decimals = count(2), .grouped = letter == "N"};

    // Without a point the second piece is empty, which gives no decimals. "00.0" gives two digits
    // and one decimal.
    const size_t point = std::min(pattern.find('.'), pattern.size());
    const auto zeros = [](std::string_view piece) { return static_cast<int>(std::ranges::count(piece, '0')); };
    return {zeros(pattern.substr(0, point)), zeros(pattern.substr(point)), Contains(pattern, ",")};
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const TextArgument> arguments) {
    const size_t colon = inside.find(':');
    const std::optional<int> index = ParseInt(inside.substr(0, colon));
    // An empty result tells FormatTextWith to leave the placeholder as written.
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;

    const TextArgument& argument = arguments[*index];
    // An argument without a number, such as a text or a flag, ignores the pattern after the colon.
    return colon != kNotFound && argument.number ? FormatNumber(*argument.number, inside.substr(colon + 1))
                                                 : argument.text;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empties) {
    std::vector<std::string> pieces;
    // Runs once more when start equals the size, so "a," gives "a" and an empty piece. The step
    // past the end then stops it.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || empties == EmptyPieces::Keep) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    return first == kNotFound ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != kNotFound;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match at 0 forever, so it skips the loop. Each match is cut off
    // with what precedes it, so replacements are not searched again: "aa" to "a" turns "aaaa" into
    // "aa".
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != kNotFound; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}
std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string_view LastPathPiece(std::string_view path) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t close = text[i] == '<' ? text.find('>', i) : kNotFound;
        if (close != kNotFound && IsMarkupTag(text.substr(i + 1, close - i - 1))) {
            i = close;
        } else {
            // Copies just the one character when no known tag starts here, so in "1 < 2 <b>" the
            // real tag is still found later.
            plain += text[i];
        }
    }
    return plain;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::string FloatToText(float value) {
    // Minus zero also equals 0, and would otherwise be written "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string BoolToText(bool value) {
    return value ? "True" : "False";
}

std::string FormatNumber(double value, std::string_view pattern) {
    const NumberStyle style = ReadNumberStyle(pattern);
    const double unit = std::pow(10.0, style.decimals);
    const double rounded = std::round(value * unit) / unit;  // halves go away from zero, as people round

    // Works on the magnitude so that commas and zeros can be placed by digit position, and the
    // sign goes on last.
    std::string text = fmt::format("{:.{}f}", std::abs(rounded), style.decimals);
    const int wholeDigits = static_cast<int>(std::min(text.find('.'), text.size()));
    // Goes from right to left, so a comma does not shift the places still to come: 1234567 gets
    // one at 4, then at 1.
    for (int at = wholeDigits - 3; style.grouped && at > 0; at -= 3) text.insert(at, ",");
    // Counts digits as they were before the commas: 7 with "D3" lacks two and becomes "007".
    text.insert(0, std::max(style.digits - wholeDigits, 0), '0');
    // Tests the rounded value, so -0.4 without decimals gives "0" and not "-0".
    return rounded < 0 ? "-" + text : text;
}

std::string FormatTextWith(std::string_view pattern, std::span<const TextArgument> arguments) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const size_t close = pattern[i] == '{' ? pattern.find('}', i) : kNotFound;
        const auto filled =
            close == kNotFound ? std::nullopt : FillPlaceholder(pattern.substr(i + 1, close - i - 1), arguments);
        if (filled) {
            result += *filled;
            i = close;
        } else {
            // Copies only this character and scans on from the next, so "{{0}" gives a brace
            // followed by the argument.
            result += pattern[i];
        }
    }
    return result;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i++]);
        // The leading ones of the first byte give the sequence length: 0 for ASCII, 2 to 4 for
        // longer characters, and 1 for a stray continuation byte.
        const int length = std::countl_one(lead);
        char32_t code = lead & 0x7F >> length;
        int missing = std::max(length - 1, 0);
        // Stops before a byte that does not continue the sequence, so that byte is read as a new
        // lead: E2 82 41 gives U+FFFD and then "A".
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            code = code << 6 | (text[i++] & 0x3F);
        result += missing > 0 || length == 1 || length > 4 || code > 0x10FFFF ? U'\uFFFD' : code;
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr std::array<uint8_t, 4> kLeads{0x00, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t code : text) {
        // Counts the bytes after the lead: U+00E9 needs one, so it becomes C3 (C0 | 3) and A9 (80
        // | 29).
        int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        result += static_cast<char>(kLeads[tail] | code >> 6 * tail);
        while (tail-- > 0) result += static_cast<char>(0x80 | (code >> 6 * tail & 0x3F));
    }
    return result;
}

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int held = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<uint8_t>(byte);
        // Writes out whole groups of six and carries the rest to the next byte. Older bits may run
        // off the top, since the mask picks just the current group.
        for (held += 8; held >= 6; held -= 6) text += kBase64Digits[bits >> (held - 6) & 63];
    }
    // Fills the last 2 or 4 bits up with zeros: "M" gives 19 and then 01 widened to 010000, so
    // "TQ==".
    if (held > 0) text += kBase64Digits[bits << (6 - held) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return kBlanks.find(c) != kNotFound; });
    if (digits.size() % 4 != 0) return std::nullopt;
    // Takes off at most two signs. A further one is not a digit, so the lookup below refuses the
    // text.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    std::string bytes;
    uint32_t bits = 0;
    int held = 0;
    for (const char digit : digits) {
        const size_t value = kBase64Digits.find(digit);
        if (value == kNotFound) return std::nullopt;
        bits = bits << 6 | static_cast<uint32_t>(value);
        held += 6;
        // The cast keeps the low eight bits, which drops those already written.
        if (held >= 8) bytes += static_cast<char>(bits >> (held -= 8));
    }
    return bytes;
}

}  // namespace torvane
