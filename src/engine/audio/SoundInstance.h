#pragma once

#include <map>

#include "engine/audio/SoundHandle.h"
#include "engine/audio/Voice.h"

namespace torvane {

class Node;
struct SoundParameter;

/// One playing of a sound event. Its state runs on the game's real-time clock, never the device's, so the game behaves
/// the same with speakers or without. What is set in the frame it starts holds from its first sample.
class SoundInstance {
public:
    SoundInstance(std::string path, std::shared_ptr<const SoundEvent> event, float pitch);

    const std::string& Path() const { return m_Path; }
    const SoundEvent& GetEvent() const { return *m_Event; }
    PlaybackState State() const { return m_State; }

    void Start();
    void Stop(bool allowFadeOut);
    /// For a sound that nobody will stop: it ends even if its event is a loop. Call it before the start.
    void PlayOnlyOnce() { m_Loop = false; }
    void SetPaused(bool paused) { m_Paused = paused; }
    void SetPosition(const Vec3& position) { m_Position = position; }
    /// Above 1 it raises a quiet event, as far as the full level of its samples.
    void SetVolume(float volume) { m_Volume = volume; }
    /// A name that the event does not have is ignored.
    void SetParameter(std::string_view name, float value);
    void Seek(float seconds);

    // For the audio system alone.

    void Advance(float seconds);
    void Sound(AudioDevice& device, float groupVolume, const Node* listener);
    void DropVoice() { m_Voice.reset(); }
    bool IsOver() const;

private:
    void BeginFadeOut(float seconds);
    float Gain() const;
    float Pitch() const;

    std::string m_Path;
    std::shared_ptr<const SoundEvent> m_Event;
    std::unique_ptr<Voice> m_Voice;
    std::map<const SoundParameter*, float> m_Parameters;
    PlaybackState m_State = PlaybackState::Stopped;
    Vec3 m_Position{0};
    float m_BasePitch;
    float m_Volume = 1;
    float m_Time = 0;  // seconds into the samples
    float m_Fade;      // 0 to 1
    float m_FadeOutTime = kInfinity;
    bool m_Loop;
    bool m_Paused = false;
    bool m_Ended = false;
};

}  // namespace torvane
