// Whole files, read and written safely.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace torvane::Files {

std::optional<std::string> Read(const std::filesystem::path& path);
/// Nothing, and an error in the log, for a file larger than `largest` bytes as well.
std::optional<std::string> Read(const std::filesystem::path& path, uintmax_t largest);

enum class Durability {
    SurvivePowerLoss,
    /// Skips the wait for the disk, for files that can be made again.
    SurviveCrash,
};

/// Replaces the file in one step, making its folder if need be: whatever happens, the old contents or the new remain.
[[nodiscard]] std::error_code Write(const std::filesystem::path& path, std::string_view bytes,
                                    Durability durability = Durability::SurvivePowerLoss);

/// Removes the file if there is one; no error if there is none.
std::error_code Remove(const std::filesystem::path& path);

/// For a copy of the program that must leave the disk as it found it: from now on what is written or removed is kept
/// in memory, where Read finds it, and no file is touched. Nothing puts the disk back in use.
void KeepChangesInMemory();

/// The bytes that can still be written on the disk that holds the folder, if the system says.
std::optional<uintmax_t> FreeSpace(const std::filesystem::path& folder);
/// For tests: from now on the disk seems to have no more than this free, and a longer write fails as it would on a
/// full disk. Nothing puts the disk back as it is.
void SetFreeSpaceForTesting(std::optional<uintmax_t> bytes);

}  // namespace torvane::Files
