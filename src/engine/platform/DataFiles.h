// The files in the player's data folder, by names relative to it. No name leads out of that folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::DataFiles {

/// Nothing for a name that would lie outside.
std::optional<std::filesystem::path> PathOf(std::string_view name);

bool Exists(std::string_view name);
std::optional<std::string> Read(std::string_view name);
/// All or nothing. A failure is logged.
[[nodiscard]] bool Write(std::string_view name, std::string_view bytes);
/// True if the file is gone, or never was. A failure is logged.
bool Delete(std::string_view name);
/// The files directly in a sub-folder, sorted, by the names that the other calls take.
std::vector<std::string> List(std::string_view folder = ".");

}  // namespace torvane::DataFiles
