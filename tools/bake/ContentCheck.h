#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace torvane {

/// Builds every template and scene that Resources can see, without waking any, and gives the mistakes found.
/// With a folder of code, it also checks the sounds which that names.
std::set<std::string> CheckContent(const std::filesystem::path& codeFolder = {});

}  // namespace torvane
