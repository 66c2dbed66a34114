#include "engine/platform/Preferences.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/DataFiles.h"

namespace torvane::Preferences {
namespace {

constexpr std::string_view kFile = "preferences.json";

Value values = Value::Map{};
Value storedValues = values;

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return values[key].IsInt() ? values[key].AsInt() : fallback;
}
float GetFloat(std::string_view key, float fallback) {
    return values[key].IsInt() ? fallback : values[key].AsFloat(fallback);
}
std::string GetString(std::string_view key, std::string_view fallback) {
    return values[key].IsText() ? values[key].AsText() : std::string(fallback);
}
void SetInt(std::string_view key, int value) {
    values.Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    values.Set(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    values.Set(key, value);
}
bool HasKey(std::string_view key) {
    return values.Has(key);
}
void DeleteKey(std::string_view key) {
    values.EditMap().Remove(key);
}
void DeleteAll() {
    values = Value::Map{};
}

void Save() {
    if (values != storedValues && DataFiles::Write(kFile, ToJson(values))) storedValues = values;
}

void Load() {
    // A file that is there but cannot be read, or is too long to be, is as damaged as one that does not parse.
    const std::optional<std::string> text = DataFiles::Read(kFile);
    values = text ? ParseJson(*text).value_or(Value()) : Value(Value::Map{});
    if (!values.IsMap() || (!text && DataFiles::Exists(kFile))) {
        // Set aside whole, so that the defaults stored in its place overwrite nothing.
        const std::string aside = fmt::format("{}.damaged", kFile);
        if (DataFiles::Rename(kFile, aside)) Log::Error("The preferences cannot be read; they are kept as {}", aside);
        DeleteAll();
    }
    storedValues = values;
}

}  // namespace torvane::Preferences
