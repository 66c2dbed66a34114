/*
 * Turns names into paths under the data folder and does the file work there. Each call passes its
 * names through PathOf first, and those that change files report failure through Succeeded, as
 * false and a line in the log.
 */
#include "engine/platform/DataFiles.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"

namespace torvane::DataFiles {
namespace {

namespace fs = std::filesystem;

bool Succeeded(std::error_code error, std::string_view verb, std::string_view name) {
    if (error) Log::Error("Cannot {} {}: {}", verb, name, error.message());
    return !error;
}

}  // namespace

std::optional<fs::path> PathOf(std::string_view name) {
    // Folds the dots without asking the disk: "a/../b" becomes "b" and "a/../../b" becomes "../b",
    // so a look at the first part is enough to tell what leads out.
    const fs::path relative = fs::path(name).lexically_normal();
    const bool outside = relative.empty() || relative.is_absolute() || *relative.begin() == "..";
    // With no data folder set, the name would otherwise be taken relative to the working
    // directory.
    if (outside || Application::DataFolder().empty()) return std::nullopt;
    return Application::DataFolder() / relative;
}

bool Exists(std::string_view name) {
    const auto path = PathOf(name);
    std::error_code ignored;
    return path && fs::is_regular_file(*path, ignored);
}

std::optional<std::string> Read(std::string_view name) {
    const auto path = PathOf(name);
    return path ? Files::Read(*path, kLargestFileBytes) : std::nullopt;
}

bool Write(std::string_view name, std::string_view bytes) {
    const auto path = PathOf(name);
    return Succeeded(path ? Files::Write(*path, bytes) : make_error_code(std::errc::invalid_argument), "write", name);
}

bool WriteIfRoom(std::string_view name, std::string_view bytes) {
    const std::optional<uintmax_t> room = Files::FreeSpace(Application::DataFolder());
    // With 16 MB kept, a file of 1 MB needs 17 MB free. If the free space cannot be told, the
    // write is tried anyway.
    if (room && *room < bytes.size() + kRoomKept) {
        Log::Warning("{} is not written: the disk has only {} KB left, which the game keeps for its saves", name,
                     *room / 1024);
        return false;
    }
    return Write(name, bytes);
}

bool Delete(std::string_view name) {
    // Stands unless a path is found, so a refused name is logged like any other failure.
    std::error_code error = make_error_code(std::errc::invalid_argument);
    if (const auto path = PathOf(name)) error = Files::Remove(*path);
    return Succeeded(error, "delete", name);
}

bool Rename(std::string_view from, std::string_view to) {
    std::error_code error = make_error_code(std::errc::invalid_argument);
    const auto path = PathOf(from);
    const auto newPath = PathOf(to);
    if (path && newPath) fs::rename(*path, *newPath, error);
    return Succeeded(error, "rename", from);
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    // A refused name becomes an empty path, which cannot be opened; as with a missing folder, the
    // loop then has nothing to visit and the list is empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(folder).value_or(""), ignored)) {
        // Normalized so that the default folder gives "a.txt" and not "./a.txt".
        if (entry.is_regular_file(ignored)) names.push_back((folder / entry.path().filename()).lexically_normal());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace torvane::DataFiles
