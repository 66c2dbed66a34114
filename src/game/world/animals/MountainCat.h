#pragma once

#include "engine/base/Curve.h"
#include "game/world/animals/Animal.h"

namespace torvane {

/// Lies in wait, pounces, and kills what it has caught once it lands. A climber who gets a shot away in time swings off
/// with the cat hanging on, and must shake it loose.
///
/// Several of its sequences can run at once. They agree through the behaviour state and the prey alone.
class MountainCat final : public Animal, public ITriggerListener2D {
public:
    static void Describe(Type<MountainCat>& type);

    void Reset() override;
    void Kill(CauseOfDeath causeOfDeath) override;
    void ApplyImpulseForce(Vec2 sourcePosition, float impulseForce, float angularVelocityToApply) override;
    void WaterfallEntered(Waterfall& waterfall) override;
    void OnHotAreaEntered(float degreesToHeatPerFrame, LavaPatch& lavaPatch) override;
    bool ChangeBehaviourState(BehaviourState newState) override;

    void OnPreyConnectingGrappleWhilstCaptured() override;
    void OnPreyBeingStolenByOtherAnimal(Animal& stealer) override;
    void OnSwingerBeingStolenByOtherAnimal(Animal& stealer) override;
    void OnSwingerHittingSurfaceHard() override { LetGoOfSwinger(); }

    Ref<PhysicalObject> CapturedPrey() const { return m_CapturedPrey; }

private:
    void OnCreate() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void InjuryFromImpact(float collisionEnergy) override;
    void ImpactWithSurfaceHardEnoughToDaze() override;

    static Ref<PhysicalObject> GetTargetIfValid(Node& attackTarget);
    bool HasClearLeapTo(const PhysicalObject& target, const Collider2D& targetCollider) const;
    Sequence CR_PounceAndReturnToNormalState(Ref<PhysicalObject> target);
    void LeapAt(const PhysicalObject& target);
    /// True once the pounce has come down, or has been too long in the air.
    bool CheckForEndOfPounce();

    Sequence CR_CapturePrey(Ref<PhysicalObject> prey);
    void TakeFromOtherAnimal(PhysicalObject& prey);
    void TakeInMouth(PhysicalObject& prey);
    bool HasSettledWithPrey() const;
    void KillPrey(PhysicalObject& prey, CauseOfDeath cause);
    Sequence CR_DealWithCapturedPrey(Ref<PhysicalObject> prey);
    Sequence CR_HangOntoSwinger(Ref<PhysicalObject> swingingObject);
    void WearDownSwinger(PhysicalObject& swinger, float secondsHanging, float ownMass);

    void LetGoOfPrey(bool isEscaped);
    void LetGoOfSwinger();
    void LosePrey();
    void ReportTheft(std::string_view what, const Animal& stealer) const;
    Sequence CR_ReleasePreyAfterDelay(float delay);
    Sequence CR_ReturnToHuntingAfterDelay();

    /// For the sequences that a new life must not inherit.
    void StartHuntSequence(Sequence sequence);
    /// While it holds or hangs on to something, the rope and the climber pass through it.
    void SetPassable(bool passable) const;
    void DebugLine(const std::string& text) const;

    Ref<PhysicalObject> m_CapturedPrey;
    Ref<Node> m_PreysOriginalParentTransform;
    float m_TimeStartedPouncing = 0;
    bool m_PounceCaughtPrey = false;
    int m_CollisionOriginalLayer = 0;
    bool m_StartedKillWarningAnim = false;

    Ref<Collider2D> m_CatchTargetTriggerCollider;  // the mouth
    Ref<Node> m_PreyAttachPosPlayer;
    Ref<Node> m_PreyAttachPosNonPlayerObjects;  // it also looks from here

    // Seconds
    float m_MaxLengthOfPounceBeforeFall = 2;
    float m_TimeToDealWithCapturedPrey = 1.5f;
    float m_DelayBeforePounceStarts = 0.02f;
    float m_DelayBeforeCaughtPreyChecksGroundContact = 0.2f;
    float m_DelayBeforePounceChecksForHittingSurface = 0.2f;
    float m_DelayOnReturnToHuntingAfterLosingPrey = 2;
    float m_DelayOnReleasingPreyAfterReceivingImpulse = 0.6f;
    float m_DelayOnReleasingPreyDuringLongPounce = 0.2f;
    float m_DelayOnReleasingPreyAfterDying = 0.3f;
    float m_MaxTimeHangOntoSwingerBeforeKill = 12;
    float m_MaxTimeHangOntoSwingerBeforeStartKillWarningAnim = 9.2f;
    float m_FractionOfTargetVelocityToUseForPrediction = 0.4f;

    float m_ForceToSpitOutPreyAt = 250;
    float m_AngularVelocityForSpittingOutPrey = 300;
    float m_TorqueOnPouncing = 20;
    float m_TorqueOnFallingFromPouncing = 100;
    float m_MinimumYVelocityCanPounceAt = 0.02f;
    float m_PounceStrengthMax = 600;
    float m_DistToTargetWherePounceStrengthIsMax = 4;
    float m_SpeedLossRequiredToShakeOffCat = 13;
    Curve m_PounceStrengthOverDistance;
    Curve m_MassOverTimeWhilstHangingOntoSwinger;
};

}  // namespace torvane
