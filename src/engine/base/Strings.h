// Splitting, joining, reading and writing text. Nothing here depends on the system's locale.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

enum class EmptyPieces { Keep, Skip };

/// Splitting an empty text gives one empty piece, unless those are skipped.
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empties = EmptyPieces::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// What follows the last '/', or all of a path without one.
std::string_view LastPathPiece(std::string_view path);
/// Drops the <color>, <size>, <b> and <i> tags.
std::string StripMarkup(std::string_view text);

// The whole text must be the value, but for blanks around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);    // finite values only
std::optional<double> ParseDouble(std::string_view text);  // finite values only
std::optional<bool> ParseBool(std::string_view text);      // "true" or "false" in any case

/// At most seven significant digits, and no point in a whole value.
std::string FloatToText(float value);
/// "True" or "False".
std::string BoolToText(bool value);

/// One argument of FormatText.
struct TextArgument {
    TextArgument(std::string_view value) : text(value) {}
    TextArgument(const std::string& value) : text(value) {}
    TextArgument(const char* value) : text(value) {}
    TextArgument(std::integral auto value) : text(std::to_string(value)), number(static_cast<double>(value)) {}
    TextArgument(bool value) : text(BoolToText(value)) {}
    TextArgument(std::floating_point auto value) : text(FloatToText(static_cast<float>(value))), number(value) {}

    std::string text;
    std::optional<double> number;
};

/// Writes a number by a pattern: "00" or "D2" pads with zeros, "0.0" or "F1" fixes the decimals, "N0" groups thousands.
std::string FormatNumber(double value, std::string_view pattern);

std::string FormatTextWith(std::string_view pattern, std::span<const TextArgument> arguments);

/// Fills "{0}" and "{1:00}" in a pattern that comes from data, such as a translation.
/// A placeholder without an argument stays as it is written.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
    return FormatTextWith(pattern, std::vector<TextArgument>{TextArgument(args)...});
}

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

std::string EncodeBase64(std::string_view bytes);
/// Ignores white space and refuses anything else that is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace torvane
