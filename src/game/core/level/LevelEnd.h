#pragma once

#include "engine/physics/Contacts.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/world/base/ITriggerable.h"
#include "game/world/base/SceneObject.h"

namespace torvane {

class Animator;
class ParticleSystem;

/// The flag at the top of a level. A tap on it pulls the climber in, and their arrival ends the climb.
class LevelEnd final : public SceneObject, public ITriggerable, public IPickListener {
public:
    static void Describe(Type<LevelEnd>& type);

    static inline Event<Vec3 /*target*/> OnConnectedToEndMarker;
    static inline Event<Vec3 /*flagPosition*/> OnReachingEndMarker;
    static inline Event<> OnReachedEndOfLevelScreen;

    void PerformTriggeredAction() override;
    void Reset() override;

    /// Where the climber is pulled to.
    Vec3 m_AutoSuckLocationPos{0};

private:
    void OnCreate() override;
    void OnPickDown() override;
    Sequence CR_ShowEndScreenAfterDelay();

    Ref<Node> m_AutoSuckToLocation;
    Ref<ParticleSystem> m_WinParticles;
    Ref<Animator> m_AnimRaiseFlag;
    float m_DelayBeforeLoadingEndScreen = 2;  // seconds
    float m_FireworksDuration = 6;            // seconds, from the end screen on

    SoundHandle m_SoundEventFireworks = SoundHandle::None;
    bool m_ConnectedGrappleToFlag = false;
};

}  // namespace torvane
