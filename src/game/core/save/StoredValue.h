// Single values of the stored record, to and from the types that the game keeps them in.
#pragma once

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/base/Value.h"

namespace torvane {

/// Nothing if the value is of another type. Enumerations are stored as their numbers, and a text may be null.
template <class T>
std::optional<T> FromStored(const Value& value) {
    if constexpr (std::same_as<T, bool>) {
        if (value.IsBool()) return value.AsBool();
    } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
        if (value.IsInt() && std::in_range<int>(value.AsInt64())) return static_cast<T>(value.AsInt());
    } else {
        if (value.IsText()) return T(value.AsText());
        if (value.IsNull()) return std::make_optional<T>();
    }
    return std::nullopt;
}

template <class T>
Value ToStored(const T& field) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(field);
    } else if constexpr (std::same_as<T, std::optional<std::string>>) {
        return field ? Value(*field) : Value();
    } else {
        return field;
    }
}

}  // namespace torvane
