#pragma once

#include <span>

#include "engine/audio/SoundHandle.h"
#include "engine/scene/Component.h"

namespace torvane {

class SoundInstance;

struct SoundManagerParameter {
    const std::string& GetName() const { return name; }
    float GetValue() const { return value; }

    std::string name;
    float value = 0;
};

/// A sound that follows a node.
struct SoundManagerMovingSound {
    Ref<Node> GetTransform() const { return transform; }
    SoundHandle GetEventInstance() const { return eventIns; }

    Ref<Node> transform;
    SoundHandle eventIns = SoundHandle::None;
};

/// Plays every sound and music track of the game, by event path.
///
/// PlayEvent and PlayMusic give a tracked handle, and only those can be stopped, paused or asked about. One-shots just
/// play out. Changing the scene stops nothing.
class SoundManager final : public Component {
public:
    static void Describe(Type<SoundManager>& type);
    /// Made on first use.
    static SoundManager& Instance();
    /// Null before the first use and once it is gone, as while the game shuts down.
    static SoundManager* Current() { return instance.Get(); }

    /// A volume of 0 leaves the event's own.
    SoundHandle PlayEvent(std::string_view path, Ref<Node> follow, float volume = 0);
    SoundHandle PlayEvent(std::string_view path, const Vec3& position, float volume = 0);
    void PlayOneShotSound(std::string_view path, Ref<Node> follow);
    void PlayOneShotSound(std::string_view path, const Vec3& position,
                          std::span<const SoundManagerParameter> parameters = {});
    /// Fades out the track that it last started.
    SoundHandle PlayMusic(std::string_view path, Ref<Node> follow);
    SoundHandle PlayMusic(std::string_view path, const Vec3& position);

    void StopEvent(SoundHandle handle, bool fadeout);
    void StopAllEvents(bool fadeout);
    void PauseEvent(SoundHandle handle) { SetPaused(handle, true); }
    void ResumeEvent(SoundHandle handle) { SetPaused(handle, false); }
    void PauseAllEvents();
    void ResumeAllEvents();
    /// False from the moment it begins to fade out.
    bool IsPlaying(SoundHandle handle) const;

    // These reach a sound for as long as it is heard, tracked or not.

    void UpdateEventParameter(SoundHandle handle, const SoundManagerParameter& parameter);
    void UpdateEventParameters(SoundHandle handle, std::span<const SoundManagerParameter> parameters);
    void SetEventVolume(SoundHandle handle, float volume);
    /// Straight after the start, this skips the sound's beginning.
    void SeekEvent(SoundHandle handle, float seconds);

    void ChangeFXVolume(float volume);
    void SetFXVolume();
    void ChangeMusicVolume(float volume);
    void SetMusicVolume();
    /// While held, as under an advert, the music is silent whatever volume is asked for; the last one asked for is
    /// heard once it is let go.
    void HoldMusicSilent(bool held);
    // Neither is heard before the next SetFXVolume.
    void ChangeAndSaveFXVolume(float volume) { savedFXVolume = std::exchange(fxVolume, volume); }
    void RestoreFXVolume() { fxVolume = savedFXVolume; }

    float musicVolume = 1;
    float fxVolume = 1;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void Init();
    /// Logs a path that names no event.
    static SoundHandle GetEventInstance(std::string_view path);
    SoundHandle StartTracked(std::string_view path, const Vec3& position, float volume);
    static SoundHandle StartOneShot(std::string_view path, const Vec3& position,
                                    std::span<const SoundManagerParameter> parameters);
    SoundHandle Follow(SoundHandle handle, Ref<Node> node);
    void FadeOutMusic();
    bool IsTracked(SoundHandle handle) const;
    void SetPaused(SoundHandle handle, bool paused);

    static inline Ref<SoundManager> instance;

    std::vector<SoundHandle> eventsList;
    SoundHandle music = SoundHandle::None;
    std::vector<SoundManagerMovingSound> positionEvents;
    float savedFXVolume = 0;
    bool musicHeldSilent = false;
};

}  // namespace torvane
