/*
 * Drives an animal's behaviour states and gives each change its animation and voice. OnUpdate
 * reassesses the ordinary states from motion, ground contact and tilt, while states such as Dazed
 * or Attacking are left for other code to end. Changes go through ChangeBehaviourState, which lets
 * LivingThing accept them before ShowState presents them. An animal lying still on its side runs
 * CR_GetBackUpright until it is upright or another state takes over. One voice handle is shared,
 * so a new sound replaces the last.
 */
#include "game/world/animals/Animal.h"

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/devtools/DebugHud.h"

namespace torvane {
namespace {

using enum BehaviourState;

constexpr float kSecondsBetweenRightingHops = 1;

// Ties a state to an animation and the time to blend into it, where 0 means a straight cut. States
// may share an animation: Falling and FlyingFromImpact do, with different blend times.
struct StateAnimation {
    BehaviourState state;
    const char* name;
    float fadeSeconds;
};

/// A state that is not listed carries on with the last animation.
constexpr StateAnimation kStateAnimations[] = {
    {None, "Idle", 0.3f},
    {Idle, "Idle", 0.3f},
    {Sliding, "Sliding", 0.3f},
    {Dazed, "Dazed", 0.1f},
    {Attacking, "Attack", 0},
    {Airborne, "Airborne", 0.2f},
    {Falling, "Falling", 0.15f},
    {Hopping, "Hop", 0.15f},
    {FlyingFromImpact, "Falling", 0.05f},
    {DealingWithCapturedPrey, "DealWithCapturedPrey", 0.25f},
    {HangingOntoSwinger, "HangingOntoSwinger", 0.2f},
    {Dead, "Killed", 0},
};

std::string ToText(const Vec3& v) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

std::string ToText(const Quat& q) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f}, {:.1f})", q.x, q.y, q.z, q.w);
}

}  // namespace

REGISTER_COMPONENT(Animal);

void Animal::Describe(Type<Animal>& type) {
    type.Extends<LivingThing>();
    type.Required("m_Animator", &Animal::m_Animator);
    type.Required("m_AttackZoneTriggerCollider", &Animal::m_AttackZoneTriggerCollider);
    type.Field("m_ShowDebugInfoForThisAnimal", &Animal::m_ShowDebugInfoForThisAnimal);
    type.Field("m_DelayBeforeGettingBackUpright", &Animal::m_DelayBeforeGettingBackUpright);
    type.Field("m_HopImpulseForceToGetBackOnFeet", &Animal::m_HopImpulseForceToGetBackOnFeet);
    type.Field("m_RotationSpeedOnGettingBackUp", &Animal::m_RotationSpeedOnGettingBackUp);
    type.Field("m_FractionOfUpNeededToBeUpright", &Animal::m_FractionOfUpNeededToBeUpright);
    type.Field("m_MinTimeBetweenIdleSound", &Animal::m_MinTimeBetweenIdleSound);
    type.Field("m_MaxTimeBetweenIdleSound", &Animal::m_MaxTimeBetweenIdleSound);
    type.Field("m_SpeedInAirAtWhichConsideredFalling", &Animal::m_SpeedInAirAtWhichConsideredFalling);
    type.State("m_AllowedToMakeIdleSounds", &Animal::m_AllowedToMakeIdleSounds);
}

void Animal::OnCreate() {
    LivingThing::OnCreate();
    // Set after LivingThing::OnCreate, so this name wins over one set there.
    m_SoundNameCollisionImpactGrunt = "event:/FX/Goat/Kicked";
}

void Animal::Reset() {
    LivingThing::Reset();
    // Kill switches the attack zone off, so an animal that is used again needs it back.
    m_AttackZoneTriggerCollider->SetEnabled(true);
}

void Animal::OnUpdate() {
    LivingThing::OnUpdate();
    if (m_ShowDebugInfoForThisAnimal) {
        DebugHud::AddDebugTextLineUpdate(fmt::format("{}: behaviour is: {}", GetNode().Name(), EnumName(m_Behaviour)));
        DebugHud::AddDebugTextLineUpdate("m_TouchingGround: " + BoolToText(m_TouchingGround));
    }
    // GettingBackUp is left out on purpose: reassessing it here would start another
    // CR_GetBackUpright on each frame of the first.
    if (IsIn({None, Idle, Sliding, Airborne, Falling})) UpdateToMostAppropriateNormalState();
    // Checks the state again, so an animal that has just become Idle is handled in the same frame.
    if (m_Behaviour == Idle) UpdateIdleBehaviour();
}

