/*
 * Opens the samples of an event path through libsndfile and hands them out as 16-bit values from a
 * read position that Read and Seek move.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.h>

#include "engine/audio/SoundEvent.h"
#include "engine/base/Log.h"

namespace torvane {

SoundFile::SoundFile(std::string_view eventPath) : m_File(nullptr, sf_close) {
    const std::optional<std::filesystem::path> file = Resources::FindFile(
        SoundEvent::kResourceKind, SoundEvent::ResourcePath(eventPath), SoundEvent::kSamplesExtension);
    SF_INFO info{};
    if (file) m_File.reset(sf_open(file->c_str(), SFM_READ, &info));
    if (!m_File) {
        Log::Error("Cannot read the samples of {}", eventPath);
        return;
    }
    m_Channels = info.channels;
    m_Frames = info.frames;
}

void SoundFile::Seek(int64_t frame) {
    // sf_seek fails beyond the end and would not move the position, so the frame is capped; a Read
    // from there is empty.
    if (m_File) sf_seek(m_File.get(), std::min(frame, m_Frames), SEEK_SET);
}

std::vector<int16_t> SoundFile::Read(int64_t frames) {
    if (!m_File) return {};
    std::vector<int16_t> samples(frames * m_Channels);
    // Counts values, not frames: 100 stereo frames leave 200.
    samples.resize(sf_readf_short(m_File.get(), samples.data(), frames) * m_Channels);
    return samples;
}

}  // namespace torvane
