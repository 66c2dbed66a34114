/*
 * Turns physics callbacks into game effects: collisions become impact sounds and an event,
 * avalanche particles become shoves, and an attached rope becomes a force at each physics step.
 * The methods use m_RigidBody and m_ColliderMain without testing them, which is why OnCreate looks
 * for whichever was not set. m_ActiveCollider is the collider that being caught and released
 * switches off and on. The waterfall splash is borrowed from a pool, and leaving the water,
 * resetting, parking and being disabled all give it back through ReturnSplash.
 */
#include "game/world/base/PhysicalObject.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/level/LevelManager.h"
#include "game/core/util/PoolManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/world/animals/Animal.h"
#include "game/world/hazards/Avalanche.h"
#include "game/world/hazards/Collapser.h"

namespace torvane {
namespace {

constexpr int kPooledSplashes = 3;
/// How much of an avalanche's downward push is left for something that is already falling fast.
constexpr float kFastAvalanchePushFraction = 0.1f;
/// A reset takes a few frames to show up as a contact.
constexpr int kResetSafetyChecks = 4;

}  // namespace

REGISTER_COMPONENT(PhysicalObject);

void PhysicalObject::Describe(Type<PhysicalObject>& type) {
    type.Extends<DynamicObject>();
    type.Field("m_SoundNameCollisionImpact", &PhysicalObject::m_SoundNameCollisionImpact).Names("sound");
    type.Field("m_RigidBody", &PhysicalObject::m_RigidBody);
    type.Field("m_ColliderMain", &PhysicalObject::m_ColliderMain);
    type.Field("m_ReelInSpeedFactor", &PhysicalObject::m_ReelInSpeedFactor);
    type.Field("m_TimeToAccelerateWhenGrapplePulling", &PhysicalObject::m_TimeToAccelerateWhenGrapplePulling);
    type.Field("m_SpeedUnderWhichShouldBeStationary", &PhysicalObject::m_SpeedUnderWhichShouldBeStationary);
    type.Field("m_ImpulseForceScaleFactor", &PhysicalObject::m_ImpulseForceScaleFactor);
    type.Field("m_ParticlePrefabSplashedInsideWaterfall", &PhysicalObject::m_ParticlePrefabSplashedInsideWaterfall);
    type.Field("m_AvalancheHitForceDownward", &PhysicalObject::m_AvalancheHitForceDownward);
    type.Field("m_AvalancheHitForceHorizontalMax", &PhysicalObject::m_AvalancheHitForceHorizontalMax);
    type.Field("m_MaxVelocityFromAvalancheHit", &PhysicalObject::m_MaxVelocityFromAvalancheHit);
    type.Field("m_CollisionEnergyAtMaxInjury", &PhysicalObject::m_CollisionEnergyAtMaxInjury);
    type.Field("m_MinEnergyNeededForCollisionAtAll", &PhysicalObject::m_MinEnergyNeededForCollisionAtAll);
    type.Field("m_MinSpeedNeededForCollisionEvent", &PhysicalObject::m_MinSpeedNeededForCollisionEvent);
    type.Field("m_AngularVelocityToApplyOnGrapplingAnObject",
               &PhysicalObject::m_AngularVelocityToApplyOnGrapplingAnObject);
    type.State("m_TouchingGround", &PhysicalObject::m_TouchingGround);
    type.State("m_CaughtByAnimal", &PhysicalObject::m_CaughtByAnimal);
}

void PhysicalObject::OnCreate() {
    DynamicObject::OnCreate();
    if (!m_RigidBody) {
        Log::Warning("PreBuild : You should set m_RigidBody in Editor");
        m_RigidBody = GetComponent<RigidBody2D>();
    }
    if (!m_ColliderMain) {
        Log::Warning("PreBuild : You should set m_ColliderMain in Editor");
        m_ColliderMain = FindChildCollider("Collision_Main");
    }
    m_ActiveCollider = m_ColliderMain;
    // Taken before play can change it: Deactivate makes the body kinematic, and Reset needs this
    // value to undo that.
    m_OriginalKinematicState = m_RigidBody->IsKinematic();
    if (m_ParticlePrefabSplashedInsideWaterfall)
        PoolManager::InitPool(m_ParticlePrefabSplashedInsideWaterfall, kPooledSplashes, kPooledSplashes);
}

Ref<Collider2D> PhysicalObject::FindChildCollider(std::string_view childName) const {
    const Ref<Node> child = GetNode().FindChild(childName);
    return child ? child->GetComponent<Collider2D>() : nullptr;
}

// The delayed call holds a bare this, hence the WhileAlive wrapper: the object may be gone by the
// next frame.
void PhysicalObject::OnDisable() {
    // Not at once: the splash is a child, and is in the middle of being deactivated too.
    if (m_ParticleSystemSplashedInsideWaterfall) UIRoot::CallAtNextFrame(WhileAlive(this, [this] { ReturnSplash(); }));
}

void PhysicalObject::Reset() {
    DynamicObject::Reset();
    StopMoving();
    m_RigidBody->WakeUp();
    ReturnSplash();
    m_ColliderMain->SetEnabled(true);
    // Must come before ReleasedByAnimal, which enables whatever m_ActiveCollider points to.
    // Otherwise a collider left active by the last life would be switched on beside the main one.
    m_ActiveCollider = m_ColliderMain;
    if (m_CaughtByAnimal) ReleasedByAnimal();
    // Without this, an object parked by Deactivate would stay kinematic in its new life and ignore
    // forces.
    m_RigidBody->SetKinematic(m_OriginalKinematicState);
    // The flag starts true and SceneObject::OnStart leaves it alone outside endless mode, so the
    // check runs there as well. An object that its endless level refused skips it.
    if (m_ActiveInEndlessMode) StartSequence(CR_SafetyCheckToSeeIfPlayerResetInside());
}

Sequence PhysicalObject::CR_SafetyCheckToSeeIfPlayerResetInside() {
    const LayerMask climberLayer = LayerMask::Of(FindLayer("IgnoredFromGrappleRaycasts").value());
    // The climber cannot be in its own way, whatever else of its layer it touches.
    if (climberLayer.Contains(GetNode().Layer())) co_return;

    co_await NextPhysicsStep();  // until then, the contacts are those of the last life
    // The first look comes straight after the physics step and the other three at the ends of
    // frames. One contact is enough to switch the object off and end the checks.
    for (int check = 0; check < kResetSafetyChecks; ++check) {
        if (check > 0) co_await EndOfFrame();
        if (m_RigidBody->IsTouchingLayers(climberLayer)) {
            Log::Info("-----> {} is touching player on reset, disabling it to avoid player getting stuck",
                      GetNode().Name());
            GetNode().SetActive(false);
            co_return;
        }
    }
}

// A Collapser counts as a static surface whatever layer it is on.
bool PhysicalObject::IsThisCollisionStaticSurface(const Collision2D& collision) {
    return collision.node->Layer() == LevelManager::instance->m_LayerUngrappleableSurface ||
           collision.node->GetComponent<Collapser>();
}

void PhysicalObject::OnCollisionEnter2D(const Collision2D& collision) {
    const LevelManager& level = *LevelManager::instance;
    const int layer = collision.node->Layer();
    // Contacts with these two layers stop here: they do not mark the ground as touched, cause an
    // impact or reach the event.
    if (layer == level.m_LayerIgnoredFromGrappleRaycasts || layer == level.m_LayerForStalactiteShatterFragments) return;

    const bool isStatic = IsThisCollisionStaticSurface(collision);
    // Or-ed in, so that bumping into something movable does not clear the flag of an object
    // standing on the ground.
    m_TouchingGround |= isStatic;

    // A dead-flat landing leaves no speed at all, so the speed coming in counts as well.
    const float speed = std::max(m_RigidBody->Speed(), Length(collision.ownVelocity));
    const float energy = collision.ImpactSpeed();
    // Both limits must be beaten. With the defaults of 1, a meeting at 6 with an own speed of 4
    // counts, while a meeting at 0.9 has no impact however fast the object moves.
    if (energy > m_MinEnergyNeededForCollisionAtAll && speed > m_MinSpeedNeededForCollisionEvent)
        ImpactWithSurface(energy, isStatic);
    // Outside the test above, so listeners also hear of touches too weak for an impact. It comes
    // last, so they see the object after the impact has taken effect.
    onGetCollision2D.Raise(collision);
}

void PhysicalObject::OnCollisionExit2D(const Collision2D& collision) {
    if (IsThisCollisionStaticSurface(collision)) m_TouchingGround = false;
}

void PhysicalObject::ImpactWithSurface(float collisionEnergy, bool) {
    // Kept for each object separately, so that a tumbling one does not rattle. With a gap of 0.2
    // seconds and a sound at 10.0, the next can play only after 10.2.
    const float quietUntil =
        m_TimeLastPlayedImpactWithSurfaceSound + LevelManager::instance->m_MinTimeBetweenSurfaceImpactSounds;
    if (Clock::Time() <= quietUntil) return;

    PlayImpactSound(GetImpactWithSurfaceSound(), collisionEnergy);
    m_TimeLastPlayedImpactWithSurfaceSound = Clock::Time();
}

void PhysicalObject::PlayImpactSound(std::string_view path, float collisionEnergy) const {
    SoundManager& sounds = SoundManager::Instance();
    sounds.UpdateEventParameter(sounds.PlayEvent(path, GetNode()),
                                {"velocity", GetCollisionEnergySoundFactor(collisionEnergy)});
}

float PhysicalObject::GetCollisionEnergySoundFactor(float collisionEnergy) const {
    // Scales to a maximum of 1: with the default of 25, an energy of 10 gives 0.4, and both 25 and
    // 40 give 1.
    return std::min(collisionEnergy, m_CollisionEnergyAtMaxInjury) / m_CollisionEnergyAtMaxInjury;
}

void PhysicalObject::OnParticleCollision(Node& emitter) {
    // Looks just one level up, so the particle system must sit directly under the node that has
    // the Avalanche.
    if (emitter.Parent() && emitter.Parent()->GetComponent<Avalanche>()) OnHitByAvalanche(emitter);
}

void PhysicalObject::OnHitByAvalanche(Node&) {
    // Many particles can strike in quick succession; this makes them one shove per interval
    // instead of a sum of impulses.
    if (Clock::Time() <=
        m_LastTimeHitByAvalanche + LevelManager::instance->m_MinTimeBetweenAvalancheCollisionsOnObjects)
        return;
    m_LastTimeHitByAvalanche = Clock::Time();

    Vec2 impulse{Random().Range(-m_AvalancheHitForceHorizontalMax, m_AvalancheHitForceHorizontalMax),
                 -m_AvalancheHitForceDownward};
    // Speed in any direction counts. With the defaults, a body moving at 16 is pushed down by 45
    // instead of 450, while the sideways part, up to 100 either way, stays whole.
    if (m_RigidBody->Speed() > m_MaxVelocityFromAvalancheHit) impulse.y *= kFastAvalanchePushFraction;
    m_RigidBody->AddImpulse(impulse);
}

void PhysicalObject::ApplyImpulseForce(Vec2 sourcePosition, float impulseForce, float angularVelocityToApply) {
    RigidBody2D& body = *m_RigidBody;
    const Vec2 away = Normalized(body.Position() - sourcePosition);
    // Cleared first, so that the throw is the same whatever the object was doing before.
    body.SetVelocity(Vec2(0));
    // An impulse is divided by mass when it becomes velocity, so multiplying by mass cancels that.
    // With a scale of 1 and a force of 10, a mass of 4 gets an impulse of 40 and leaves at 10.
    body.AddImpulse(away * body.Mass() * m_ImpulseForceScaleFactor * impulseForce);
    // Something thrown to the right gets a negative spin, to the left a positive one. A requested
    // spin of 0 leaves the present spin alone.
    if (angularVelocityToApply != 0) body.SetAngularVelocity(-Sign(away.x) * SpinForMass(angularVelocityToApply));
}

float PhysicalObject::SpinForMass(float degreesPerSecond) const {
    // Twice the normal mass halves the spin: 800 becomes 400.
    return degreesPerSecond * LevelManager::instance->m_MassOfANormalObject / m_RigidBody->Mass();
}

void PhysicalObject::GrappleConnected(GrappleScript& grapple) {
    DynamicObject::GrappleConnected(grapple);
    // A pull still running from an earlier connection would add its force to the new one's.
    m_ReelIn.Stop();
    m_ReelIn = StartSequence(CR_MoveTowardsGrappleSource());
}

void PhysicalObject::GrappleDisconnected() {
    DynamicObject::GrappleDisconnected();
    m_ReelIn.Stop();
}

Sequence PhysicalObject::CR_MoveTowardsGrappleSource() {
    co_await NextPhysicsStep();
    if (m_ConnectedGrapple->m_PivotList().empty()) {
        Log::Warning("No pivot points in list, aborting attempt at pulling physical object towards player");
        co_return;
    }
    // A factor of 0 gives up the spin as well as the pull.
    if (m_ReelInSpeedFactor == 0) co_return;

    const float side = Sign(GetNode().Position().x - m_ConnectedGrapple->GetNode().Position().x);
    m_RigidBody->SetAngularVelocity(side * SpinForMass(m_AngularVelocityToApplyOnGrapplingAnObject));

    while (m_IsGrappleAttachedToMe) {
        const Vec2 velocityChange = m_ConnectedGrapple->CalcVelocityToPullInConnectedObj(*this);
        // Force is mass times acceleration, so heavy and light objects gain speed alike. A wanted
        // change of 6 over a time of 2 seconds accelerates the body by 3 a second.
        m_RigidBody->AddForce(m_RigidBody->Mass() * velocityChange / m_TimeToAccelerateWhenGrapplePulling);
        co_await NextPhysicsStep();
    }
}

bool PhysicalObject::IsCurrentlyInMotion(std::source_location) const {
    return m_RigidBody->Speed() > m_SpeedUnderWhichShouldBeStationary;
}

void PhysicalObject::CaughtByAnimal(Animal& animal) {
    m_AnimalThatHasCaughtMe = animal;
    // Whichever collider is active goes off, and release turns the same field's collider back on.
    // Code that changes m_ActiveCollider while the object is held must see to the old one itself.
    m_ActiveCollider->SetEnabled(false);
    m_CaughtByAnimal = true;
}

void PhysicalObject::ReleasedByAnimal() {
    m_ActiveCollider->SetEnabled(true);
    m_CaughtByAnimal = false;
}

void PhysicalObject::WaterfallEntered(Waterfall&) {
    SoundManager& sounds = SoundManager::Instance();
    // Entering a second waterfall before leaving the first would otherwise overwrite the handle of
    // a sound still playing, and nothing could stop it.
    sounds.StopEvent(m_SoundEventInsideWaterfall, true);
    m_SoundEventInsideWaterfall = sounds.PlayEvent("event:/FX/Enviro/ObjectOnWaterfall", GetNode());

    Ref<ParticleSystem>& splash = m_ParticleSystemSplashedInsideWaterfall;
    // A splash still held is played again; taking another would lose track of the first.
    if (!splash && m_ParticlePrefabSplashedInsideWaterfall)
        splash = PoolManager::GetPoolObject(m_ParticlePrefabSplashedInsideWaterfall, GetNode());
    if (splash) splash->Play();
}

void PhysicalObject::WaterfallLeft() {
    SoundManager::Instance().StopEvent(m_SoundEventInsideWaterfall, true);
    ReturnSplash();
}

void PhysicalObject::ReturnSplash() {
    if (m_ParticleSystemSplashedInsideWaterfall)
        PoolManager::RepoolObject(m_ParticlePrefabSplashedInsideWaterfall, m_ParticleSystemSplashedInsideWaterfall);
}

void PhysicalObject::Deactivate() {
    StopMoving();
    if (m_ObjectRoot) {
        m_ObjectRoot->SetActive(false);
    } else {
        // With no root to hide, the object is moved sideways out of view instead.
        const Vec2 aside{LevelManager::instance->m_XTeleportOffsetForObjectsFallenOutOfLevel, 0};
        GetNode().SetPosition(WithZ(GetNode().Position2D() + aside));
    }
    // Sleep alone would not do, since a sleeping body can be woken and would then fall. The
    // velocities are cleared beforehand because a kinematic body keeps moving at the velocity it
    // has.
    m_RigidBody->SetKinematic(true);
    m_RigidBody->Sleep();
    ReturnSplash();
}

void PhysicalObject::StopMoving() {
    m_RigidBody->SetVelocity(Vec2(0));
    m_RigidBody->SetAngularVelocity(0);
}

}  // namespace torvane
