// Stored texts, to and from values.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"

namespace torvane::Util {

inline bool DoesStringExist(std::string_view stringToSearch, const std::vector<std::string>& listOfStringsToFind) {
    return std::ranges::any_of(listOfStringsToFind,
                               [&](const std::string& piece) { return Contains(stringToSearch, piece); });
}

inline std::string ToBase64String(std::string_view text) {
    return EncodeBase64(text);
}

/// Nothing if the text is not Base64.
inline std::optional<std::string> FromBase64StringToString(std::string_view text) {
    return DecodeBase64(text);
}

/// The second argument only picks the type: a text that does not parse gives false, 0 or the earliest date.
template <class T>
T ToValue(std::string_view target, const T& /*defaultVal*/) {
    if constexpr (std::same_as<T, bool>) {
        const std::string lower = ToLower(target);
        return lower == "on" || lower == "1" || lower == "true";
    } else if constexpr (std::same_as<T, int>) {
        return ParseInt(target).value_or(0);
    } else if constexpr (std::same_as<T, float>) {
        return ParseFloat(target).value_or(0);
    } else if constexpr (std::same_as<T, DateTime>) {
        return DateTime::Parse(target).value_or(DateTime::From(1, 1, 1).value_or(DateTime()));
    } else {
        return T(target);
    }
}

}  // namespace torvane::Util
