/*
 * Starts sounds through the audio system and keeps the handles of those that may later be stopped
 * or paused. Tracked handles go into eventsList, and those that follow a node into positionEvents;
 * each late update drops what has stopped and moves the rest. A handle is looked up afresh at each
 * use, because its sound may have ended since, and a call on a missing sound does nothing. Volumes
 * are set on whole groups, apart from the current music, whose own volume is set as well.
 */
#include "game/presentation/audio/SoundManager.h"

#include "engine/audio/AudioSystem.h"

namespace torvane {
namespace {

/// Null if the sound is over, or the world runs without an engine.
SoundInstance* FindSound(SoundHandle handle) {
    return AudioSystem::Current() ? AudioSystem::Current()->Find(handle) : nullptr;
}

// A sound that cannot be found counts as stopped, which is how ended sounds leave the lists.
PlaybackState StateOf(SoundHandle handle) {
    const SoundInstance* sound = FindSound(handle);
    return sound ? sound->State() : PlaybackState::Stopped;
}

bool HasStopped(SoundHandle handle) {
    return StateOf(handle) == PlaybackState::Stopped;
}

bool SetGroupVolume(std::string_view group, float volume) {
    return AudioSystem::Current() && AudioSystem::Current()->SetGroupVolume(group, volume);
}

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::Describe(Type<SoundManager>& type) {
    type.Field("musicVolume", &SoundManager::musicVolume);
    type.Field("fxVolume", &SoundManager::fxVolume);
}

// Relies on AddComponent running OnCreate before it returns, since that is what sets instance.
SoundManager& SoundManager::Instance() {
    if (!instance) Node::Create("SoundManager")->AddComponent<SoundManager>();
    return *instance;
}

void SoundManager::OnCreate() {
    // A second manager removes its whole node and leaves the first one, with its lists, as it was.
    if (instance) return Destroy(&GetNode());
    instance = this;
    GetNode().KeepAcrossScenes();
    Init();
}

void SoundManager::Init() {
    eventsList.clear();
    positionEvents.clear();
}

// The clearing has to come first: what remains was just found, so the loop can use FindSound's
// result without a null check.
void SoundManager::OnLateUpdate() {
    std::erase_if(eventsList, HasStopped);
    std::erase_if(positionEvents, [](const SoundManagerMovingSound& moving) { return HasStopped(moving.eventIns); });
    for (const SoundManagerMovingSound& moving : positionEvents) {
        // Without its node a sound plays on where it last was, and its entry goes when it stops.
        if (moving.transform) FindSound(moving.eventIns)->SetPosition(moving.transform->Position());
    }
}

// Without an audio system this gives None quietly; only a path that cannot be created is logged.
SoundHandle SoundManager::GetEventInstance(std::string_view path) {
    if (!AudioSystem::Current()) return SoundHandle::None;
    const SoundHandle handle = AudioSystem::Current()->Create(path);
    if (handle == SoundHandle::None) Log::Error("There is no sound event \"{}\"", path);
    return handle;
}

// The position is set before the start, so that the first moment is heard from the right place. A
// sound that could not be made is not tracked, and the caller gets None.
SoundHandle SoundManager::StartTracked(std::string_view path, const Vec3& position, float volume) {
    const SoundHandle handle = GetEventInstance(path);
    if (SoundInstance* sound = FindSound(handle)) {
        sound->SetPosition(position);
        sound->Start();
        if (volume > 0) sound->SetVolume(volume);
        eventsList.push_back(handle);
    }
    return handle;
}

// Parameters and the single play are set before the start, so they hold from the first moment. The
// handle stays out of eventsList, so StopAllEvents and PauseAllEvents pass it by.
SoundHandle SoundManager::StartOneShot(std::string_view path, const Vec3& position,
                                       std::span<const SoundManagerParameter> parameters) {
    const SoundHandle handle = GetEventInstance(path);
    if (SoundInstance* sound = FindSound(handle)) {
        for (const auto& [name, value] : parameters) sound->SetParameter(name, value);
        sound->SetPosition(position);
        sound->PlayOnlyOnce();
        sound->Start();
    }
    return handle;
}

// Separate from tracking: one-shots follow their node too, and a tracked sound goes on following
// while it fades out.
SoundHandle SoundManager::Follow(SoundHandle handle, Ref<Node> node) {
    if (handle != SoundHandle::None) positionEvents.push_back({node, handle});
    return handle;
}

// The node must exist, as its position is read at once; Follow first moves the sound in a late
// update.
SoundHandle SoundManager::PlayEvent(std::string_view path, Ref<Node> follow, float volume) {
    return Follow(StartTracked(path, follow->Position(), volume), follow);
}

SoundHandle SoundManager::PlayEvent(std::string_view path, const Vec3& position, float volume) {
    const SoundHandle handle = StartTracked(path, position, volume);
    if (handle == SoundHandle::None) Log::Info("<color=red>===>Can't find SFX {0} !!</color>", path);
    return handle;
}

void SoundManager::PlayOneShotSound(std::string_view path, Ref<Node> follow) {
    Follow(StartOneShot(path, follow->Position(), {}), follow);
}

void SoundManager::PlayOneShotSound(std::string_view path, const Vec3& position,
                                    std::span<const SoundManagerParameter> parameters) {
    StartOneShot(path, position, parameters);
}

void SoundManager::FadeOutMusic() {
    if (IsPlaying(music)) StopEvent(music, true);
}

// The fade must come before the new track, because music is overwritten and the old handle would
// be lost. The two overlap while the old one fades.
SoundHandle SoundManager::PlayMusic(std::string_view path, Ref<Node> follow) {
    FadeOutMusic();
    return music = PlayEvent(path, follow);
}

SoundHandle SoundManager::PlayMusic(std::string_view path, const Vec3& position) {
    FadeOutMusic();
    return music = PlayEvent(path, position);
}

// The handle is forgotten before the sound ends, so a second stop does nothing, even one without a
// fade.
void SoundManager::StopEvent(SoundHandle handle, bool fadeout) {
    if (std::erase(eventsList, handle) == 0) return;
    if (SoundInstance* sound = FindSound(handle)) sound->Stop(fadeout);
}

// StopEvent removes from this same list, so the loop takes the front until none is left instead of
// iterating.
void SoundManager::StopAllEvents(bool fadeout) {
    while (!eventsList.empty()) StopEvent(eventsList.front(), fadeout);
}

bool SoundManager::IsTracked(SoundHandle handle) const {
    return std::ranges::count(eventsList, handle) > 0;
}

// A sound that is fading out is no longer tracked, so it cannot be paused halfway.
void SoundManager::SetPaused(SoundHandle handle, bool paused) {
    if (SoundInstance* sound = FindSound(handle); sound && IsTracked(handle)) sound->SetPaused(paused);
}

void SoundManager::PauseAllEvents() {
    for (const SoundHandle handle : eventsList) PauseEvent(handle);
}

// Also resumes sounds that were paused one by one, as no record is kept of how a pause came about.
void SoundManager::ResumeAllEvents() {
    for (const SoundHandle handle : eventsList) ResumeEvent(handle);
}

bool SoundManager::IsPlaying(SoundHandle handle) const {
    return IsTracked(handle) && StateOf(handle) == PlaybackState::Playing;
}

void SoundManager::UpdateEventParameter(SoundHandle handle, const SoundManagerParameter& parameter) {
    if (SoundInstance* sound = FindSound(handle)) sound->SetParameter(parameter.name, parameter.value);
}

void SoundManager::UpdateEventParameters(SoundHandle handle, std::span<const SoundManagerParameter> parameters) {
    for (const SoundManagerParameter& parameter : parameters) UpdateEventParameter(handle, parameter);
}

void SoundManager::SetEventVolume(SoundHandle handle, float volume) {
    if (SoundInstance* sound = FindSound(handle)) sound->SetVolume(volume);
}

void SoundManager::SeekEvent(SoundHandle handle, float seconds) {
    if (SoundInstance* sound = FindSound(handle)) sound->Seek(seconds);
}

// Stored before it is applied, so the value is kept even when there is no audio system to take it.
void SoundManager::ChangeFXVolume(float volume) {
    fxVolume = volume;
    SetFXVolume();
}

void SoundManager::SetFXVolume() {
    if (SetGroupVolume(AudioSystem::kEffectsGroup, fxVolume)) Log::Info("Successful set fx volume to {}", fxVolume);
}

void SoundManager::ChangeMusicVolume(float volume) {
    musicVolume = volume;
    SetMusicVolume();
}

// With 0.8 asked for while held silent, the group and the track get 0, but the log and musicVolume
// keep 0.8.
void SoundManager::SetMusicVolume() {
    const float heard = musicHeldSilent ? 0 : musicVolume;
    if (!SetGroupVolume(AudioSystem::kMusicGroup, heard)) return;
    if (IsPlaying(music)) SetEventVolume(music, heard);
    Log::Info("Successful set music volume to {}", musicVolume);
}

// A flag, not a count: one release ends any number of holds.
void SoundManager::HoldMusicSilent(bool held) {
    musicHeldSilent = held;
    SetMusicVolume();
}

}  // namespace torvane
