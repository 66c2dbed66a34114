#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace torvane {

/// Identifies one playing of a sound event. None is what a path without an event gives.
enum class SoundHandle : uint64_t { None = 0 };

struct SoundManagerParameter {
    std::string name;
    float value = 0;
};

/// Plays every sound and music track of the game, by event path.
// TODO: only the interface so far.
class SoundManager final : public Component {
public:
    /// Made on first use.
    static SoundManager& Instance() {
        if (!instance) {
            instance = Node::Create("SoundManager")->AddComponent<SoundManager>();
            instance->GetNode().KeepAcrossScenes();
        }
        return *instance;
    }

    /// A volume of 0 leaves the event's own.
    SoundHandle PlayEvent(std::string_view /*path*/, Ref<Node> /*follow*/, float /*volume*/ = 0) { return {}; }
    SoundHandle PlayEvent(std::string_view /*path*/, const Vec3& /*position*/, float /*volume*/ = 0) { return {}; }
    void PlayOneShotSound(std::string_view /*path*/, Ref<Node> /*follow*/) {}
    void PlayOneShotSound(std::string_view /*path*/, const Vec3& /*position*/,
                          std::span<const SoundManagerParameter> = {}) {}
    SoundHandle PlayMusic(std::string_view /*path*/, Ref<Node> /*follow*/) { return {}; }
    SoundHandle PlayMusic(std::string_view /*path*/, const Vec3& /*position*/) { return {}; }

    void StopEvent(SoundHandle, bool /*fadeout*/) {}
    void StopAllEvents(bool /*fadeout*/) {}
    void PauseEvent(SoundHandle) {}
    void ResumeEvent(SoundHandle) {}
    void PauseAllEvents() {}
    void ResumeAllEvents() {}
    bool IsPlaying(SoundHandle) const { return false; }
    void UpdateEventParameter(SoundHandle, const SoundManagerParameter&) {}

    void ChangeFXVolume(float /*volume*/) {}
    void ChangeMusicVolume(float /*volume*/) {}

private:
    static inline Ref<SoundManager> instance;
};

}  // namespace torvane
