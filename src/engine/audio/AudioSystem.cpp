/*
 * Keeps the sound instances by handle and, in Update, plays them on the device and moves them on
 * in time. The device comes late: OpenSpeakers asks for it, TakeSpeakersIfOpen polls the future,
 * and StillAwaitsSpeakers holds all instances back until it is there or the wait has run out. From
 * then on they advance with or without a device. StartRecording swaps whatever device there is for
 * a loopback.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundEvent.h"

namespace torvane {

AudioSystem::AudioSystem(bool useSpeakers) : m_AwaitingSpeakers(useSpeakers) {
    s_Current = this;
}

AudioSystem::~AudioSystem() {
    s_Current = nullptr;
    // The sound library tears itself down as the program ends, and would pull its code from under a thread that is
    // still opening the speakers. A thread that a silent sound server holds up for longer is only waiting.
    if (m_OpeningSpeakers.valid()) m_OpeningSpeakers.wait_for(kSpeakersAwaitedAtEnd);
}

std::shared_ptr<const SoundEvent> AudioSystem::LoadEvent(std::string_view path) {
    // The result is kept even when it is null, so a path that names no event is loaded only once.
    const auto [entry, isNew] = m_Events.try_emplace(std::string(path));
    if (isNew) entry->second = Resources::Load<SoundEvent>(SoundEvent::ResourcePath(path));
    return entry->second;
}

SoundHandle AudioSystem::Create(std::string_view path) {
    const std::shared_ptr<const SoundEvent> event = LoadEvent(path);
    if (!event) return SoundHandle::None;

    // The older sound's own event decides whether it gives way, not the new one's. This runs
    // before the new instance is added, so a yielding sound does not stop itself.
    for (auto& [handle, other] : m_Instances) {
        if (other.GetEvent().yields && other.GetEvent().group == event->group) other.Stop(true);
    }

    const float pitch = SemitonesToRatio(m_PitchRandom.Range(-event->pitchVariation, event->pitchVariation));
    // Handles count up and are not used again, so an old one finds nothing rather than somebody
    // else's sound.
    const SoundHandle handle{++m_LastHandle};
    // Raised once the instance is in the map. Adding to a std::map leaves its other entries in
    // place, so a listener may create further sounds from here.
    OnSound.Raise(m_Instances.try_emplace(handle, std::string(path), event, pitch).first->second.Path());
    return handle;
}

SoundInstance* AudioSystem::Find(SoundHandle handle) {
    const auto found = m_Instances.find(handle);
    return found == m_Instances.end() ? nullptr : &found->second;
}

// A freed sound and a handle that was never given out both read as Stopped.
PlaybackState AudioSystem::State(SoundHandle handle) const {
    const auto found = m_Instances.find(handle);
    return found == m_Instances.end() ? PlaybackState::Stopped : found->second.State();
}

bool AudioSystem::SetGroupVolume(std::string_view group, float volume) {
    // The volume is kept between 0 and 1, so 1.5 is stored as 1. A group that was never set plays
    // at 1.
    if (IsGroup(group)) m_GroupVolumes[std::string(group)] = Clamp01(volume);
    return IsGroup(group);
}

float AudioSystem::GroupVolume(std::string_view group) const {
    const auto found = m_GroupVolumes.find(group);
    return found == m_GroupVolumes.end() ? 1 : found->second;
}

void AudioSystem::OpenSpeakers() {
    // A valid future means the opening is under way, and a cleared flag that the speakers are
    // unwanted, taken or overdue. Either way a repeated call does nothing.
    if (!m_AwaitingSpeakers || m_OpeningSpeakers.valid()) return;
    m_OpeningSpeakers = AudioDevice::OpenSpeakers();
    m_SpeakersAskedAt = Clock::RealTime();
}

void AudioSystem::TakeSpeakersIfOpen() {
    using namespace std::chrono_literals;
    // Waiting for zero seconds only looks, and does not hold up the frame. Taking the result
    // leaves the future invalid, so the rest runs once per opening.
    if (!m_OpeningSpeakers.valid() || m_OpeningSpeakers.wait_for(0s) != std::future_status::ready) return;
    // The flag is already down only if the wait ran out earlier, so the delay is logged just for
    // that case.
    const bool late = !m_AwaitingSpeakers;
    m_AwaitingSpeakers = false;
    m_Device = m_OpeningSpeakers.get();
    if (m_Device && !m_Device->MakeCurrent()) m_Device.reset();
    if (!m_Device) return Log::Warning("There is no sound device, so the game will be silent");
    if (late) Log::Info("The sound device opened after {:.1f} s", Clock::RealTime() - m_SpeakersAskedAt);
}

bool AudioSystem::StillAwaitsSpeakers() {
    if (!m_AwaitingSpeakers) return false;
    // Not asked for before the first picture is up.
    if (!m_OpeningSpeakers.valid() || Clock::RealTime() - m_SpeakersAskedAt < kSpeakersAwaitedSeconds) return true;
    // Asked for at 10 s, the speakers hold sounds back at 10.5 but no longer at 11. Lowering the
    // flag makes the warning appear once; the future stays, so the device can still be taken
    // later.
    m_AwaitingSpeakers = false;
    Log::Warning("The sound device has not opened in {} s, so the game goes on in silence until it does",
                 kSpeakersAwaitedSeconds);
    return false;
}

void AudioSystem::SetSuspended(bool suspended) {
    if (m_Device) m_Device->SetSuspended(suspended);
}

void AudioSystem::StartRecording() {
    m_AwaitingSpeakers = false;
    // Forgets a pending opening, which would otherwise replace the loopback when it came through.
    m_OpeningSpeakers = {};
    for (auto& [handle, instance] : m_Instances) instance.DropVoice();
    // The old device goes after the voices that use it and before the loopback opens. Assigning
    // the new one directly would make its context current first, and the old device would then
    // delete its buffers in the wrong context.
    m_Device.reset();
    m_Device = AudioDevice::OpenLoopback();
    m_IsRecording = m_Device != nullptr;
}

void AudioSystem::Update() {
    TakeSpeakersIfOpen();
    // Sounds wait at their start for the moment the speakers take to open, so that the first ones are heard whole.
    if (StillAwaitsSpeakers()) return;

    const float seconds = Clock::RealDeltaTime();
    const AudioListener* listener = AudioListener::Current();
    const Node* ears = listener ? &listener->GetNode() : nullptr;

    // Done before advancing, so a sound that ends in this update can still be found until the next
    // one.
    std::erase_if(m_Instances, [](const auto& entry) { return entry.second.IsOver(); });
    for (auto& [handle, instance] : m_Instances) {
        // Sounded before it is advanced, so a new instance is first heard from its start.
        if (m_Device) instance.Sound(*m_Device, GroupVolume(instance.GetEvent().group), ears);
        instance.Advance(seconds);
    }
    // Comes after the loop, so the mix includes this frame's changes. The flag is set only with a
    // device, so none is checked for here.
    if (m_IsRecording) m_Device->Render(RoundToInt(seconds * SoundEvent::kSampleRate), m_Recording);
}

}  // namespace torvane
