/*
 * Holds a block still as a kinematic body until a grapple, an avalanche, a hard hit or a trigger
 * sets it off, then hands it to physics, through an animation if it has an animator. While it
 * falls, CR_FallingChecks records its velocity each frame for the crush test. The trigger
 * callbacks judge two kinds of harm: a blow, by the change in the victim's velocity, and a crush,
 * by the block's own motion together with the number of things touching the victim. Reset returns
 * it to its hanging state for another run.
 */
#include "game/world/hazards/Collapser.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/MeshRenderer.h"
#include "game/climber/PlayerController.h"
#include "game/core/level/LevelManager.h"
#include "game/core/util/GeometryUtil.h"
#include "game/endless/EndlessBaseConfig.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/camera/CameraClipObject.h"
#include "game/presentation/camera/CameraShaker.h"
#include "game/world/base/BodyCollider.h"

namespace torvane {
namespace {

constexpr float kRubbleSeconds = 5;
constexpr const char* kFallSequence = "fall";  // everything that watches a fall

// One touch, such as the collapser's own, is not enough: a second object must be touching the
// victim too.
bool IsPinned(const PhysicalDestructible& object) {
    return object.m_NumObjectsTouchingMeLastFrame > 1;
}

}  // namespace

REGISTER_COMPONENT(Collapser);

void Collapser::Describe(Type<Collapser>& type) {
    type.Extends<PhysicalObject>();
    type.Required("m_MainMesh", &Collapser::m_MainMesh);
    type.Field("m_SoundNameCollapserBreakingFree", &Collapser::m_SoundNameCollapserBreakingFree).Names("sound");
    type.Field("m_SoundNameCollisionImpactHeavy", &Collapser::m_SoundNameCollisionImpactHeavy).Names("sound");
    type.Field("m_Animator", &Collapser::m_Animator);
    type.Field("m_TriggerOnGrappleConnect", &Collapser::m_TriggerOnGrappleConnect);
    type.Field("m_TriggeredOnHardPhysicalObjImpact", &Collapser::m_TriggeredOnHardPhysicalObjImpact);
    type.Field("m_PhysicalObjVelocityMagRequiredToTrigger", &Collapser::m_PhysicalObjVelocityMagRequiredToTrigger);
    type.Field("m_CollisionEnergyNeededForCamShake", &Collapser::m_CollisionEnergyNeededForCamShake);
    type.Field("m_MinImpactSpeedForHeavyCollision", &Collapser::m_MinImpactSpeedForHeavyCollision);
    type.Field("m_VelocityChangeNeededForImpactGrappleDisconnect",
               &Collapser::m_VelocityChangeNeededForImpactGrappleDisconnect);
    type.Field("m_VelocityChangeNeededForKillByImpact", &Collapser::m_VelocityChangeNeededForKillByImpact);
    type.Field("m_NumFramesDelayForDestructibleImpactCheck", &Collapser::m_NumFramesDelayForDestructibleImpactCheck);
    type.Field("m_ImpactSpeedThatResultsInCrush", &Collapser::m_ImpactSpeedThatResultsInCrush);
    type.Field("m_ChangeInVelocityNeededForCrush", &Collapser::m_ChangeInVelocityNeededForCrush);
    type.Field("m_TimeOverWhichVelocityCheckInvalid", &Collapser::m_TimeOverWhichVelocityCheckInvalid);
    type.Field("m_TimePlayerImpactEventValidFor", &Collapser::m_TimePlayerImpactEventValidFor);
    type.Field("m_NumFramesDelayForCollisionCheck", &Collapser::m_NumFramesDelayForCollisionCheck);
    type.Field("m_IsGiantScaryBoulderOfDeath", &Collapser::m_IsGiantScaryBoulderOfDeath);
    type.Field("m_SpeedUnderWhichBoulderConsideredStationary",
               &Collapser::m_SpeedUnderWhichBoulderConsideredStationary);
    type.State("m_StartedCollapsing", &Collapser::m_StartedCollapsing);
    type.Operation("PerformTriggeredAction", &Collapser::PerformTriggeredAction);
    type.Operation("AnimTrig_SwitchControlToPhysics", &Collapser::AnimTrig_SwitchControlToPhysics);
}

void Collapser::OnCreate() {
    PhysicalObject::OnCreate();
    m_SoundNameCollisionImpact = SFXLib::FX::RockHitsGround;
}

void Collapser::OnStart() {
    PhysicalObject::OnStart();
    if (LevelManager::instance) m_ParticlesRubblePrefab = LevelManager::instance->m_Prefab_CollapserRubbleParticles;
}

void Collapser::OnDisable() {
    PhysicalObject::OnDisable();
    m_ParticlesRubble.ReturnAfter(NextFrame());
}

bool Collapser::DisableInEndlessModeIfNotAllowed(const EndlessBaseConfig& endlessBaseConfig) {
    return DisableParentUnless(endlessBaseConfig.m_AllowCollapsingRocks);
}

// Without a parent nothing is switched off and the result is false, even when the object is not
// allowed.
bool Collapser::DisableParentUnless(bool allowed) {
    const Ref<Node> parent = GetNode().Parent();
    if (allowed || !parent) return false;
    parent->SetActive(false);
    return true;
}

void Collapser::Reset() {
    PhysicalObject::Reset();
    // Deactivate switches the node off. It has to be on again before the IsActive test below,
    // which still fails if a parent is off.
    GetNode().SetActive(true);
    m_StartedCollapsing = false;
    m_RigidBody->SetKinematic(true);
    m_PerformingFallingChecks = false;
    m_VelocityLastFrame = Vec2(0);
    // This ends the velocity sampling and any blow or crush test still waiting, so that none of
    // them can kill after the reset.
    StopSequences(kFallSequence);
    m_ParticlesRubble.Return();
    if (m_Animator && m_ActiveInEndlessMode && GetNode().IsActive()) {
        m_Animator->Play("NoMotion");
        // The rest pose is sampled by hand because the animator is disabled on the next line and
        // would not get to apply it.
        m_Animator->Sample();
        m_Animator->SetEnabled(false);
    }
    // The pose is restored last, after the animator has had its say.
    ResetPositionAndRotation();
}

void Collapser::Deactivate() {
    PhysicalObject::Deactivate();
    if (m_IsGiantScaryBoulderOfDeath) SoundManager::Instance().StopEvent(m_SoundEventBoulderStartedRolling, true);
    GetNode().SetActive(false);
}

// Coming loose

void Collapser::GrappleConnected(GrappleScript& grapple) {
    if (m_TriggerOnGrappleConnect) PerformTriggeredAction();
    PhysicalObject::GrappleConnected(grapple);
}

void Collapser::OnHitByAvalanche(Node& avalancheParticleSys) {
    PhysicalObject::OnHitByAvalanche(avalancheParticleSys);
    PerformTriggeredAction();
}

// Further triggers do not start the collapse again, but they do ask again for the rubble's return.
// The request follows StartCollapsing because that is where the rubble is first played.
void Collapser::PerformTriggeredAction() {
    if (!std::exchange(m_StartedCollapsing, true)) StartCollapsing();
    m_ParticlesRubble.ReturnAfter(Seconds(kRubbleSeconds));
}

void Collapser::StartCollapsing() {
    if (m_CameraClipObject) m_CameraClipObject->m_dontHide = true;
    SendEventCollapserTriggered();
    // With an animator, physics takes over only when AnimTrig_SwitchControlToPhysics is called.
    // Without one, the block falls now.
    m_Animator ? PlayBreakingFree() : FallUsingPhysics();
    m_ParticlesRubble.PlayOver(m_ParticlesRubblePrefab, m_MainMesh->GetMesh());

    CameraShaker::instance->StartCamShake(ShakeType::FallingRockComeLoose, GetNode());
    if (m_IsGiantScaryBoulderOfDeath) {
        m_SoundEventBoulderStartedRolling =
            SoundManager::Instance().PlayEvent("event:/FX/Enviro/BoulderRolls", GetNode());
        CameraShaker::instance->StartCamShake(ShakeType::GiantBoulderRolling, GetNode());
    }
}

void Collapser::PlayBreakingFree() {
    SoundManager::Instance().PlayOneShotSound(m_SoundNameCollapserBreakingFree, GetNode());
    const bool isLarge = m_RigidBody->Mass() >= LevelManager::instance->m_MassAboveWhichCollapserUseLargeAnim;
    m_Animator->SetEnabled(true);
    m_Animator->Play(isLarge ? "CollapsingLarge" : "Collapsing");
}

// The animator goes off before the fall begins, since IsInPhysicsMotion stays false while it is
// enabled and no blow or crush would count. If there is no animator, the call is logged and the
// block falls all the same.
void Collapser::AnimTrig_SwitchControlToPhysics() {
    if (m_Animator) {
        m_Animator->SetEnabled(false);
    } else {
        Log::Warning(
            "Something weird going on - we are calling a function that should be called by the animation only, yet "
            "there is no animator present. On collapser {}",
            GetNode().Name());
    }
    FallUsingPhysics();
}

// Falling

void Collapser::FallUsingPhysics() {
    // An icicle that was blown apart as it trembled has nothing left to fall, or to stop its fall.
    if (!m_ColliderMain->IsEnabled() && !m_CaughtByAnimal) return;
    // The body is made dynamic and woken before the checks start, because CR_FallingChecks ends as
    // soon as it finds the body asleep.
    m_RigidBody->SetKinematic(false);
    m_RigidBody->WakeUp();
    StartSequence(kFallSequence, CR_FallingChecks());
}

// Keeps the latest velocity and its time, so that a contact can be compared with the motion just
// before it. It ends when the body falls asleep or the flag is cleared; the sample then goes stale
// and IsCrushImpactEventValid stops treating it as fresh.
Sequence Collapser::CR_FallingChecks() {
    m_PerformingFallingChecks = true;
    while (m_PerformingFallingChecks && m_RigidBody->IsAwake()) {
        m_VelocityLastFrame = m_RigidBody->Velocity();
        m_LastTimeVelocityRecorded = Clock::Time();
        co_await EndOfFrame();
    }
    m_PerformingFallingChecks = false;
    m_VelocityLastFrame = Vec2(0);
}

bool Collapser::IsCurrentlyInMotion(std::source_location) const {
    return m_StartedCollapsing && m_RigidBody->IsAwake();
}

// Narrower than IsCurrentlyInMotion, which asks only for a started collapse and an awake body:
// here the animation must be over and the body dynamic. Blows and crushes depend on this one.
bool Collapser::IsInPhysicsMotion() const {
    return m_StartedCollapsing && !(m_Animator && m_Animator->IsEnabled()) && !m_RigidBody->IsKinematic();
}

void Collapser::ImpactWithSurface(float collisionEnergy, bool collidedWithStaticSurface) {
    PhysicalObject::ImpactWithSurface(collisionEnergy, collidedWithStaticSurface);
    if (collisionEnergy > m_CollisionEnergyNeededForCamShake) PlaySurfaceImpactCamShake();
}

void Collapser::PlaySurfaceImpactCamShake() {
    CameraShaker::instance->StartCamShake(ShakeType::LargeObjectHitGround, GetNode());
}

std::string Collapser::GetImpactWithSurfaceSound() const {
    const bool isHeavy = m_RigidBody->Mass() >= LevelManager::instance->m_MassAboveWhichPlayHeavyImpactSounds;
    return isHeavy ? m_SoundNameCollisionImpactHeavy : m_SoundNameCollisionImpact;
}

// Striking and crushing

void Collapser::OnTriggerEnter2D(Collider2D& other) {
    const Ref<PhysicalObject> object = OwnerOfMainCollider<PhysicalObject>(other);
    if (!object) return;
    // This comes before the victim test below. A block without an animator can be in physics
    // motion as soon as it is triggered, so the object that set it off may be tested as a victim
    // in the same call.
    if (m_TriggeredOnHardPhysicalObjImpact && !m_StartedCollapsing &&
        object->m_RigidBody->Speed() > m_PhysicalObjVelocityMagRequiredToTrigger)
        PerformTriggeredAction();
    if (const Ref<PhysicalDestructible> victim = object.As<PhysicalDestructible>(); victim && IsInPhysicsMotion())
        StartSequence(kFallSequence, CR_CollisionImpactWithDestructible(victim));
}

// Measures how far the victim's velocity moves over a few physics steps, 3 by default, to give the
// collision time to act on it. The change is a vector distance, so a reversal counts in full: from
// 10 one way to 8 the other is 18. By default that is over 14 and pulls a climber off the rope,
// but not over 22, which kills.
Sequence Collapser::CR_CollisionImpactWithDestructible(Ref<PhysicalDestructible> object) {
    if (m_RigidBody->Speed() <= m_MinImpactSpeedForHeavyCollision) co_return;
    const Vec2 velocityBefore = object->m_RigidBody->Velocity();
    for (int step = 0; step < m_NumFramesDelayForDestructibleImpactCheck; ++step) co_await NextPhysicsStep();
    // The victim may have been destroyed or killed by something else during the wait.
    if (!object || !object->m_Alive) co_return;

    const float change = Distance(velocityBefore, object->m_RigidBody->Velocity());
    if (change > m_VelocityChangeNeededForKillByImpact) {
        object->Kill(CauseOfDeath::HitHardByObject);
    } else if (change > m_VelocityChangeNeededForImpactGrappleDisconnect) {
        if (const Ref<PlayerController> climber = object.As<PlayerController>()) climber->DisconnectFromGrapple();
    }
}

void Collapser::OnTriggerStay2D(Collider2D& other) {
    if (other.GetNode().Name() != kMainColliderName || !IsInPhysicsMotion()) return;
    // Asked before the victim is looked up, because the call also records the time of a fast
    // contact. Touching a main collider whose owner is no living destructible can therefore still
    // open the crush window.
    const bool isCrushing = IsCrushImpactEventValid();
    const Ref<PhysicalDestructible> victim = OwnerOfMainCollider<PhysicalDestructible>(other);
    if (!victim || !victim->m_Alive) return;

    // A boulder that has almost stopped is too slow for a fresh crush event, so a victim pinned by
    // it is killed here without one.
    const bool isRestingBoulder =
        m_IsGiantScaryBoulderOfDeath && m_RigidBody->Speed() < m_SpeedUnderWhichBoulderConsideredStationary;
    if (isRestingBoulder && IsPinned(*victim)) victim->Kill(CauseOfDeath::HitHardByObject);
    if (isCrushing) StartSequence(kFallSequence, CR_CheckIfDestructibleCrushed(victim));
}

// With a fresh sample and a speed over the limit, the contact is timed and judged by how far the
// velocity has changed since the sample. Otherwise the answer is whether such a contact was timed
// just before, which covers a block already slowed by the impact. With the defaults, a contact at
// speed 6 at 10.00 seconds lets one at speed 2 count at 10.03, but not at 10.06.
bool Collapser::IsCrushImpactEventValid() {
    const float now = Clock::Time();
    const bool hasFreshSample = now - m_LastTimeVelocityRecorded < m_TimeOverWhichVelocityCheckInvalid;
    if (!hasFreshSample || m_RigidBody->Speed() <= m_ImpactSpeedThatResultsInCrush)
        return now - m_LastTimeHadValidCrushImpactEvent < m_TimePlayerImpactEventValidFor;

    m_LastTimeHadValidCrushImpactEvent = now;
    return Util::AreTheseTwoVectorsDifferentEnough2D(m_RigidBody->Velocity(), m_VelocityLastFrame,
                                                     m_ChangeInVelocityNeededForCrush);
}

// The victim's touch count can rise a little after the impact, so it is tested on up to 4
// successive physics steps by default. Each test first checks that the victim still exists and
// lives, as several of these sequences can run for the same victim.
Sequence Collapser::CR_CheckIfDestructibleCrushed(Ref<PhysicalDestructible> object) {
    for (int test = 0; test < m_NumFramesDelayForCollisionCheck && object && object->m_Alive; ++test) {
        if (IsPinned(*object)) co_return object->Kill(CauseOfDeath::Crushed);
        co_await NextPhysicsStep();
    }
}

}  // namespace torvane
