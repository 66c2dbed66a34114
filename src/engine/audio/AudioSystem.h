#pragma once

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

    /// Opens the speakers if they were asked for and are not open yet. Until then, sounds wait at their start.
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
    std::shared_ptr<const SoundEvent> LoadEvent(std::string_view path);
    void Update();

    static inline AudioSystem* s_Current = nullptr;

    std::unique_ptr<AudioDevice> m_Device;
    bool m_AwaitingSpeakers = false;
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
