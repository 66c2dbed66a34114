// Small settings that outlast a run. They are stored when the game pauses or quits, or on request.
//
// A key holds one kind of value: read as another kind, it gives the fallback.
#pragma once

#include <string>
#include <string_view>

namespace torvane::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the file if anything has changed.
void Save();
/// Replaces everything with what the data folder holds.
void Load();

}  // namespace torvane::Preferences
