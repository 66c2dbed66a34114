#pragma once

#include <filesystem>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace torvane {

/// Decodes the samples of a baked sound. A missing or damaged file is logged, and reads as empty.
class SoundFile {
public:
    explicit SoundFile(std::string_view eventPath);

    int Channels() const { return m_Channels; }
    int64_t Frames() const { return m_Frames; }
    void Seek(int64_t frame);
    /// The next frames, with their channels interleaved. There are fewer at the end of the file.
    std::vector<int16_t> Read(int64_t frames);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> m_File;
    int m_Channels = 1;
    int64_t m_Frames = 0;
};

}  // namespace torvane
