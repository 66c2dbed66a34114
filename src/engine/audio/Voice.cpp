/*
 * Plays one sound through an OpenAL source. A short sound uses a whole buffer from the device,
 * while a streamed one passes through a ring of small buffers that Feed refills from the file.
 * Each Update sets the controls, feeds the stream and then starts, pauses or resumes the source.
 */
#include "engine/audio/Voice.h"

#include <AL/alext.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundEvent.h"

namespace torvane {
namespace {

constexpr int kFramesPerStreamBuffer = SoundEvent::kSampleRate / 4;

}  // namespace

Voice::Voice(AudioDevice& device, const std::string& eventPath, const SoundEvent& event, bool loop, float startTime)
    : m_Loop(loop) {
    alGenSources(1, &m_Source);
    // With no source, m_Stream stays empty too, so the destructor has nothing to delete.
    if (!m_Source) return;
    alSourcef(m_Source, AL_REFERENCE_DISTANCE, event.range.x);
    alSourcef(m_Source, AL_MAX_DISTANCE, event.range.y);
    alSourcei(m_Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);

    if (event.IsStreamed()) {
        m_Stream.emplace(eventPath).Seek(RoundToInt(startTime * SoundEvent::kSampleRate));
        alGenBuffers(kStreamBuffers, m_StreamBuffers.data());
        for (const unsigned buffer : m_StreamBuffers) QueueNext(buffer);
    } else {
        alSourcei(m_Source, AL_BUFFER, static_cast<ALint>(device.BufferOf(eventPath)));
        alSourcei(m_Source, AL_LOOPING, loop);
        alSourcef(m_Source, AL_SEC_OFFSET, startTime);
    }
}

Voice::~Voice() {
    // The source goes first, as OpenAL refuses to delete buffers that are still attached to one.
    if (m_Source) alDeleteSources(1, &m_Source);
    if (m_Stream) alDeleteBuffers(kStreamBuffers, m_StreamBuffers.data());
}

void Voice::Update(const Controls& controls) {
    if (!m_Source) return;
    m_Gain = controls.gain;
    alSourcef(m_Source, AL_GAIN, controls.gain);
    alSourcef(m_Source, AL_PITCH, controls.pitch);
    // The device's listener stays at the origin, and faces along -z.
    alSource3f(m_Source, AL_POSITION, controls.offset.x, controls.offset.y, -controls.offset.z);

    // Read before feeding, so that a stream which runs dry in between does not replay what it has played.
    const int state = Query(AL_SOURCE_STATE);
    if (m_Stream) Feed();
    // Buffers still queued after feeding mean that the stream ran dry too early and must be
    // restarted. One that has played to its end has none left, and stays stopped.
    const bool starved = state == AL_STOPPED && m_Stream && Query(AL_BUFFERS_QUEUED) > 0;
    if (controls.paused) {
        // A sound paused before its first play stays in AL_INITIAL, and starts once it is resumed.
        if (state == AL_PLAYING) alSourcePause(m_Source);
    } else if (state == AL_INITIAL || state == AL_PAUSED || starved) {
        alSourcePlay(m_Source);
    }
}

bool Voice::IsAudible() const {
    return m_Gain > 0 && Query(AL_SOURCE_STATE) == AL_PLAYING;
}

int Voice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(m_Source, property, &value);
    return value;
}

void Voice::Feed() {
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_Source, 1, &buffer);
        QueueNext(buffer);
    }
}

void Voice::QueueNext(unsigned buffer) {
    std::vector<int16_t> samples = m_Stream->Read(kFramesPerStreamBuffer);
    if (samples.empty() && m_Loop) {
        m_Stream->Seek(0);
        samples = m_Stream->Read(kFramesPerStreamBuffer);
    }
    // At the end of the file the buffer stays out of the queue, so the source runs out and stops.
    // This also covers a loop whose file cannot be read.
    if (samples.empty()) return;
    AudioDevice::Fill(buffer, samples, m_Stream->Channels());
    alSourceQueueBuffers(m_Source, 1, &buffer);
}

}  // namespace torvane
