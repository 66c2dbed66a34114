/*
 * Drives the cat's hunt. A target in the attack zone starts a pounce, which swaps that zone for
 * the catch trigger; a touch there puts the prey in the mouth, and once the cat has come to rest
 * living prey is killed and anything else spat out. Prey that hooks its grapple while held turns
 * the hunt into a ride, which ends in a jolt, a theft or a kill. The behaviour state links the
 * sequences: each watches it and gives up when another has changed it. After a hunt the attack
 * zone comes back on only after a delay.
 */
#include "game/world/animals/MountainCat.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/core/level/LevelManager.h"
#include "game/devtools/DebugHud.h"
#include "game/missions/P_MissionManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/world/base/BodyCollider.h"
#include "game/world/hazards/Collapser.h"

namespace torvane {
namespace {

using enum BehaviourState;

// Shared by the pounce, the meal and the delayed release, so that Reset can stop them together.
constexpr char kHuntSequences[] = "Hunt";
constexpr float kSecondsHoldingPreyOnLava = 0.6f;
constexpr float kKillWarningFadeSeconds = 0.1f;

// False for an empty reference, which LetGoOfPrey relies on when the mouth is empty.
bool IsClimber(const Ref<PhysicalObject>& object) {
    return object && object->GetNode().Tag() == "Player";
}

}  // namespace

REGISTER_COMPONENT(MountainCat);

void MountainCat::Describe(Type<MountainCat>& type) {
    type.Extends<Animal>();
    type.Required("m_CatchTargetTriggerCollider", &MountainCat::m_CatchTargetTriggerCollider);
    type.Required("m_PreyAttachPosPlayer", &MountainCat::m_PreyAttachPosPlayer);
    type.Required("m_PreyAttachPosNonPlayerObjects", &MountainCat::m_PreyAttachPosNonPlayerObjects);
    type.Required("m_PounceStrengthOverDistance", &MountainCat::m_PounceStrengthOverDistance);
    type.Required("m_MassOverTimeWhilstHangingOntoSwinger", &MountainCat::m_MassOverTimeWhilstHangingOntoSwinger);
    type.Field("m_MaxLengthOfPounceBeforeFall", &MountainCat::m_MaxLengthOfPounceBeforeFall);
    type.Field("m_TimeToDealWithCapturedPrey", &MountainCat::m_TimeToDealWithCapturedPrey);
    type.Field("m_DelayBeforePounceStarts", &MountainCat::m_DelayBeforePounceStarts);
    type.Field("m_DelayBeforeCaughtPreyChecksGroundContact", &MountainCat::m_DelayBeforeCaughtPreyChecksGroundContact);
    type.Field("m_DelayBeforePounceChecksForHittingSurface", &MountainCat::m_DelayBeforePounceChecksForHittingSurface);
    type.Field("m_DelayOnReturnToHuntingAfterLosingPrey", &MountainCat::m_DelayOnReturnToHuntingAfterLosingPrey);
    type.Field("m_DelayOnReleasingPreyAfterReceivingImpulse",
               &MountainCat::m_DelayOnReleasingPreyAfterReceivingImpulse);
    type.Field("m_DelayOnReleasingPreyDuringLongPounce", &MountainCat::m_DelayOnReleasingPreyDuringLongPounce);
    type.Field("m_DelayOnReleasingPreyAfterDying", &MountainCat::m_DelayOnReleasingPreyAfterDying);
    type.Field("m_MaxTimeHangOntoSwingerBeforeKill", &MountainCat::m_MaxTimeHangOntoSwingerBeforeKill);
    type.Field("m_MaxTimeHangOntoSwingerBeforeStartKillWarningAnim",
               &MountainCat::m_MaxTimeHangOntoSwingerBeforeStartKillWarningAnim);
    type.Field("m_ForceToSpitOutPreyAt", &MountainCat::m_ForceToSpitOutPreyAt);
    type.Field("m_AngularVelocityForSpittingOutPrey", &MountainCat::m_AngularVelocityForSpittingOutPrey);
    type.Field("m_TorqueOnPouncing", &MountainCat::m_TorqueOnPouncing);
    type.Field("m_TorqueOnFallingFromPouncing", &MountainCat::m_TorqueOnFallingFromPouncing);
    type.Field("m_MinimumYVelocityCanPounceAt", &MountainCat::m_MinimumYVelocityCanPounceAt);
    type.Field("m_FractionOfTargetVelocityToUseForPrediction",
               &MountainCat::m_FractionOfTargetVelocityToUseForPrediction);
    type.Field("m_PounceStrengthMax", &MountainCat::m_PounceStrengthMax);
    type.Field("m_DistToTargetWherePounceStrengthIsMax", &MountainCat::m_DistToTargetWherePounceStrengthIsMax);
    type.Field("m_SpeedLossRequiredToShakeOffCat", &MountainCat::m_SpeedLossRequiredToShakeOffCat);
    type.State("m_CapturedPrey", &MountainCat::m_CapturedPrey);
    type.State("m_StartedKillWarningAnim", &MountainCat::m_StartedKillWarningAnim);
}

void MountainCat::OnCreate() {
    Animal::OnCreate();
    // Kept so that SetPassable can put the collider back on its own layer.
    m_CollisionOriginalLayer = m_ColliderMain->GetNode().Layer();

    // The base class starts out with the goat's sounds, so each is replaced here.
    m_SoundEventNameIdle = "event:/FX/Cat/Idle";
    m_SoundEventNameDazed = "event:/FX/Cat/Dazed";
    m_SoundEventNameFalling = "event:/FX/Cat/Falls";
    m_SoundEventNameDies = "event:/FX/Cat/Dies";
    m_SoundEventNameGrappled = "event:/FX/Cat/Grappled";
    m_SoundEventNameBurnt = "event:/FX/Cat/Burnt";
    m_SoundEventNameKicked = "event:/FX/Cat/Kicked";
    m_SoundEventNameGetBackUp = "event:/FX/Cat/GetBackUpright";
    m_SoundEventNameFallsOutLevel = "event:/FX/Cat/FallOutLevel";
    m_SoundNameCollisionImpactGrunt = m_SoundEventNameKicked;
}

void MountainCat::Reset() {
    // Stopped first, so that no meal or delayed release from before the reset runs on after it.
    StopSequences(kHuntSequences);
    Animal::Reset();
    LetGoOfPrey(false);
    m_CatchTargetTriggerCollider->SetEnabled(false);
}

bool MountainCat::ChangeBehaviourState(BehaviourState newState) {
    if (!Animal::ChangeBehaviourState(newState)) return false;
    // Only on a change that was accepted, and without asking whether idle sounds are allowed.
    if (newState == Idle) Voice(m_SoundEventNameIdle);
    return true;
}

// The pounce

Ref<PhysicalObject> MountainCat::GetTargetIfValid(Node& attackTarget) {
    // Cats do not hunt each other, and collapsers are no prey. Anything else needs a
    // PhysicalObject to count, otherwise the result is empty.
    if (attackTarget.GetComponent<Collapser>() || attackTarget.GetComponent<MountainCat>()) return {};
    return attackTarget.GetComponent<PhysicalObject>();
}

// Both triggers report here, and the state tells them apart: when Idle it is the attack zone that
// was entered, when Attacking the catch trigger, since a pounce switches the attack zone off.
void MountainCat::OnTriggerEnter2D(Collider2D& other) {
    if (!IsIn({Attacking, Idle})) return RearmAttackZone();

    const Ref<PhysicalObject> owner = OwnerOfBodyCollider<PhysicalObject>(other);
    const Ref<PhysicalObject> target = owner ? GetTargetIfValid(owner->GetNode()) : nullptr;
    if (!target) return;

    if (m_Behaviour == Attacking) {
        // The climber's gadget is asked only at the moment of the catch, so the cat still leaps at
        // a protected climber but cannot grab them.
        if (!IsClimber(target) || !P_GadgetManager::AntiAnimal(*this)) StartSequence(CR_CapturePrey(target));
    } else if (HasClearLeapTo(*target, other)) {
        StartHuntSequence(CR_PounceAndReturnToNormalState(target));
    } else {
        // The view is blocked for now; rearming lets a target that stays in the zone be tested
        // again.
        RearmAttackZone();
    }
}

// Looks from the mouth to the target's body. The way is clear if nothing is hit, or if the first
// thing hit is the very collider that entered; another collider of the same target counts as an
// obstacle.
bool MountainCat::HasClearLeapTo(const PhysicalObject& target, const Collider2D& targetCollider) const {
    const std::optional<RayHit2D> hit =
        Physics2D::Linecast(m_PreyAttachPosNonPlayerObjects->Position2D(), target.m_RigidBody->Position(),
                            ~LevelManager::instance->m_LayersToIgnoreFromCatAttackRaycast);
    return !hit || &*hit->collider == &targetCollider;
}

// Covers the leap from wind-up to landing. If prey is caught on the way, the state is no longer
// Attacking at the end, and the capture sequence looks after what follows.
Sequence MountainCat::CR_PounceAndReturnToNormalState(Ref<PhysicalObject> target) {
    ChangeBehaviourState(Attacking);
    m_TimeStartedPouncing = Clock::Time();
    m_PounceCaughtPrey = false;
    m_AttackZoneTriggerCollider->SetEnabled(false);
    m_CatchTargetTriggerCollider->SetEnabled(true);
    co_await Seconds(m_DelayBeforePounceStarts);

    // The target may have vanished during the wind-up; the cat then stays put and the checks below
    // end the pounce.
    if (target) LeapAt(*target);
    // The cat still touches the ground at take-off, so checking at once would take the start for
    // the landing.
    co_await Seconds(m_DelayBeforePounceChecksForHittingSurface);
    while (m_Behaviour != Dead && !CheckForEndOfPounce()) co_await EndOfFrame();

    m_CatchTargetTriggerCollider->SetEnabled(false);
    if (m_Behaviour == Attacking) {
        Log::Info(
            "<color=red>----------------------- Mountain cat catch prey missing -------------------------</color>");
        ReturnToNormalBehaviour();
    }
    // With prey in hand, the capture or the meal brings the attack zone back instead.
    if (!IsIn({CapturingPrey, DealingWithCapturedPrey})) StartSequence(CR_ReturnToHuntingAfterDelay());
}

void MountainCat::LeapAt(const PhysicalObject& target) {
    Voice("event:/FX/Cat/Jumps");

    const RigidBody2D& quarry = *target.m_RigidBody;
    // Aims ahead of a moving target: at (10, 2) with velocity (4, 0) and a fraction of 0.5, the
    // cat aims at (12, 2).
    const Vec2 expected = quarry.Position() + quarry.Velocity() * m_FractionOfTargetVelocityToUseForPrediction;
    Vec2 direction = Normalized(expected - m_RigidBody->Position());
    // Keeps the leap from going too flat or downwards. The direction is not normalized again, so
    // (1, 0) with a minimum of 0.3 becomes (1, 0.3), slightly longer than 1.
    direction.y = std::max(direction.y, m_MinimumYVelocityCanPounceAt);

    // Measured to where the target is now, not to the expected position. The curve receives it as
    // a share of the full-strength distance: 6 out of 8 gives 0.75.
    const float distance = Distance(target.GetNode().Position(), GetNode().Position());
    const float effort = m_PounceStrengthOverDistance.Evaluate(distance / m_DistToTargetWherePounceStrengthIsMax);
    m_RigidBody->AddImpulse(direction * effort * m_PounceStrengthMax);
    m_RigidBody->AddAngularImpulse(m_TorqueOnPouncing);
}

// Not a mere question: it also reports a miss to the missions and, after too long in the air,
// prepares the prey's release. A true result must therefore end the caller's loop.
bool MountainCat::CheckForEndOfPounce() {
    if (m_TouchingGround || !IsCurrentlyInMotion()) {
        DebugLine("Pouncing: quitting out of pounce as landed");
        if (!m_PounceCaughtPrey) P_MissionManager::OnEventMountainCatLeapAndMiss();
        return true;
    }
    if (Clock::Time() <= m_TimeStartedPouncing + m_MaxLengthOfPounceBeforeFall) return false;

    DebugLine("Pouncing: quitting out of pounce as been in air too long");
    // Falling with prey: the cat goes back to normal now, which also ends the capture loop, while
    // the prey stays in its mouth until the delay is over. Without prey, the caller resets the
    // state.
    if (m_CapturedPrey) {
        StartHuntSequence(CR_ReleasePreyAfterDelay(m_DelayOnReleasingPreyDuringLongPounce));
        m_RigidBody->AddAngularImpulse(m_TorqueOnFallingFromPouncing);
        ReturnToNormalBehaviour();
    }
    return true;
}

// The catch

Sequence MountainCat::CR_CapturePrey(Ref<PhysicalObject> prey) {
    // Set before anything else, since the pounce still running reads this state to know that it
    // did not miss.
    ChangeBehaviourState(CapturingPrey);
    Log::Info("-------------------CR_CapturePrey : {0}----------------------", GetNode().Name());
    m_PounceCaughtPrey = true;
    // A grapple must be able to pass through the cat, or the prey in its mouth could not hook on
    // to anything.
    SetPassable(true);
    m_CatchTargetTriggerCollider->SetEnabled(false);
    // Must come before TakeInMouth: a cat that gives up its prey restores the old parent and
    // physics, and only then is the parent noted here the real one and not the other cat's mouth.
    TakeFromOtherAnimal(*prey);
    TakeInMouth(*prey);

    while (m_Behaviour == CapturingPrey) {
        // Judged before the frame passes and acted on after it, so prey that gets away in that
        // frame, by changing the cat's state, is not killed.
        const bool hasSettled = HasSettledWithPrey();
        co_await EndOfFrame();
        if (!hasSettled || m_Behaviour != CapturingPrey) continue;

        if (m_CapturedPrey) {
            // Does nothing to prey that is not alive, which stays in the mouth for the next
            // sequence to spit out.
            KillPrey(*prey, CauseOfDeath::PouncedOnByCat);
            Log::Info("<color=#cyan>-------------------------> Kill Player</color>");
        }
        StartHuntSequence(CR_DealWithCapturedPrey(prey));
    }
    // A cat hanging on must stay passable; CR_HangOntoSwinger undoes it when the ride ends.
    if (m_Behaviour != HangingOntoSwinger) SetPassable(false);
    if (!IsIn({DealingWithCapturedPrey, HangingOntoSwinger})) StartSequence(CR_ReturnToHuntingAfterDelay());
}

void MountainCat::TakeFromOtherAnimal(PhysicalObject& prey) {
    const Ref<Animal> holder = prey.m_AnimalThatHasCaughtMe;
    if (!holder) return;

    const Ref<LivingThing> living = prey.GetComponent<LivingThing>();
    // Prey in a mouth and a swinger being clung to are let go in different ways, so the holder is
    // told which one it is losing.
    if (prey.m_CaughtByAnimal) {
        holder->OnPreyBeingStolenByOtherAnimal(*this);
    } else if (living && living->Behaviour() == CaughtByAnimalAndSwinging) {
        holder->OnSwingerBeingStolenByOtherAnimal(*this);
    }
}

void MountainCat::TakeInMouth(PhysicalObject& prey) {
    Node& node = prey.GetNode();
    // A kinematic body is not moved by gravity or impacts, so the prey follows the mouth it is
    // attached to.
    prey.m_RigidBody->SetKinematic(true);
    prey.m_RigidBody->SetVelocity(Vec2(0));
    prey.m_RigidBody->SetAngularVelocity(0);
    m_PreysOriginalParentTransform = node.Parent();
    DebugLine("Capturing prey object: " + node.Name());
    if (node.Parent()) DebugLine("Prey original parent: " + node.Parent()->Name());

    if (IsClimber(prey)) Log::Info("Captured prey is the player, using different offset");
    node.SetParent(IsClimber(prey) ? m_PreyAttachPosPlayer : m_PreyAttachPosNonPlayerObjects);
    node.SetLocalRotation(kNoRotation);
    node.SetLocalPosition(Vec3(0));
    m_CapturedPrey = prey;
    prey.CaughtByAnimal(*this);
}

bool MountainCat::HasSettledWithPrey() const {
    // The delay counts from the start of the pounce, so the ground touched at take-off does not
    // pass for a landing.
    return Clock::Time() > m_TimeStartedPouncing + m_DelayBeforeCaughtPreyChecksGroundContact && m_TouchingGround &&
           !IsCurrentlyInMotion();
}

void MountainCat::KillPrey(PhysicalObject& prey, CauseOfDeath cause) {
    const Ref<LivingThing> living = prey.GetComponent<LivingThing>();
    if (!living) return;
    // Released before the kill, so that the body has its own physics and parent back when it dies.
    LetGoOfPrey(false);
    living->Kill(cause);
}

Sequence MountainCat::CR_DealWithCapturedPrey(Ref<PhysicalObject> prey) {
    ChangeBehaviourState(DealingWithCapturedPrey);
    co_await Seconds(m_TimeToDealWithCapturedPrey);

    const Ref<LivingThing> meal = prey ? prey->GetComponent<LivingThing>() : nullptr;
    if (prey && !meal) {
        // Released first, because an impulse has no effect on a kinematic body.
        LetGoOfPrey(false);
        prey->ApplyImpulseForce(GetNode().Position2D(), m_ForceToSpitOutPreyAt, m_AngularVelocityForSpittingOutPrey);
    }
    // A dead meal keeps the cat here until something else changes its state or the meal
    // disappears; there is no time limit.
    while (meal && m_Behaviour == DealingWithCapturedPrey) {
        DebugLine("CR_DealWithCapturedPrey: eating captured prey");
        if (meal->Behaviour() != Dead) {
            Log::Info(
                "Cat is trying to eat something that is not dead - this should never be the case, {} should already be "
                "dead if in cats mouth. Exiting DealWithCatpuredPrey state",
                meal->GetNode().Name());
            break;
        }
        co_await EndOfFrame();
    }
    ReturnToNormalBehaviour();
    StartSequence(CR_ReturnToHuntingAfterDelay());
}

// Hanging on

void MountainCat::OnPreyConnectingGrappleWhilstCaptured() {
    // Copied before LetGoOfPrey empties the field. The release does not count as an escape yet, as
    // the cat is still hanging on; LetGoOfSwinger reports that later.
    const Ref<PhysicalObject> swinger = m_CapturedPrey;
    LetGoOfPrey(false);
    StartSequence(CR_HangOntoSwinger(swinger));
}

// The cat drags on the swinger until a jolt, the time limit or another change of state ends the
// ride. What it alters on the way, the layer, the mass and the sounds, is put back below whichever
// way it ended.
Sequence MountainCat::CR_HangOntoSwinger(Ref<PhysicalObject> swingingObject) {
    ChangeBehaviourState(HangingOntoSwinger);
    StopVoice();
    const SoundHandle struggle = SoundManager::Instance().PlayEvent(
        PlayerController::GetSoundEventPath(CharFXEvent::StrugglingWithCat), GetNode());
    SetPassable(true);

    const float startTime = Clock::Time();
    const float ownMass = m_RigidBody->Mass();
    // Squared because squared speeds are compared. With a setting of 5 the limit is 25, so a
    // change from 7 to 4 (49 - 16 = 33) shakes the cat off, while 4 to 1 (15) does not. Gaining
    // speed counts as well.
    const float joltThatShakesOff = m_SpeedLossRequiredToShakeOffCat * m_SpeedLossRequiredToShakeOffCat;
    float speedSquared = LengthSquared(m_RigidBody->Velocity());
    while (swingingObject && m_Behaviour == HangingOntoSwinger) {
        const float speedSquaredBefore = std::exchange(speedSquared, LengthSquared(m_RigidBody->Velocity()));
        if (std::abs(speedSquaredBefore - speedSquared) > joltThatShakesOff) {
            // No wait follows, so the change of state made here is what ends the loop.
            LetGoOfSwinger();
        } else {
            WearDownSwinger(*swingingObject, Clock::Time() - startTime, ownMass);
            co_await EndOfFrame();
        }
    }

    // Cleared so that the warning can play again on the next ride.
    m_StartedKillWarningAnim = false;
    SoundManager::Instance().StopEvent(struggle, false);
    StopVoice(true);
    SetPassable(false);
    m_RigidBody->SetMass(ownMass);
    // After a kill the meal sequence schedules the return to hunting itself.
    if (m_Behaviour != DealingWithCapturedPrey) StartSequence(CR_ReturnToHuntingAfterDelay());
}

void MountainCat::WearDownSwinger(PhysicalObject& swinger, float secondsHanging, float ownMass) {
    // The gadget only spares the climber the growing weight; the warning and the kill still come
    // on time.
    if (!P_GadgetManager::IsGadgetAvailabled(GadgetType::ExtraGripHook)) {
        const float progress = secondsHanging / m_MaxTimeHangOntoSwingerBeforeKill;
        // Scaled from the mass at the start of the ride and not from the current one, otherwise
        // the factor would compound with every frame.
        m_RigidBody->SetMass(ownMass * m_MassOverTimeWhilstHangingOntoSwinger.Evaluate(progress));
    }
    if (secondsHanging > m_MaxTimeHangOntoSwingerBeforeStartKillWarningAnim && !m_StartedKillWarningAnim) {
        m_StartedKillWarningAnim = true;
        m_Animator->CrossFade("KillingGrabbedSwinger", kKillWarningFadeSeconds);
    }
    if (secondsHanging > m_MaxTimeHangOntoSwingerBeforeKill) {
        KillPrey(swinger, CauseOfDeath::KilledByCatHangingOn);
        StartHuntSequence(CR_DealWithCapturedPrey(swinger));
    }
}

// Letting go

void MountainCat::LetGoOfPrey(bool isEscaped) {
    // The field is emptied first, so calling this again, or with no prey, does nothing. Delayed
    // releases depend on that, as the prey may be long gone by then.
    const Ref<PhysicalObject> prey = std::exchange(m_CapturedPrey, nullptr);
    if (isEscaped && IsClimber(prey)) P_MissionManager::OnEventEscapedFromMountainCat();
    if (!prey || !prey->m_CaughtByAnimal) return;

    prey->ReleasedByAnimal();
    prey->m_RigidBody->SetKinematic(false);
    prey->GetNode().SetParent(m_PreysOriginalParentTransform);
    // Set after the body is dynamic again, so the prey flies on with the cat's motion instead of
    // dropping from a standstill.
    prey->m_RigidBody->SetVelocity(m_RigidBody->Velocity());
    prey->m_RigidBody->SetAngularVelocity(m_RigidBody->AngularVelocity());
}

void MountainCat::LetGoOfSwinger() {
    // A cat that has already let go must not report a second escape.
    if (m_Behaviour != HangingOntoSwinger) return;
    ReturnToNormalBehaviour();
    P_MissionManager::OnEventEscapedFromMountainCat();
}

void MountainCat::LosePrey() {
    LetGoOfPrey(true);
    ReturnToNormalBehaviour();
}

void MountainCat::OnPreyBeingStolenByOtherAnimal(Animal& stealer) {
    LosePrey();
    ReportTheft("Prey was stolen from animal ", stealer);
}

void MountainCat::OnSwingerBeingStolenByOtherAnimal(Animal& stealer) {
    LetGoOfSwinger();
    ReportTheft("Swinger was stolen from animal ", stealer);
}

void MountainCat::ReportTheft(std::string_view what, const Animal& stealer) const {
    Log::Info("{0}{1} by animal {2}. {1}'s state is {3}", what, GetNode().Name(), stealer.GetNode().Name(),
              EnumName(m_Behaviour));
    P_MissionManager::OnEventPlayerBeingBiteByOtherAnimal();
}

void MountainCat::OnHotAreaEntered(float degreesToHeatPerFrame, LavaPatch& lavaPatch) {
    // Asked before the base class deals with the heat, while the cat is still in the state it
    // arrived in. The prey is dropped 0.6 seconds later, if the cat still exists.
    if (m_Behaviour == CapturingPrey)
        UIRoot::CallAtNextFrame(WhileAlive(this, [this] { LosePrey(); }), Seconds(kSecondsHoldingPreyOnLava));
    Animal::OnHotAreaEntered(degreesToHeatPerFrame, lavaPatch);
}

void MountainCat::WaterfallEntered(Waterfall& waterfall) {
    Animal::WaterfallEntered(waterfall);
    LosePrey();
}

void MountainCat::InjuryFromImpact(float collisionEnergy) {
    Animal::InjuryFromImpact(collisionEnergy);
    if (collisionEnergy > m_CollisionEnergyThatCausesCatToDrop) LetGoOfPrey(IsClimber(m_CapturedPrey));
}

void MountainCat::ImpactWithSurfaceHardEnoughToDaze() {
    // The prey goes first, before the base class deals with the daze.
    LetGoOfPrey(true);
    Animal::ImpactWithSurfaceHardEnoughToDaze();
}

void MountainCat::ApplyImpulseForce(Vec2 sourcePosition, float impulseForce, float angularVelocityToApply) {
    Animal::ApplyImpulseForce(sourcePosition, impulseForce, angularVelocityToApply);
    StartHuntSequence(CR_ReleasePreyAfterDelay(m_DelayOnReleasingPreyAfterReceivingImpulse));
}

void MountainCat::Kill(CauseOfDeath causeOfDeath) {
    Animal::Kill(causeOfDeath);
    // A dying cat keeps its prey for a moment longer. The release is started only on an active
    // node.
    if (GetNode().IsActive()) StartHuntSequence(CR_ReleasePreyAfterDelay(m_DelayOnReleasingPreyAfterDying));
    m_CatchTargetTriggerCollider->SetEnabled(false);
}

Sequence MountainCat::CR_ReleasePreyAfterDelay(float delay) {
    co_await Seconds(delay);
    LetGoOfPrey(false);
}

Sequence MountainCat::CR_ReturnToHuntingAfterDelay() {
    co_await Seconds(m_DelayOnReturnToHuntingAfterLosingPrey);
    // The cat may have died during the delay, and a dead one must not pounce.
    if (m_Behaviour != Dead) m_AttackZoneTriggerCollider->SetEnabled(true);
}

void MountainCat::StartHuntSequence(Sequence sequence) {
    StartSequence(kHuntSequences, std::move(sequence));
}

void MountainCat::SetPassable(bool passable) const {
    m_ColliderMain->GetNode().SetLayer(passable ? LevelManager::instance->m_LayerIgnoredFromGrappleRaycasts
                                                : m_CollisionOriginalLayer);
}

void MountainCat::DebugLine(const std::string& text) const {
    if (m_ShowDebugInfoForThisAnimal) DebugHud::AddDebugTextLineLasting(text);
}

}  // namespace torvane
