#pragma once

#include "engine/particles/IParticleListener.h"
#include "engine/physics/Contacts.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/world/base/DynamicObject.h"

namespace torvane {

class Animal;
class ParticleSystem;
class Waterfall;

/// An object that moves under physics, and what can happen to any such thing: impacts, blasts, avalanches, waterfalls,
/// being reeled in by the rope and being carried off by an animal.
class PhysicalObject : public DynamicObject, public ICollisionListener2D, public IParticleListener {
public:
    static void Describe(Type<PhysicalObject>& type);

    /// Any physical object has struck something that counts.
    static inline Event<const Collision2D&> onGetCollision2D;

    void Reset() override;
    void GrappleConnected(GrappleScript& grapple) override;
    void GrappleDisconnected() override;
    bool IsCurrentlyInMotion(std::source_location caller = std::source_location::current()) const override;

    /// Throws the object away from a point. The force is a speed: heavy and light things fly alike.
    virtual void ApplyImpulseForce(Vec2 sourcePosition, float impulseForce, float angularVelocityToApply);
    virtual void CaughtByAnimal(Animal& animal);
    virtual void ReleasedByAnimal();
    virtual void WaterfallEntered(Waterfall& waterfall);
    virtual void WaterfallLeft();
    /// Parks an object that has fallen out of the level, until the next reset.
    virtual void Deactivate();

    Ref<RigidBody2D> m_RigidBody;
    Ref<Collider2D> m_ColliderMain;
    Ref<Collider2D> m_ActiveCollider;
    bool m_OriginalKinematicState = false;
    bool m_TouchingGround = false;
    bool m_CaughtByAnimal = false;
    Ref<Animal> m_AnimalThatHasCaughtMe;  // the last to do so, even once it has let go
    float m_ReelInSpeedFactor = 1;        // 0: the rope never pulls it in

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;

    /// A collision's energy is the speed at which the two sides met.
    virtual void ImpactWithSurface(float collisionEnergy, bool collidedWithStaticSurface);
    virtual std::string GetImpactWithSurfaceSound() const { return m_SoundNameCollisionImpact; }
    virtual void OnHitByAvalanche(Node& avalancheParticleSys);

    static bool IsThisCollisionStaticSurface(const Collision2D& collision);
    float GetCollisionEnergySoundFactor(float collisionEnergy) const;
    /// Plays a sound at the object, as hard as the collision was.
    void PlayImpactSound(std::string_view path, float collisionEnergy) const;
    /// The collider on the child of that name.
    Ref<Collider2D> FindChildCollider(std::string_view childName) const;

    std::string m_SoundNameCollisionImpact = "event:/FX/Enviro/ObjectHitsGround";
    float m_TimeLastPlayedImpactWithSurfaceSound = 0;
    float m_SpeedUnderWhichShouldBeStationary = 0.6f;
    float m_ImpulseForceScaleFactor = 1;
    float m_CollisionEnergyAtMaxInjury = 25;

private:
    void OnParticleCollision(Node& emitter) override;

    Sequence CR_MoveTowardsGrappleSource();
    Sequence CR_SafetyCheckToSeeIfPlayerResetInside();
    /// A spin that suits an object of normal mass, scaled to this one's.
    float SpinForMass(float degreesPerSecond) const;
    void StopMoving();
    void ReturnSplash();

    float m_MinEnergyNeededForCollisionAtAll = 1;
    float m_MinSpeedNeededForCollisionEvent = 1;

    float m_TimeToAccelerateWhenGrapplePulling = 1;           // seconds
    float m_AngularVelocityToApplyOnGrapplingAnObject = 800;  // degrees a second
    SequenceHandle m_ReelIn;

    float m_AvalancheHitForceDownward = 450;
    float m_AvalancheHitForceHorizontalMax = 100;
    float m_MaxVelocityFromAvalancheHit = 15;
    float m_LastTimeHitByAvalanche = 0;

    Ref<ParticleSystem> m_ParticlePrefabSplashedInsideWaterfall;
    Ref<ParticleSystem> m_ParticleSystemSplashedInsideWaterfall;
    SoundHandle m_SoundEventInsideWaterfall{};
};

}  // namespace torvane
