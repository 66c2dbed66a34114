/*
 * Runs one playing as a small state machine on game time. Start, Stop and Advance move the state,
 * the time and the fade, and Sound then mirrors them in a Voice, which it creates when there is
 * none. An ended instance stays ended, because Start refuses it.
 */
#include "engine/audio/SoundInstance.h"

#include "engine/audio/SoundEvent.h"
#include "engine/scene/Node.h"

namespace torvane {

SoundInstance::SoundInstance(std::string path, std::shared_ptr<const SoundEvent> event, float pitch)
    : m_Path(std::move(path)),
      m_Event(std::move(event)),
      m_BasePitch(pitch),
      m_Fade(m_Event->fadeIn > 0 ? 0 : 1),
      m_Loop(m_Event->loop) {}

void SoundInstance::Start() {
    if (m_State == PlaybackState::Stopped && !m_Ended) m_State = PlaybackState::Playing;
}

void SoundInstance::Stop(bool allowFadeOut) {
    BeginFadeOut(allowFadeOut ? m_Event->fadeOut : 0);
}

void SoundInstance::BeginFadeOut(float seconds) {
    // A paused sound would never get to the end of its fade.
    if (seconds > 0 && m_State != PlaybackState::Stopped && !m_Paused) {
        m_State = PlaybackState::Stopping;
        // The shortest fade asked for wins: a 0.5 s stop hastens a 2 s release, but not the
        // reverse. The first is taken as it is, since the time starts infinite.
        m_FadeOutTime = std::min(m_FadeOutTime, seconds);
    } else {
        m_State = PlaybackState::Stopped;
        m_Ended = true;
        m_Fade = 0;
    }
}

void SoundInstance::SetParameter(std::string_view name, float value) {
    const SoundParameter* parameter = m_Event->parameters.Find(name);
    if (!parameter) return;
    // The key points into the event, which m_Event keeps alive.
    m_Parameters[parameter] = value;
    if (parameter->release && value >= 1) BeginFadeOut(*parameter->release);
}

void SoundInstance::Seek(float seconds) {
    m_Time = Clamp(seconds, 0, m_Event->length);
    DropVoice();
}

void SoundInstance::Advance(float seconds) {
    if (m_State == PlaybackState::Stopped || m_Paused) return;

    m_Time += seconds * Pitch();
    if (m_Loop) m_Time = Repeat(m_Time, m_Event->length);

    const bool stopping = m_State == PlaybackState::Stopping;
    if (stopping) {
        // The time is for the whole way from 1 to 0, so a stop halfway through a fade-in takes
        // half of it.
        m_Fade = MoveTowards(m_Fade, 0, seconds / m_FadeOutTime);
    } else if (m_Fade < 1) {
        m_Fade = MoveTowards(m_Fade, 1, seconds / m_Event->fadeIn);
    }

    // A natural end leaves m_Fade alone, so the voice can play its last samples at full gain.
    m_Ended = (stopping && m_Fade == 0) || (!m_Loop && m_Time >= m_Event->length);
    if (m_Ended) m_State = PlaybackState::Stopped;
}

void SoundInstance::Sound(AudioDevice& device, float groupVolume, const Node* listener) {
    // A stopped sound gets no new voice, but one it still has is updated below, which brings a
    // cut's zero gain to the device.
    if (!m_Voice && m_State != PlaybackState::Stopped)
        m_Voice = std::make_unique<Voice>(device, m_Path, *m_Event, m_Loop, m_Time);
    if (!m_Voice) return;

    const bool placed = m_Event->spatial && listener;
    const Vec3 offset = placed ? Inverse(listener->Rotation()) * (m_Position - listener->Position()) : Vec3(0);
    m_Voice->Update({.gain = Gain() * groupVolume, .pitch = Pitch(), .offset = offset, .paused = m_Paused});
}

bool SoundInstance::IsOver() const {
    // The device runs a little behind the game: let it finish, or ramp down, rather than cut it with a click.
    return m_Ended && !(m_Voice && m_Voice->IsAudible());
}

float SoundInstance::Gain() const {
    float gain = m_Event->volume * m_Volume;
    for (const auto& [parameter, value] : m_Parameters) gain *= parameter->volume.Evaluate(value);
    // Clamped before the fade: a gain of 2 at half fade gives 0.5, not 1.
    return Clamp01(gain) * m_Fade;
}

float SoundInstance::Pitch() const {
    float pitch = m_BasePitch;
    for (const auto& [parameter, value] : m_Parameters) pitch *= parameter->pitch.Evaluate(value);
    return pitch;
}

}  // namespace torvane
