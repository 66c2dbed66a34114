#pragma once

#include "game/world/base/ITriggerable.h"
#include "game/world/base/PhysicalObject.h"
#include "game/world/hazards/PooledEffect.h"

namespace torvane {

class Animator;
class MeshRenderer;
class PhysicalDestructible;

/// A loose block of the mountain. It hangs in the face until something sets it off, then trembles and falls, and kills
/// whatever it strikes hard or pins against something else.
class Collapser : public PhysicalObject, public ITriggerable, public ITriggerListener2D {
public:
    using CollapserAction = Event<>;

    static void Describe(Type<Collapser>& type);

    /// Any collapser has been set off, and has yet to move.
    static inline CollapserAction OnCollapserTriggered;

    void PerformTriggeredAction() override;
    void Reset() override;
    void Deactivate() override;
    void GrappleConnected(GrappleScript& grapple) override;
    bool IsCurrentlyInMotion(std::source_location caller = std::source_location::current()) const override;
    /// It has finished breaking free.
    bool IsInPhysicsMotion() const;
    /// Below this speed it strikes nothing hard enough to harm it or to knock a climber off his rope.
    float StrikeSpeed() const { return m_MinImpactSpeedForHeavyCollision; }

protected:
    void OnCreate() override;
    void OnStart() override;
    bool DisableInEndlessModeIfNotAllowed(const EndlessBaseConfig& endlessBaseConfig) override;
    void ImpactWithSurface(float collisionEnergy, bool collidedWithStaticSurface) override;

    /// True if it did switch the parent off.
    bool DisableParentUnless(bool allowed);
    void PlaySurfaceImpactCamShake();

    std::string m_SoundNameCollapserBreakingFree = "event:/FX/Enviro/RockPulledOut";
    Ref<ParticleSystem> m_ParticlesRubblePrefab;
    Vec2 m_VelocityLastFrame{0};
    bool m_PerformingFallingChecks = false;

private:
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnHitByAvalanche(Node& avalancheParticleSys) override;
    std::string GetImpactWithSurfaceSound() const override;

    static void SendEventCollapserTriggered() { OnCollapserTriggered.Raise(); }
    void StartCollapsing();
    void PlayBreakingFree();
    void AnimTrig_SwitchControlToPhysics();
    void FallUsingPhysics();
    Sequence CR_FallingChecks();

    Sequence CR_CollisionImpactWithDestructible(Ref<PhysicalDestructible> object);
    /// Whether something has just checked its fall.
    bool IsCrushImpactEventValid();
    Sequence CR_CheckIfDestructibleCrushed(Ref<PhysicalDestructible> object);

    Ref<Animator> m_Animator;  // without one it drops at once
    Ref<MeshRenderer> m_MainMesh;
    PooledEffect m_ParticlesRubble{*this};
    std::string m_SoundNameCollisionImpactHeavy = "event:/FX/Enviro/RockHitsGroundLarge";
    SoundHandle m_SoundEventBoulderStartedRolling{};
    bool m_StartedCollapsing = false;
    float m_LastTimeVelocityRecorded = 0;
    float m_LastTimeHadValidCrushImpactEvent = 0;

    bool m_TriggerOnGrappleConnect = true;
    bool m_TriggeredOnHardPhysicalObjImpact = false;
    float m_PhysicalObjVelocityMagRequiredToTrigger = 5;
    float m_CollisionEnergyNeededForCamShake = 15;

    // A blow is judged by how much it changes its victim's velocity.
    float m_MinImpactSpeedForHeavyCollision = 14;
    float m_VelocityChangeNeededForImpactGrappleDisconnect = 14;
    float m_VelocityChangeNeededForKillByImpact = 22;
    int m_NumFramesDelayForDestructibleImpactCheck = 3;  // physics steps

    // A crush is judged by how much it changes the collapser's own.
    float m_ImpactSpeedThatResultsInCrush = 4;
    float m_ChangeInVelocityNeededForCrush = 3;
    float m_TimeOverWhichVelocityCheckInvalid = 0.05f;  // seconds
    float m_TimePlayerImpactEventValidFor = 0.05f;      // seconds
    int m_NumFramesDelayForCollisionCheck = 4;          // physics steps

    bool m_IsGiantScaryBoulderOfDeath = false;
    float m_SpeedUnderWhichBoulderConsideredStationary = 0.6f;
};

}  // namespace torvane
