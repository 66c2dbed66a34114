#pragma once

#include "engine/audio/SoundHandle.h"
#include "game/world/base/ITriggerable.h"
#include "game/world/base/SceneObject.h"

namespace torvane {

class CameraFollower;
class ParticleSystem;

/// A rumble of warning, then snow that sweeps down the face. It pushes nothing itself: physical objects know its
/// particles by their emitter being this node's child, and react on their own.
class Avalanche final : public SceneObject, public ITriggerable {
public:
    static void Describe(Type<Avalanche>& type);

    void PerformTriggeredAction() override;
    /// A soft stop lets the sounds and the shake die away, and then counts as an avalanche survived.
    void StopAvalanche(bool HardStop);
    void Reset() override;

    bool m_AvalancheActive = false;

private:
    void OnCreate() override;
    void OnLevelFinished();

    Sequence CR_RunAvalancheSequence();
    Sequence CR_FadeOutAvalancheEffects();

    Ref<ParticleSystem> m_AvalancheWarningParticles;
    Ref<ParticleSystem> m_AvalancheMainParticles;
    Ref<Node> m_AnchorSoundLocation;
    Ref<CameraFollower> m_CameraFollower;  // with one, the snow falls wherever the climber is
    SoundHandle m_SoundEventAvalancheWarning{};
    SoundHandle m_SoundEventAvalancheSequence{};

    // Seconds
    float m_AdvanceWarningBeforeAvalancheStarts = 2;
    float m_TimeToEmitParticlesFor = 3;
    float m_TimeToEmitParticlesForEndless = 4;
    float m_ShakeFadeOutTime = 1.2f;
};

}  // namespace torvane
