#include "engine/base/Files.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>

#include "engine/base/Log.h"

namespace torvane::Files {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

constexpr uintmax_t kAsItIs = std::numeric_limits<uintmax_t>::max();
/// Screenshots are written on a thread of their own.
std::atomic<uintmax_t> s_FreeSpaceForTesting = kAsItIs;

std::error_code WriteInPlace(const fs::path& path, std::string_view bytes, Durability durability) {
    const File file(std::fopen(path.c_str(), "wb"));
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 &&
                         (durability == Durability::SurviveCrash || fsync(fileno(file.get())) == 0);
    return written ? std::error_code{} : std::error_code(errno, std::generic_category());
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;

    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
    return bytes;
}

std::optional<std::string> Read(const fs::path& path, uintmax_t largest) {
    std::error_code error;
    if (const uintmax_t size = fs::file_size(path, error); !error && size > largest) {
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

    if (bytes.size() > s_FreeSpaceForTesting) return std::make_error_code(std::errc::no_space_on_device);
    const fs::path temporary = path.string() + ".tmp";
    error = WriteInPlace(temporary, bytes, durability);
    if (!error) fs::rename(temporary, path, error);
    if (error) unlink(temporary.c_str());
    return error;
}

std::optional<uintmax_t> FreeSpace(const fs::path& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    if (error || space.available == static_cast<uintmax_t>(-1)) return std::nullopt;
    return std::min(space.available, s_FreeSpaceForTesting.load());
}

void SetFreeSpaceForTesting(std::optional<uintmax_t> bytes) {
    s_FreeSpaceForTesting = bytes.value_or(kAsItIs);
}

}  // namespace torvane::Files
