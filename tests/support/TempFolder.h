#pragma once

#include <cstdlib>
#include <filesystem>

namespace torvane {

/// An empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "torvane-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
        m_Path = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(m_Path); }
    TempFolder(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace torvane
