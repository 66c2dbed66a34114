/*
 * Opens an OpenAL device with its context, for the speakers or for a loopback that mixes into
 * memory, and keeps decoded sounds in buffers. Both ways of opening go through Create, which
 * leaves the context not current. OpenAL's al calls act on the current context, so MakeCurrent has
 * to succeed before buffers are made or filled. OpenLoopback does that itself, while the taker of
 * the speakers must do it.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <thread>
#include <utility>

#include "engine/audio/SoundEvent.h"
#include "engine/audio/SoundFile.h"

namespace torvane {
namespace {

/// Without a sound card, each of the system's sound libraries complains at length on standard error.
ALCdevice* OpenDefaultDeviceQuietly() {
    // Standard error belongs to the whole process, so a duplicate is kept to put it back right
    // after the opening. If either descriptor cannot be had, the device is opened all the same,
    // only not quietly.
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    const bool hushed = errors >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (hushed) dup2(errors, STDERR_FILENO);
    if (errors >= 0) close(errors);
    if (nowhere >= 0) close(nowhere);
    return device;
}

}  // namespace

// Owns the device and its context. The context has to go first, because OpenAL does not close a
// device that still has one.
struct AudioDevice::Handles {
    explicit Handles(ALCdevice* opened) : device(opened) {}
    ~Handles() {
        // Another device's context may be current by now.
        if (context && alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

std::future<std::unique_ptr<AudioDevice>> AudioDevice::OpenSpeakers() {
    std::promise<std::unique_ptr<AudioDevice>> opening;
    std::future<std::unique_ptr<AudioDevice>> device = opening.get_future();
    // A promise with a detached thread, because the future of std::async would wait for the thread
    // when dropped. This one can be let go while the opening still hangs.
    std::thread([opening = std::move(opening)]() mutable {
        opening.set_value(Create(std::make_unique<Handles>(OpenDefaultDeviceQuietly()), {}));
    }).detach();
    return device;
}

// A loopback context needs its format stated when it is created. Stereo floats match
// kLoopbackChannels and the vector that Render fills.
std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    std::unique_ptr<AudioDevice> device =
        Create(std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr)),
               {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    return device && device->MakeCurrent() ? std::move(device) : nullptr;
}

// The attributes are pairs of key and value, closed by a single 0, so a caller passes its pairs
// without the 0. On failure the handles go out of scope and close what was opened.
std::unique_ptr<AudioDevice> AudioDevice::Create(std::unique_ptr<Handles> handles, std::vector<int> attributes) {
    if (!handles->device) return nullptr;
    // The limiter keeps a pile-up of loud sounds from clipping.
    attributes.insert(attributes.end(), {ALC_FREQUENCY, SoundEvent::kSampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    handles->context = alcCreateContext(handles->device, attributes.data());
    if (!handles->context) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
}

bool AudioDevice::MakeCurrent() {
    if (!alcMakeContextCurrent(m_Handles->context)) return false;
    // The distance model belongs to the context, so it can be set only once that is current.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    return true;
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : m_Handles(std::move(handles)) {}

AudioDevice::~AudioDevice() {
    // Runs before the members are destroyed, so the context still exists. OpenAL refuses to delete
    // a buffer that a source still uses, which is why voices must be gone by now.
    for (const auto& [path, buffer] : m_Buffers) alDeleteBuffers(1, &buffer);
}

unsigned AudioDevice::BufferOf(const std::string& eventPath) {
    const auto [entry, isNew] = m_Buffers.try_emplace(eventPath);
    if (isNew) {
        SoundFile file(eventPath);
        alGenBuffers(1, &entry->second);
        Fill(entry->second, file.Read(file.Frames()), file.Channels());
    }
    return entry->second;
}

// Nothing is resampled: the samples are declared to be at SoundEvent::kSampleRate and must already
// be so. Any channel count but one is taken as interleaved stereo.
void AudioDevice::Fill(unsigned buffer, std::span<const int16_t> samples, int channels) {
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), SoundEvent::kSampleRate);
}

void AudioDevice::SetSuspended(bool suspended) {
    if (std::exchange(m_Suspended, suspended) == suspended) return;
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(m_Handles->device);
}

void AudioDevice::Render(int frames, std::vector<float>& samples) {
    const size_t start = samples.size();
    samples.resize(start + static_cast<size_t>(frames) * kLoopbackChannels);
    // The address is taken after resizing, which may move the samples. 800 frames add 1600 floats.
    alcRenderSamplesSOFT(m_Handles->device, samples.data() + start, frames);
}

}  // namespace torvane
