/*
 * Adds life, death and temperature to a physical object. An impact's energy is judged by one
 * virtual hook and acted on by another, so a derived class can change the threshold or the outcome
 * alone. Heat from a hot area builds up in m_Temperature, which is read as a fraction of what the
 * object can withstand.
 */
#pragma once

#include "game/core/CauseOfDeath.h"
#include "game/world/base/PhysicalObject.h"

namespace torvane {

class LavaPatch;
class UICoolant;

/// A physical object that can die: of a hard enough impact, of the heat of lava, or because something kills it.
class PhysicalDestructible : public PhysicalObject {
public:
    static void Describe(Type<PhysicalDestructible>& type);

    void Reset() override;
    virtual void Kill(CauseOfDeath causeOfDeath);
    virtual void OnHotAreaEntered(float degreesToHeatPerFrame, LavaPatch& lavaPatch);
    virtual void OnHotAreaLeft(Ref<LavaPatch> lavaPatch);

    bool m_Alive = false;  // until the first reset
    int m_NumObjectsTouchingMeLastFrame = 0;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    // A running tally that outsiders cannot read; they have m_NumObjectsTouchingMeLastFrame.
    void OnCollisionStay2D(const Collision2D&) override { ++m_NumObjectsTouchingMeThisFrame; }
    void ImpactWithSurface(float collisionEnergy, bool collidedWithStaticSurface) override;

    virtual bool HitWithEnoughEnergyToDestroy(float collisionEnergy) const {
        // The energy is a speed, so mass plays no part. The test is strict: with the default,
        // exactly 50 is survived and 50.1 is not.
        return collisionEnergy > m_CollisionEnergyNeededToDestroy;
    }
    virtual void ImpactWithEnoughEnergyToDestroy() { Kill(CauseOfDeath::HitSurfaceHard); }
    virtual void HeatUp(float degrees);
    virtual void OnCooledDownToNormal();
    void StopCoolantEffect();

    Ref<Collider2D> m_ColliderDead;
    Ref<LavaPatch> m_currentLavaPatch;
    float m_SqrVelocityLastFrame = 0;
    float m_Temperature = 0;
    float m_MaxTempCanWithstand = 500;
    float m_CollisionEnergyNeededToDestroy = 50;

private:
    // Adding a stage means widening CoolantEffect too, whose size of 3 is written out by hand.
    enum class CoolantStage { Holding, Straining, Spent };

    void CreateHeatEffects();
    // At 250 degrees of the default 500 this gives 0.5. It is not clamped, so it passes 1 above
    // the limit, and the limit must not be 0.
    float HeatFraction() const { return m_Temperature / m_MaxTempCanWithstand; }
    void HeatOrCool();
    void ShowHeatInSizzle();
    void StopSizzleSound() const;
    void PlayCoolantEffect();
    void PlayCoolant(CoolantStage stage);
    Sequence CR_StopBurningAfterDelay();

    int m_NumObjectsTouchingMeThisFrame = 0;

    float m_BaseTemperature = 0;
    float m_HeatTransferRateOfCurrentHotArea = 0;  // degrees a frame
    float m_LastTimeGotBurnt = 0;
    float m_TimeBeforeCoolingDownAfterLeavingHeat = 0.5f;  // seconds
    float m_TemperatureReturnToNormalRate = 200;           // degrees a second
    float m_TimeToBurnForAfterDeathFromHeat = 4;           // seconds
    SequenceHandle m_BurningOut;

    Ref<ParticleSystem> m_ParticlePrefabSizzling;
    Ref<ParticleSystem> m_ParticleSystemSizzling;
    float m_ParticlesSizzlingStartSizeMax = 0;
    float m_ParticlesSizzlingEmissionMax = 0;
    float m_SizzleParticlesFractionOfMaxSizeToStartAt = 0.3f;
    SoundHandle m_SoundEventLavaBurn{};

    // One template and one effect for each stage of the coolant.
    std::vector<Ref<ParticleSystem>> m_ParticleSystemCoolant;
    std::array<Ref<ParticleSystem>, 3> CoolantEffect;
    Ref<ParticleSystem> CurrentCoolantPar;
    // The type is qualified because the field below is also called UICoolant and would otherwise
    // change what that name means within the class.
    Ref<torvane::UICoolant> m_PreUICoolant;
    Ref<torvane::UICoolant> UICoolant;
};

}  // namespace torvane
