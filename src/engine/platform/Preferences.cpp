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
    const std::string text = DataFiles::Read(kFile).value_or("{}");
    values = ParseJson(text).value_or(Value());
    if (!values.IsMap()) {
        const std::string copy = fmt::format("{}.damaged", kFile);
        if (DataFiles::Write(copy, text)) Log::Error("The preferences cannot be read; they are kept as {}", copy);
        DeleteAll();
    }
    storedValues = values;
}

}  // namespace torvane::Preferences