bool Animal::IsIn(std::initializer_list<BehaviourState> states) const {
    return std::ranges::count(states, m_Behaviour) > 0;
}

bool Animal::ChangeBehaviourState(BehaviourState newState) {
    const BehaviourState previous = m_Behaviour;
    // A refused change leaves the current animation and voice alone.
    if (!LivingThing::ChangeBehaviourState(newState)) return false;
    ShowState(previous);
    return true;
}

// Expects m_Behaviour to hold the new state already. The voice comes first, so it plays even for a
// state with no animation of its own.
void Animal::ShowState(BehaviourState previous) {
    if (m_Behaviour == Dazed) Voice(m_SoundEventNameDazed);
    if (m_Behaviour == Falling) Voice(m_SoundEventNameFalling);
    if (m_Behaviour == FlyingFromImpact) Voice(m_SoundEventNameKicked);

    // The hop that puts it back on its feet plays to its end.
    if (m_Behaviour == Airborne && previous == GettingBackUp) return;
    // GettingBackUp has no row, because CR_GetBackUpright plays its animation with each hop.
    const auto shown = std::ranges::find(kStateAnimations, m_Behaviour, &StateAnimation::state);
    if (shown != std::end(kStateAnimations)) m_Animator->CrossFade(shown->name, shown->fadeSeconds);
}

// The order of the tests decides: death first, then motion, then tilt. A moving animal that
// touches the ground is Sliding at any speed, and speed separates Falling from Airborne only when
// it is off the ground.
void Animal::UpdateToMostAppropriateNormalState() {
    if (!m_Alive) {
        ChangeBehaviourState(Dead);
    } else if (IsCurrentlyInMotion()) {
        const bool isFast = m_RigidBody->Speed() > m_SpeedInAirAtWhichConsideredFalling;
        ChangeBehaviourState(m_TouchingGround ? Sliding : isFast ? Falling : Airborne);
    } else if (Uprightness() < m_FractionOfUpNeededToBeUpright) {
        StartSequence(CR_GetBackUpright());
    } else {
        ChangeBehaviourState(Idle);
    }
}

// Waits, then hops and turns until the animal is upright. The state is read again on every pass,
// so a change made elsewhere, such as to Dazed, ends the loop.
Sequence Animal::CR_GetBackUpright() {
    ChangeBehaviourState(GettingBackUp);
    co_await Seconds(m_DelayBeforeGettingBackUpright);

    Voice(m_SoundEventNameGetBackUp);
    // Clears the turn about the y axis and keeps the other two: (10, 40, 30) becomes (10, 0, 30).
    GetNode().SetLocalRotation(Euler(ToEuler(GetNode().LocalRotation()) * Vec3(1, 0, 1)));

    // Starting at zero lets the first hop come as soon as the animal is still.
    float nextHopTime = 0;
    while (m_Behaviour == GettingBackUp) {
        if (Uprightness() > m_FractionOfUpNeededToBeUpright) {
            // The tilt test has just passed, so this call can't start a second CR_GetBackUpright.
            UpdateToMostAppropriateNormalState();
            co_return;
        }
        // Hops only from rest and at most once a second, so the impulses don't pile up in mid-air.
        if (!IsCurrentlyInMotion() && Clock::Time() > nextHopTime) {
            m_RigidBody->AddImpulse({0, m_HopImpulseForceToGetBackOnFeet});
            nextHopTime = Clock::Time() + kSecondsBetweenRightingHops;
            m_Animator->Play("GetBackUpright");
        }
        TurnTowardsUpright();
        co_await EndOfFrame();
    }
}

