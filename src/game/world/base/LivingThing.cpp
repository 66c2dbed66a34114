/*
 * Holds the behaviour state of a living thing and changes it in answer to impacts, pushes, capture
 * and death. Impact energy is measured against separate limits for injury, daze and shaking off an
 * animal. Reactions that take time run as sequences beside the rest of the code, so the state may
 * have moved on when they wake. The daze is therefore kept in a handle that death and reset can
 * stop, while the reaction to a push looks at the state before it ends.
 */
#include "game/world/base/LivingThing.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/level/LevelManager.h"
#include "game/world/animals/Animal.h"

namespace torvane {
namespace {

constexpr float kFlyingFromImpactSeconds = 1;

/// The full spin, turning the way that the given motion leans. With none, it turns clockwise.
float SpinWith(float motion, float spin) {
    return motion > 0 ? spin : -spin;
}

}  // namespace

REGISTER_COMPONENT(LivingThing);

void LivingThing::Describe(Type<LivingThing>& type) {
    type.Extends<PhysicalDestructible>();
    type.Field("m_SoundNameCollisionImpactGrunt", &LivingThing::m_SoundNameCollisionImpactGrunt).Names("sound");
    type.Required("m_ParticlePrefabDazed", &LivingThing::m_ParticlePrefabDazed);
    type.Required("m_ParticlesDazedPosition", &LivingThing::m_ParticlesDazedPosition);
    type.Field("m_DazedTimeAfterImpact", &LivingThing::m_DazedTimeAfterImpact);
    type.Field("m_AngularVelocityFromHittingSurfaceHard", &LivingThing::m_AngularVelocityFromHittingSurfaceHard);
    type.Field("m_WaitBeforeApplyingSpinOnHardImpact", &LivingThing::m_WaitBeforeApplyingSpinOnHardImpact);
    type.Field("m_AngularVelocityFromHittingHazard", &LivingThing::m_AngularVelocityFromHittingHazard);
    type.Field("m_AvalancheDownwardKnockoffForceMag", &LivingThing::m_AvalancheDownwardKnockoffForceMag);
    type.Field("m_CollisionEnergyMinToCauseInjury", &LivingThing::m_CollisionEnergyMinToCauseInjury);
    type.Field("m_CollisionEnergyNeededToDaze", &LivingThing::m_CollisionEnergyNeededToDaze);
    type.Field("m_CollisionEnergyThatCausesCatToDrop", &LivingThing::m_CollisionEnergyThatCausesCatToDrop);
    type.State("m_Behaviour", &LivingThing::m_Behaviour);
}

void LivingThing::OnCreate() {
    PhysicalDestructible::OnCreate();
    m_ParticleSystemDazed = Instantiate(m_ParticlePrefabDazed, m_ParticlesDazedPosition);
}

void LivingThing::Reset() {
    PhysicalDestructible::Reset();
    // A daze left over from the previous life would otherwise wake in the new one, spin the body
    // and change its state.
    EndDaze();
    ResetState();
}

void LivingThing::ResetState() {
    // Written straight to the field, because ChangeBehaviourState() refuses Idle while the state
    // is still Dead.
    m_Behaviour = BehaviourState::Idle;
    ReturnToNormalBehaviour();
}

bool LivingThing::ChangeBehaviourState(BehaviourState newState) {
    // None gets through even for the dead, so a late ReturnToNormalBehaviour() would lift a corpse
    // out of Dead. Sequences that end with that call have to be stopped at death or test the state
    // first.
    if (m_Behaviour == BehaviourState::Dead && newState != BehaviourState::None) {
        Log::Info("Trying to set state to {} but living thing: {}, id: {} is actually dead. Doing nothing",
                  EnumName(newState), GetNode().Name(), GetObjectId().slot);
        return false;
    }
    // The exchange stores the new state and compares the old one in a single step. Asking for the
    // state it is already in returns false and leaves m_TimeLastChangedState as it was.
    if (std::exchange(m_Behaviour, newState) == newState) return false;
    m_TimeLastChangedState = Clock::Time();
    return true;
}

void LivingThing::ImpactWithSurface(float collisionEnergy, bool collidedWithStaticSurface) {
    PhysicalDestructible::ImpactWithSurface(collisionEnergy, collidedWithStaticSurface);
    if (!collidedWithStaticSurface || m_Behaviour == BehaviourState::Deactivated || m_Behaviour == BehaviourState::Dead)
        return;

    // With the default limits, an energy of 15 only injures, 22 is also enough to make a hanging
    // animal drop, and 30 starts a daze. A second hit above the daze limit while still dazed kills
    // instead.
    if (collisionEnergy > m_CollisionEnergyNeededToDaze) {
        Log::Info("Object: {} impact with surface with collision energy: {}, which is enough to cause daze : {}",
                  GetNode().Name(), collisionEnergy, m_CollisionEnergyNeededToDaze);
        m_Behaviour == BehaviourState::Dazed ? Kill(CauseOfDeath::HitSurfaceHardWhenDazed)
                                             : ImpactWithSurfaceHardEnoughToDaze();
    }
    if (collisionEnergy > m_CollisionEnergyMinToCauseInjury) InjuryFromImpact(collisionEnergy);
}

void LivingThing::ImpactWithEnoughEnergyToDestroy() {
    // Without ground contact the destroying energy has no effect here, and ImpactWithSurface()
    // goes on to weigh the same hit against its own limits.
    if (m_TouchingGround) PhysicalDestructible::ImpactWithEnoughEnergyToDestroy();
}

void LivingThing::InjuryFromImpact(float collisionEnergy) {
    if (collisionEnergy > m_CollisionEnergyThatCausesCatToDrop) ShakeOffHangingAnimal();
    if (LevelManager::instance && LevelManager::instance->m_GameState == GameState::Normal)
        PlayImpactSound(m_SoundNameCollisionImpactGrunt, collisionEnergy);
}

void LivingThing::ShakeOffHangingAnimal() {
    // Being held in a mouth does not count, only swinging with the animal hanging on. The state is
    // what decides, so this has to run before a caller changes it.
    if (m_Behaviour == BehaviourState::CaughtByAnimalAndSwinging && m_AnimalThatHasCaughtMe)
        m_AnimalThatHasCaughtMe->OnSwingerHittingSurfaceHard();
}

void LivingThing::ImpactWithSurfaceHardEnoughToDaze() {
    // Two dazes running together would let the older one end the newer one early.
    m_Daze.Stop();
    m_Daze = StartSequence(CR_MakeDazed());
}

Sequence LivingThing::CR_MakeDazed() {
    ChangeBehaviourState(BehaviourState::Dazed);
    m_ParticleSystemDazed->Play();
    co_await Seconds(m_WaitBeforeApplyingSpinOnHardImpact);

    // The velocity is read after the wait, so the spin follows the way the body moves once it has
    // come off the surface. At the default of 250, an x velocity of 2 gives 250 and one of -2
    // gives -250.
    m_RigidBody->SetAngularVelocity(SpinWith(m_RigidBody->Velocity().x, m_AngularVelocityFromHittingSurfaceHard));
    // This wait begins after the first, so a daze lasts 1.65 seconds by default: 0.15 before the
    // spin and 1.5 after it.
    co_await Seconds(m_DazedTimeAfterImpact);

    StopDazedEffects(true);
    ReturnToNormalBehaviour();
}

void LivingThing::EndDaze() {
    m_Daze.Stop();
    StopDazedEffects(false);
}

void LivingThing::StopDazedEffects(bool) {
    // Stopped particles begin again from the start, so there is nothing more to rewind.
    m_ParticleSystemDazed->Stop();
    // Stopping ends the emission, and clearing removes the particles still in view.
    m_ParticleSystemDazed->Clear();
}

void LivingThing::ApplyImpulseForce(Vec2 sourcePosition, float impulseForce, float angularVelocityToApply) {
    PhysicalDestructible::ApplyImpulseForce(sourcePosition, impulseForce, angularVelocityToApply);
    StartSequence(CR_ReactionToHitWithForce());
}

Sequence LivingThing::CR_ReactionToHitWithForce() {
    // Comes before the state change, which would overwrite the CaughtByAnimalAndSwinging that it
    // tests for.
    ShakeOffHangingAnimal();
    ChangeBehaviourState(BehaviourState::FlyingFromImpact);
    co_await Seconds(kFlyingFromImpactSeconds);
    // During the wait it may have died, been caught or been dazed, and such a state must not be
    // replaced by the normal one.
    if (m_Behaviour == BehaviourState::FlyingFromImpact) ReturnToNormalBehaviour();
}

void LivingThing::CaughtByAnimal(Animal& animal) {
    PhysicalDestructible::CaughtByAnimal(animal);
    ChangeBehaviourState(BehaviourState::CaughtByAnimal);
}

void LivingThing::ReleasedByAnimal() {
    PhysicalDestructible::ReleasedByAnimal();
    ReturnToNormalBehaviour();
}

void LivingThing::Kill(CauseOfDeath causeOfDeath) {
    PhysicalDestructible::Kill(causeOfDeath);
    EndDaze();
    ChangeBehaviourState(BehaviourState::Dead);
    ReactToDeath(causeOfDeath);
}

void LivingThing::ReactToDeath(CauseOfDeath cause) {
    RigidBody2D& body = *m_RigidBody;
    switch (cause) {
        case CauseOfDeath::HitSurfaceHard:
            body.SetVelocity(Vec2(0));
            body.SetAngularVelocity(0);
            break;
        case CauseOfDeath::DeathZone:
        case CauseOfDeath::HitHardByObject:
        case CauseOfDeath::Exploded:
        case CauseOfDeath::ExceededMaxTemperature:
            // Keeps the direction of the spin it had and raises it to full strength. At the
            // default of 400, a spin of 35 becomes 400 and one of -35 becomes -400.
            body.SetAngularVelocity(SpinWith(body.AngularVelocity(), m_AngularVelocityFromHittingHazard));
            break;
        case CauseOfDeath::Avalanche:
            // The mass in the impulse cancels out, so heavy and light bodies gain the same speed:
            // three times gravity by default, or about 29 units a second downwards if gravity is
            // 9.81.
            body.AddImpulse(body.Mass() * Physics2D::Gravity() * m_AvalancheDownwardKnockoffForceMag);
            break;
        default: break;
    }
}

void LivingThing::Deactivate() {
    PhysicalDestructible::Deactivate();
    ChangeBehaviourState(BehaviourState::Deactivated);
}

void LivingThing::SwapDirection() {
    // Mirrors the children along with the node, and a second call turns it back.
    GetNode().SetLocalScale(GetNode().LocalScale() * Vec3(-1, 1, 1));
}

}  // namespace torvane
