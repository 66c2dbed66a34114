#pragma once

#include <future>
#include <utility>

#include "engine/audio/SoundInstance.h"
#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "engine/scene/Frame.h"

namespace torvane {

/// Plays sound events by path, mixed in groups. Without a device everything runs as usual, in silence.
class AudioSystem {
public:
    static constexpr std::string_view kEffectsGroup = "vca:/FX";
    static constexpr std::string_view kMusicGroup = "vca:/Music";

    /// An instance of this event has been made.
    static inline Event<const std::string& /*path*/> OnSound;

    /// Null without an engine.
    static AudioSystem* Current() { return s_Current; }
    static bool IsGroup(std::string_view path) { return path == kEffectsGroup || path == kMusicGroup; }

    /// The speakers open on OpenSpeakers, not here: waking the sound card takes longer than drawing the first picture.
    explicit AudioSystem(bool useSpeakers);
    ~AudioSystem();

    /// Starts opening the speakers if they were asked for, and returns at once. Sounds wait at their start until the
    /// speakers are open, but for no longer than kSpeakersAwaitedSeconds: then they run on in silence, and are heard
    /// from where they are once the speakers open.
    void OpenSpeakers();

    /// An instance that waits to be started, or None if the path names no event. It is freed when it has stopped.
    SoundHandle Create(std::string_view path);
    /// Null once it is freed. Do not keep it beyond the frame.
    SoundInstance* Find(SoundHandle handle);
    PlaybackState State(SoundHandle handle) const;

    /// False if there is no such group.
    bool SetGroupVolume(std::string_view group, float volume);
    float GroupVolume(std::string_view group) const;
    /// Holds the device still while no frames run.
    void SetSuspended(bool suspended);

    /// From now on each frame's mix goes into memory instead of the speakers.
    void StartRecording();
    /// The stereo samples, interleaved, since they were last taken.
    std::vector<float> TakeRecording() { return std::exchange(m_Recording, {}); }

private:
    /// Longer than a sound card takes to wake, and short enough that the title's music can start late unnoticed.
    static constexpr float kSpeakersAwaitedSeconds = 1;
    /// Longer than an opening takes that the system answers.
    static constexpr std::chrono::seconds kSpeakersAwaitedAtEnd{1};

    std::shared_ptr<const SoundEvent> LoadEvent(std::string_view path);
    void TakeSpeakersIfOpen();
    /// False once the speakers are open, or have kept the sounds waiting too long.
    bool StillAwaitsSpeakers();
    void Update();

    static inline AudioSystem* s_Current = nullptr;

    std::unique_ptr<AudioDevice> m_Device;
    std::future<std::unique_ptr<AudioDevice>> m_OpeningSpeakers;
    bool m_AwaitingSpeakers = false;
    float m_SpeakersAskedAt = 0;  // real seconds
    std::map<std::string, std::shared_ptr<const SoundEvent>, std::less<>> m_Events;
    std::map<std::string, float, std::less<>> m_GroupVolumes;
    std::map<SoundHandle, SoundInstance> m_Instances;
    uint64_t m_LastHandle = 0;
    RandomStream m_PitchRandom;
    bool m_IsRecording = false;
    std::vector<float> m_Recording;
    FrameSystem m_Updating{FramePhase::Settle, [this] { Update(); }};
};

}  // namespace torvane
