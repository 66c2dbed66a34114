// Records as they lie on disk and travel to the cloud: compact JSON, wrapped in Base64.
#pragma once

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/platform/DataFiles.h"
#include "game/core/util/TextUtil.h"

namespace torvane::Util {

template <class T>
concept StorableRecord = requires(const T& record, const Value& value) {
    { record.ToValue() } -> std::same_as<Value>;
    { T::FromValue(value) } -> std::same_as<std::optional<T>>;
};

namespace detail {

std::error_code WriteText(const std::filesystem::path& path, std::string_view text);
/// Without a word in the log.
std::optional<Value> DecodeValue(std::string_view raw);
std::optional<Value> ReadValue(std::string_view raw);
void LogUnreadable(std::string_view reason);

}  // namespace detail

template <StorableRecord T>
std::string ToJson(const T& obj, bool base64) {
    const std::string json = torvane::ToJson(obj.ToValue());
    return base64 ? ToBase64String(json) : json;
}

/// A failure is logged, and leaves the earlier file as it was.
template <StorableRecord T>
[[nodiscard]] std::error_code WriteObjectToFile(const std::filesystem::path& path, const T& obj) {
    return detail::WriteText(path, ToJson(obj, true));
}

/// Nothing, and a line in the log, for a text that is no such record.
template <StorableRecord T>
std::optional<T> ReadObject(std::string_view raw) {
    const std::optional<Value> value = detail::ReadValue(raw);
    if (!value) return std::nullopt;
    std::optional<T> record = T::FromValue(*value);
    if (!record) detail::LogUnreadable("The record has the wrong shape.");
    return record;
}

/// Whether the text is the JSON of some record, in its Base64 or not, whatever its shape.
inline bool HoldsJson(std::string_view raw) {
    return detail::DecodeValue(raw).has_value();
}

template <StorableRecord T>
std::optional<T> ReadObjectFromFile(const std::filesystem::path& path) {
    return ReadObject<T>(Files::Read(path, DataFiles::kLargestFileBytes).value_or(""));
}

}  // namespace torvane::Util
