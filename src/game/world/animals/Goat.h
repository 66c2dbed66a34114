/*
 * Declares the goat, which adds timed hops and kicks to the shared animal behaviour and holds the
 * tuning values for both.
 */
#pragma once

#include "game/world/animals/Animal.h"

namespace torvane {

/// Hops to and fro on its ledge, and kicks whatever comes near.
class Goat final : public Animal, public ITriggerListener2D {
public:
    static void Describe(Type<Goat>& type);

    void Reset() override;
    void Kill(CauseOfDeath causeOfDeath) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void ImpactWithSurface(float collisionEnergy, bool collidedWithStaticSurface) override;
    void UpdateIdleBehaviour() override;

    void HandleEventCollapserTriggered();
    Sequence CR_Hop();
    void Kick(PhysicalObject& objectKicked);
    Sequence CR_KickAndReturnToNormalState(Ref<PhysicalObject> objectKicked);

    // Times are in seconds.

    bool m_FacingRight = false;
    // A moment on the game clock, not a duration: no hop starts before it, and each hop sets it
    // anew.
    float m_TimeToNextPlayIdleInteruption = 1;
    float m_HopAnimDuration = 0;
    // Serves twice: as the least time in a state before a hop, and as the lower end of the random
    // wait between hops.
    float m_TimeBetweenMovementsMin = 2;
    float m_TimeBetweenMovementsMax = 4;
    float m_TimeToAvoidHoppingAfterCollapserTriggered = 5;
    float m_HopStrength = 300;
    float m_HopVelocityFactorXMin = 0.1f;  // sideways, as a fraction of upwards
    float m_HopVelocityFactorXMax = 0.2f;

    Ref<ParticleSystem> m_Prefab_ParticleSystemKickImpact;
    // One instance made at creation, moved and replayed for each kick.
    Ref<ParticleSystem> m_ParticlesKickImpact;
    float m_DelayBeforeKickHasImpact = 0.02f;
    float m_TimeToPlayReactionFor = 1;
    float m_ForceToKickAt = 20;
    float m_AngularVelocityToApplyOnKick = 400;
};

}  // namespace torvane
