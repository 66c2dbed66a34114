#pragma once

#include "game/world/base/BehaviourState.h"
#include "game/world/base/PhysicalDestructible.h"

namespace torvane {

/// The climber or an animal: something with a state of mind, that can be hurt, dazed and thrown about.
class LivingThing : public PhysicalDestructible {
public:
    static void Describe(Type<LivingThing>& type);

    void Reset() override;
    void Kill(CauseOfDeath causeOfDeath) override;
    void ApplyImpulseForce(Vec2 sourcePosition, float impulseForce, float angularVelocityToApply) override;
    void CaughtByAnimal(Animal& animal) override;
    void ReleasedByAnimal() override;
    void Deactivate() override;

    BehaviourState Behaviour() const { return m_Behaviour; }
    /// True if the state changed. The dead take no state but None.
    virtual bool ChangeBehaviourState(BehaviourState newState);
    virtual void ReturnToNormalBehaviour() { ChangeBehaviourState(BehaviourState::None); }

protected:
    void OnCreate() override;
    void ImpactWithSurface(float collisionEnergy, bool collidedWithStaticSurface) override;
    void ImpactWithEnoughEnergyToDestroy() override;

    virtual void InjuryFromImpact(float collisionEnergy);
    virtual void ImpactWithSurfaceHardEnoughToDaze();
    virtual void StopDazedEffects(bool fadeAway);
    virtual void ResetState();
    virtual void UpdateToMostAppropriateNormalState() { ChangeBehaviourState(BehaviourState::Idle); }
    /// Faces the other way.
    void SwapDirection();

    std::string m_SoundNameCollisionImpactGrunt = "living thing class spawned incorrectly";
    BehaviourState m_Behaviour = BehaviourState::Deactivated;
    float m_TimeLastChangedState = 0;
    float m_CollisionEnergyMinToCauseInjury = 10;
    float m_CollisionEnergyNeededToDaze = 27;
    float m_CollisionEnergyThatCausesCatToDrop = 20;

private:
    Sequence CR_MakeDazed();
    Sequence CR_ReactionToHitWithForce();
    void EndDaze();
    void ShakeOffHangingAnimal();
    void ReactToDeath(CauseOfDeath cause);

    float m_DazedTimeAfterImpact = 1.5f;                  // seconds
    float m_WaitBeforeApplyingSpinOnHardImpact = 0.15f;   // seconds
    float m_AngularVelocityFromHittingSurfaceHard = 250;  // degrees a second
    float m_AngularVelocityFromHittingHazard = 400;       // degrees a second
    float m_AvalancheDownwardKnockoffForceMag = 3;        // times its weight

    Ref<ParticleSystem> m_ParticlePrefabDazed;
    Ref<Node> m_ParticlesDazedPosition;
    Ref<ParticleSystem> m_ParticleSystemDazed;
    SequenceHandle m_Daze;
};

}  // namespace torvane
