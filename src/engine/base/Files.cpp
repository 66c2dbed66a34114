/*
 * Reads, replaces and removes whole files, with a store in memory that can stand in front of the
 * disk. Reads ask the store first and go to the disk for paths it does not hold. Writes and
 * removals are offered to it and change the file itself only when it declines, which it does until
 * KeepChangesInMemory is called. A write to disk fills a temporary file and renames it over the
 * target.
 */
#include "engine/base/Files.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <mutex>

#include "engine/base/Log.h"

namespace torvane::Files {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// The largest value serves as no limit: no write is longer, and the smaller of it and the real
// free space is the real one.
constexpr uintmax_t kAsItIs = std::numeric_limits<uintmax_t>::max();
/// Screenshots are written on a thread of their own.
std::atomic<uintmax_t> s_FreeSpaceForTesting = kAsItIs;

/// What has been written, or removed as nothing, since the disk was left alone.
struct KeptChanges {
    std::mutex mutex;
    bool isKeeping = false;
    std::map<fs::path, std::optional<std::string>> files;

    /// Whether the file is kept here, and what it holds if so.
    std::optional<std::optional<std::string>> Find(const fs::path& path) {
        const std::scoped_lock lock(mutex);
        if (!isKeeping) return std::nullopt;
        // Keys are compared as text after tidying, so "a/./b" and "a/b" share an entry, while a
        // relative and an absolute path to one file do not.
        const auto kept = files.find(path.lexically_normal());
        // Spelt out: a file that is not kept must not come back as one kept as removed.
        if (kept == files.end()) return std::nullopt;
        return std::optional<std::optional<std::string>>(std::in_place, kept->second);
    }

    // Returns whether the change was taken; on false the caller must make it on disk. No bytes
    // means removed.
    bool Keep(const fs::path& path, std::optional<std::string> bytes) {
        const std::scoped_lock lock(mutex);
        if (isKeeping) files[path.lexically_normal()] = std::move(bytes);
        return isKeeping;
    }
};

KeptChanges& Kept() {
    [[clang::no_destroy]] static KeptChanges kept;
    return kept;
}

std::error_code WriteInPlace(const fs::path& path, std::string_view bytes, Durability durability) {
    const File file(std::fopen(path.c_str(), "wb"));
    // The chain stops at the first step that fails, so errno is that step's. Empty text skips
    // fwrite, which would return 0, and fflush must hand the buffer to the system before fsync can
    // wait for it.
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 &&
                         (durability == Durability::SurviveCrash || fsync(fileno(file.get())) == 0);
    return written ? std::error_code{} : std::error_code(errno, std::generic_category());
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    if (std::optional<std::optional<std::string>> kept = Kept().Find(path)) return std::move(*kept);
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;

    std::string bytes(size, '\0');
    // The size was taken before opening, so a file that has shrunk since then gives nothing.
    if (std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
    return bytes;
}

std::optional<std::string> Read(const fs::path& path, uintmax_t largest) {
    std::error_code error;
    const std::optional<std::optional<std::string>> kept = Kept().Find(path);
    // A kept removal counts as 0 bytes. If the size cannot be had, the check is skipped and Read
    // decides.
    if (const uintmax_t size = kept ? (*kept ? (*kept)->size() : 0) : fs::file_size(path, error);
        !error && size > largest) {
        Log::Error("{} is {} bytes long, more than such a file can be ({}), so it is not read", path.string(), size,
                   largest);
        return std::nullopt;
    }
    return Read(path);
}

std::error_code Write(const fs::path& path, std::string_view bytes, Durability durability) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // Checked before the store is asked, so a simulated full disk refuses kept writes too.
    if (bytes.size() > s_FreeSpaceForTesting) return std::make_error_code(std::errc::no_space_on_device);
    if (Kept().Keep(path, std::string(bytes))) return {};
    // In the same folder, hence normally on the same file system, where a rename replaces the
    // target in one step.
    const fs::path temporary = path.string() + ".tmp";
    error = WriteInPlace(temporary, bytes, durability);
    if (!error) fs::rename(temporary, path, error);
    if (error) unlink(temporary.c_str());
    return error;
}

std::error_code Remove(const fs::path& path) {
    std::error_code error;
    if (!Kept().Keep(path, std::nullopt)) fs::remove(path, error);
    return error;
}

void KeepChangesInMemory() {
    const std::scoped_lock lock(Kept().mutex);
    Kept().isKeeping = true;
}

std::optional<uintmax_t> FreeSpace(const fs::path& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    // The library reports a figure it cannot determine as -1 cast to unsigned.
    if (error || space.available == static_cast<uintmax_t>(-1)) return std::nullopt;
    return std::min(space.available, s_FreeSpaceForTesting.load());
}

void SetFreeSpaceForTesting(std::optional<uintmax_t> bytes) {
    s_FreeSpaceForTesting = bytes.value_or(kAsItIs);
}

}  // namespace torvane::Files
