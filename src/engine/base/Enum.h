// Names for the values of an enumeration, for content, logs and stored texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Strings.h"

/// Follows an enumeration, in the same namespace: ENUM_NAMES(Weather, Clear, Snow, Sand).
#define ENUM_NAMES(Enum, ...)                                                       \
    [[maybe_unused]] inline const ::torvane::EnumTable<Enum>& EnumTableOf(Enum) {   \
        using enum Enum;                                                            \
        static const ::torvane::EnumTable<Enum> table({__VA_ARGS__}, #__VA_ARGS__); \
        return table;                                                               \
    }

namespace torvane {

template <class Enum>
struct EnumTable {
    EnumTable(std::vector<Enum> list, std::string_view text)
        : values(std::move(list)), names(Split(ReplaceAll(text, " ", ""), ',')) {}

    std::vector<Enum> values;
    std::vector<std::string> names;
};

template <class Enum>
concept NamedEnum = requires(Enum value) { EnumTableOf(value); };

template <NamedEnum Enum>
const std::vector<Enum>& EnumValues() {
    return EnumTableOf(Enum{}).values;
}

/// A value without a name reads as its number.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
    const auto& table = EnumTableOf(value);
    for (size_t i = 0; i < table.values.size(); ++i) {
        if (table.values[i] == value) return table.names[i];
    }
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto& table = EnumTableOf(Enum{});
    for (size_t i = 0; i < table.names.size(); ++i) {
        if (table.names[i] == name) return table.values[i];
    }
    return std::nullopt;
}

}  // namespace torvane