void Animal::TurnTowardsUpright() {
    Node& node = GetNode();
    const Quat target = FromToRotation(node.Forward(), kForward);
    // Covers a share of the way on each call: at speed 3, a frame of 0.02 seconds gives 0.06.
    node.SetRotation(Slerp(node.Rotation(), target, Clock::DeltaTime() * m_RotationSpeedOnGettingBackUp));
    if (!m_ShowDebugInfoForThisAnimal) return;

    DebugHud::AddDebugTextLineUpdate(node.Name() + ": current rotation: " + ToText(node.Rotation()));
    DebugHud::AddDebugTextLineUpdate(node.Name() + ": targetRotation: " + ToText(target));
    DebugHud::AddDebugTextLineUpdate(node.Name() + ": m_RigidBody.transform.forward: " + ToText(node.Forward()));
    DebugHud::AddDebugTextLineUpdate(node.Name() + ": Vector3.forward: " + ToText(kForward));
    DebugHud::AddDebugTextLineUpdate("m_RotationSpeedOnGettingBackUp: " + FloatToText(m_RotationSpeedOnGettingBackUp));
}

void Animal::UpdateIdleBehaviour() {
    if (Clock::Time() <= m_TimeToNextPlayIdle) return;

    // A moment on the clock, not a length of time: at 40 seconds, a draw of 6 gives 46. It moves
    // on even when idle sounds are off, so allowing them again doesn't set off an overdue one.
    m_TimeToNextPlayIdle = Clock::Time() + Random().Range(m_MinTimeBetweenIdleSound, m_MaxTimeBetweenIdleSound);
    if (m_AllowedToMakeIdleSounds) Voice(m_SoundEventNameIdle);
}

void Animal::GrappleConnected(GrappleScript& grapple) {
    LivingThing::GrappleConnected(grapple);
    // A dead animal can still be grappled, but makes no sound.
    if (m_Behaviour != Dead) Voice(m_SoundEventNameGrappled);
}

void Animal::OnHotAreaEntered(float degreesToHeatPerFrame, LavaPatch& lavaPatch) {
    LivingThing::OnHotAreaEntered(degreesToHeatPerFrame, lavaPatch);
    Voice(m_SoundEventNameBurnt);
}

void Animal::OnHotAreaLeft(Ref<LavaPatch> lavaPatch) {
    LivingThing::OnHotAreaLeft(lavaPatch);
    // Fades out whichever voice is playing now, which may be a later one than the burn cry.
    StopVoice(true);
}

void Animal::OnHitByAvalanche(Node& avalancheParticleSys) {
    LivingThing::OnHitByAvalanche(avalancheParticleSys);
    // Keeps Kill, with its death sound, from running again on an animal that is already dead or
    // deactivated.
    if (!IsIn({Dead, Deactivated})) Kill(CauseOfDeath::Avalanche);
}

void Animal::CaughtByAnimal(Animal& animal) {
    LivingThing::CaughtByAnimal(animal);
    // Physics stops moving the body until ReleasedByAnimal turns it on again.
    m_RigidBody->SetSimulated(false);
}

void Animal::ReleasedByAnimal() {
    LivingThing::ReleasedByAnimal();
    m_RigidBody->SetSimulated(true);
}

void Animal::Kill(CauseOfDeath causeOfDeath) {
    LivingThing::Kill(causeOfDeath);
    const bool fellOut = causeOfDeath == CauseOfDeath::OutOfLevelBounds;
    if (fellOut) Log::Info("falling out level, playing: {}", m_SoundEventNameFallsOutLevel);
    // Played after LivingThing::Kill, so the death sound replaces any voice started in there.
    Voice(fellOut ? m_SoundEventNameFallsOutLevel : m_SoundEventNameDies);
    m_AttackZoneTriggerCollider->SetEnabled(false);
}

void Animal::Voice(std::string_view path) {
    // Only the latest handle is kept, so the old sound must be stopped before its handle is
    // overwritten.
    StopVoice();
    m_SoundEventAnimalVoice = SoundManager::Instance().PlayEvent(path, GetNode());
}

void Animal::StopVoice(bool fadeOut) const {
    SoundManager::Instance().StopEvent(m_SoundEventAnimalVoice, fadeOut);
}

// Leaves the collider enabled even if it was off before, as it is after Kill.
void Animal::RearmAttackZone() const {
    m_AttackZoneTriggerCollider->SetEnabled(false);
    m_AttackZoneTriggerCollider->SetEnabled(true);
}

}  // namespace torvane
