/*
 * Finds baked files across the added folders and keeps one shared copy of each resource that has
 * been built. LoadShared looks in the `loaded` map first and otherwise goes through ReadValue and
 * FindFile before it calls the builder. Entries stay in the map until ReleaseUnused or
 * RemoveAllFolders drops them.
 */
#include "engine/scene/Resources.h"

#include <map>
#include <set>

#include "engine/base/BinaryValue.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace torvane::Resources {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> folders;
std::map<std::string, std::shared_ptr<void>> loaded;

}  // namespace

void AddFolder(fs::path folder) {
    // FindFile takes the first match, so putting the newest folder in front lets its files hide
    // those of older ones.
    folders.insert(folders.begin(), std::move(folder));
}

void RemoveAllFolders() {
    folders.clear();
    loaded.clear();
}

std::optional<fs::path> FindFile(std::string_view kind, std::string_view path, std::string_view extension) {
    // Paths are built from saved ids and online parameters too, and those must not lead out of the data folder.
    if (Contains(path, "..")) return std::nullopt;

    for (const fs::path& folder : folders) {
        fs::path file = fmt::format("{}/{}/{}{}", folder.string(), kind, path, extension);
        if (std::error_code ignored; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

bool Exists(std::string_view kind, std::string_view path) {
    return FindFile(kind, path).has_value();
}

std::vector<std::string> List(std::string_view kind) {
    std::set<std::string> paths;
    for (const fs::path& folder : folders) {
        std::error_code ignored;
        // With the error code, a folder that lacks this kind gives an empty range instead of
        // throwing.
        for (const fs::path& file : fs::recursive_directory_iterator(folder / kind, ignored)) {
            // "Climber/Head.bin" is listed as "Climber/Head". The set keeps a path once even if
            // several folders have it.
            if (file.extension() == ".bin") paths.insert(file.lexically_relative(folder / kind).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<Value> ReadValue(std::string_view kind, std::string_view path) {
    const std::optional<fs::path> file = FindFile(kind, path);
    if (!file) return std::nullopt;

    std::optional<Value> value = ParseBinary(Files::Read(*file).value_or(""));
    if (!value) Log::Error("{} is damaged: delete it and build again", file->string());
    return value;
}

// A use count of 1 means that only the map still holds the resource.
void ReleaseUnused() {
    // Releasing one resource can leave another unused, as a material does its texture.
    while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

std::shared_ptr<void> LoadShared(std::string_view kind, std::string_view path, Builder build) {
    const std::string key = fmt::format("{}/{}", kind, path);
    // A hit is returned without calling `build`, and Load casts the result statically, so one kind
    // must stand for one class.
    if (const auto found = loaded.find(key); found != loaded.end()) return found->second;

    const std::optional<Value> value = ReadValue(kind, path);
    if (!value) return nullptr;
    // This context has no node, so within a resource only references to templates can be resolved.
    ReadContext context;
    std::shared_ptr<void> resource = build(*value, context);
    // A failed build is not remembered, so the next request tries again.
    if (resource) loaded[key] = resource;
    return resource;
}

}  // namespace torvane::Resources
