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

/// Far more than any file that the game writes here: the largest, the save of a finished game, is some 40 KB.
constexpr uintmax_t kLargestFileBytes = 4 * 1024 * 1024;
/// Room for the largest of those files, several times over.
constexpr uintmax_t kRoomKept = 4 * kLargestFileBytes;

bool Exists(std::string_view name);
/// Nothing, and an error in the log, for a file that is larger than kLargestFileBytes: it is none of the game's.
std::optional<std::string> Read(std::string_view name);
/// All or nothing. A failure is logged.
[[nodiscard]] bool Write(std::string_view name, std::string_view bytes);
/// For a file that the game can make again, such as a picture: it is written only while the disk keeps kRoomKept free
/// beside it for the files that it cannot, such as the save. False if it was not written.
[[nodiscard]] bool WriteIfRoom(std::string_view name, std::string_view bytes);
/// True if the file is gone, or never was. A failure is logged.
bool Delete(std::string_view name);
/// Gives the file another name, in place of any file that had it. A failure is logged.
bool Rename(std::string_view from, std::string_view to);
/// The files directly in a sub-folder, sorted, by the names that the other calls take.
std::vector<std::string> List(std::string_view folder = ".");

}  // namespace torvane::DataFiles
