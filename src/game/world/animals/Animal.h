#pragma once

#include "game/world/base/LivingThing.h"

namespace torvane {

class Animator;

/// What the goat and the mountain cat share: an animation and a cry for each state, and getting back on their feet.
class Animal : public LivingThing {
public:
    static void Describe(Type<Animal>& type);

    void Reset() override;
    void Kill(CauseOfDeath causeOfDeath) override;
    void GrappleConnected(GrappleScript& grapple) override;
    void CaughtByAnimal(Animal& animal) override;
    void ReleasedByAnimal() override;
    void OnHotAreaEntered(float degreesToHeatPerFrame, LavaPatch& lavaPatch) override;
    void OnHotAreaLeft(Ref<LavaPatch> lavaPatch) override;
    bool ChangeBehaviourState(BehaviourState newState) override;

    void AllowAnimalToMakeIdleSounds(bool allow) { m_AllowedToMakeIdleSounds = allow; }
    /// Whether this animal writes its state on the developer's overlay.
    void ShowDebugInfo(bool show) { m_ShowDebugInfoForThisAnimal = show; }
    /// Whatever comes into this zone, a cat leaps at and a goat kicks.
    Ref<Collider2D> AttackZone() const { return m_AttackZoneTriggerCollider; }

    // For an animal that can hold prey, or hang on to a climber who swings away with it.
    virtual void OnPreyConnectingGrappleWhilstCaptured() {}
    virtual void OnPreyBeingStolenByOtherAnimal(Animal& /*stealer*/) {}
    virtual void OnSwingerBeingStolenByOtherAnimal(Animal& /*stealer*/) {}
    virtual void OnSwingerHittingSurfaceHard() {}

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnHitByAvalanche(Node& avalancheParticleSys) override;
    void UpdateToMostAppropriateNormalState() override;
    virtual void UpdateIdleBehaviour();

    /// An animal has one voice: each cry cuts the last one off.
    void Voice(std::string_view path);
    void StopVoice(bool fadeOut = false) const;
    /// Whatever is still inside the zone enters it afresh.
    void RearmAttackZone() const;
    bool IsIn(std::initializer_list<BehaviourState> states) const;

    std::string m_SoundEventNameIdle = "event:/FX/Goat/Idle";
    std::string m_SoundEventNameDazed = "event:/FX/Goat/Dazed";
    std::string m_SoundEventNameFalling = "event:/FX/Goat/Falls";
    std::string m_SoundEventNameDies = "event:/FX/Goat/Dies";
    std::string m_SoundEventNameGrappled = "event:/FX/Goat/Grappled";
    std::string m_SoundEventNameBurnt = "event:/FX/Goat/Burnt";
    std::string m_SoundEventNameKicked = "event:/FX/Goat/Kicked";
    std::string m_SoundEventNameGetBackUp = "event:/FX/Goat/GetBackUpright";
    std::string m_SoundEventNameFallsOutLevel = "event:/FX/Goat/FallOutLevel";

    bool m_ShowDebugInfoForThisAnimal = false;
    Ref<Animator> m_Animator;
    Ref<Collider2D> m_AttackZoneTriggerCollider;

private:
    void ShowState(BehaviourState previous);
    /// 1 when it stands straight, -1 on its back.
    float Uprightness() const { return GetNode().Up().y; }
    Sequence CR_GetBackUpright();
    void TurnTowardsUpright();

    SoundHandle m_SoundEventAnimalVoice{};
    float m_TimeToNextPlayIdle = 0;
    bool m_AllowedToMakeIdleSounds = false;
    float m_MinTimeBetweenIdleSound = 4.5f;  // seconds
    float m_MaxTimeBetweenIdleSound = 8;

    float m_DelayBeforeGettingBackUpright = 1;  // seconds
    float m_HopImpulseForceToGetBackOnFeet = 500;
    float m_RotationSpeedOnGettingBackUp = 1;  // of the remaining turn, a second
    float m_FractionOfUpNeededToBeUpright = 0.8f;
    float m_SpeedInAirAtWhichConsideredFalling = 15;
};

}  // namespace torvane
