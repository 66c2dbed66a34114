#pragma once

#include <filesystem>

namespace torvane {

/// Logs an error for each event path that is written in the code below the folder and has no baked sound. A path that
/// the code goes on to complete (it ends in '/', '_' or a placeholder, or is added to) must be the beginning of one.
void CheckSoundPaths(const std::filesystem::path& codeFolder);

}  // namespace torvane
