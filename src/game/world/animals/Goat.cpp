/*
 * Runs a goat's two activities, hopping while idle and kicking what enters its attack zone, each
 * as a timed sequence. Both sequences set a behaviour state first and look at it again after a
 * wait, so that a death or another change of state in the meantime cuts them short. The kick also
 * switches the attack zone off while it lasts and must hand it back at the end. Some kicks and
 * deaths are reported to the missions on the way.
 */
#include "game/world/animals/Goat.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody2D.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/core/util/NodeUtil.h"
#include "game/missions/P_MissionManager.h"
#include "game/world/base/BodyCollider.h"
#include "game/world/hazards/Collapser.h"

namespace torvane {
namespace {

using enum BehaviourState;

/// When the hooves leave the ground in the hop's animation.
constexpr float kHopLiftOffSeconds = 0.48f;
constexpr float kSecondsFromKickToBleat = 0.2f;

}  // namespace

REGISTER_COMPONENT(Goat);

void Goat::Describe(Type<Goat>& type) {
    type.Extends<Animal>();
    type.Required("m_Prefab_ParticleSystemKickImpact", &Goat::m_Prefab_ParticleSystemKickImpact);
    type.Field("m_FacingRight", &Goat::m_FacingRight);
    type.Field("m_DelayBeforeKickHasImpact", &Goat::m_DelayBeforeKickHasImpact);
    type.Field("m_TimeToPlayReactionFor", &Goat::m_TimeToPlayReactionFor);
    type.Field("m_TimeBetweenMovementsMin", &Goat::m_TimeBetweenMovementsMin);
    type.Field("m_TimeBetweenMovementsMax", &Goat::m_TimeBetweenMovementsMax);
    type.Field("m_HopStrength", &Goat::m_HopStrength);
    type.Field("m_HopVelocityFactorXMin", &Goat::m_HopVelocityFactorXMin);
    type.Field("m_HopVelocityFactorXMax", &Goat::m_HopVelocityFactorXMax);
    type.Field("m_ForceToKickAt", &Goat::m_ForceToKickAt);
    type.Field("m_AngularVelocityToApplyOnKick", &Goat::m_AngularVelocityToApplyOnKick);
    type.Field("m_TimeToAvoidHoppingAfterCollapserTriggered", &Goat::m_TimeToAvoidHoppingAfterCollapserTriggered);
    type.State("m_TimeToNextPlayIdleInteruption", &Goat::m_TimeToNextPlayIdleInteruption);
}

void Goat::OnCreate() {
    Animal::OnCreate();
    m_ParticlesKickImpact = Instantiate(m_Prefab_ParticleSystemKickImpact, m_RigidBody->GetNode());
    // Measured from the clip, so that CR_Hop waits exactly as long as the animation plays.
    m_HopAnimDuration = Util::GetAnimationClipLength(*m_Animator, "GoatAmature|Hop");
}

void Goat::OnStart() {
    Animal::OnStart();
    Collapser::OnCollapserTriggered.Subscribe(this, &Goat::HandleEventCollapserTriggered);
}

void Goat::Reset() {
    Animal::Reset();
    m_ParticlesKickImpact->Stop();
    m_ParticlesKickImpact->Clear();
}

void Goat::Kill(CauseOfDeath causeOfDeath) {
    Animal::Kill(causeOfDeath);
    if (causeOfDeath == CauseOfDeath::Crushed || causeOfDeath == CauseOfDeath::HitHardByObject)
        P_MissionManager::OnEventGoatKilledByCrush();
}

void Goat::ImpactWithSurface(float collisionEnergy, bool collidedWithStaticSurface) {
    Animal::ImpactWithSurface(collisionEnergy, collidedWithStaticSurface);
    if (m_ShowDebugInfoForThisAnimal) Log::Info("{}: collisionEnergyFactor: {}", GetNode().Name(), collisionEnergy);
}

void Goat::HandleEventCollapserTriggered() {
    // Added to the time already set, so several collapsers in a row add up: a hop due at 12 moves
    // to 17, then to 22.
    m_TimeToNextPlayIdleInteruption += m_TimeToAvoidHoppingAfterCollapserTriggered;
}

void Goat::UpdateIdleBehaviour() {
    Animal::UpdateIdleBehaviour();
    const float now = Clock::Time();
    // Both waits must be over. With the state entered at 10, a minimum of 2 and a drawn time of
    // 13.5, the goat hops after 13.5, not after 12.
    if (now <= m_TimeLastChangedState + m_TimeBetweenMovementsMin || now <= m_TimeToNextPlayIdleInteruption) return;

    StartSequence(CR_Hop());
    m_TimeToNextPlayIdleInteruption = now + Random().Range(m_TimeBetweenMovementsMin, m_TimeBetweenMovementsMax);
}

Sequence Goat::CR_Hop() {
    ChangeBehaviourState(Hopping);
    co_await Seconds(kHopLiftOffSeconds);
    // Something else took over before lift-off, so the goat neither turns nor jumps.
    if (m_Behaviour != Hopping) co_return;

    SwapDirection();
    // Flipped before the impulse, because the sign of the sideways push is read from it.
    m_FacingRight = !m_FacingRight;
    const float sideways = Random().Range(m_HopVelocityFactorXMin, m_HopVelocityFactorXMax);
    // With strength 300 and a draw of 0.15, a goat now facing left gets (-45, 300).
    m_RigidBody->AddImpulse(m_HopStrength * Vec2(m_FacingRight ? sideways : -sideways, 1));
    co_await Seconds(m_HopAnimDuration - kHopLiftOffSeconds);

    if (m_Behaviour == Hopping) UpdateToMostAppropriateNormalState();
}

void Goat::OnTriggerEnter2D(Collider2D& other) {
    // The goat is busy, and this entry would otherwise be used up; rearming makes a target that
    // stays inside enter again later.
    if (!IsIn({Idle, Airborne, Falling, Hopping})) return RearmAttackZone();

    const Ref<PhysicalObject> target = OwnerOfBodyCollider<PhysicalObject>(other);
    // Prey already held by an animal is left alone, and so are collapsers.
    if (!target || target->m_CaughtByAnimal || target->GetComponent<Collapser>()) return;
    if (target->GetNode().Tag() == "Player" && P_GadgetManager::AntiAnimal(*this)) return;
    Kick(*target);
}

void Goat::Kick(PhysicalObject& objectKicked) {
    StopVoice();
    SoundManager::Instance().PlayOneShotSound("event:/FX/Goat/Kick", GetNode());
    if (objectKicked.GetNode().Tag() == "Player") {
        P_MissionManager::OnEventKickedByGoat();
    } else if (objectKicked.GetComponent<Goat>()) {
        P_MissionManager::OnEventGoatBeenKicked();
    }
    StartSequence(CR_KickAndReturnToNormalState(objectKicked));
}

// The zone stays off from wind-up to reaction, so one kick cannot set off the next. With the
// default times a full kick lasts 0.02 + 0.2 + 1 = 1.22 seconds.
Sequence Goat::CR_KickAndReturnToNormalState(Ref<PhysicalObject> objectKicked) {
    ChangeBehaviourState(Attacking);
    m_AttackZoneTriggerCollider->SetEnabled(false);
    // Halfway between the two, where hoof and target roughly meet.
    m_ParticlesKickImpact->GetNode().SetPosition(Lerp(objectKicked->GetNode().Position(), GetNode().Position(), 0.5f));
    m_ParticlesKickImpact->Play();
    co_await Seconds(m_DelayBeforeKickHasImpact);

    // The target may be gone after the delay, or the goat in another state; then there is neither
    // push nor bleat.
    if (m_Behaviour == Attacking && objectKicked) {
        objectKicked->ApplyImpulseForce(m_RigidBody->Position(), m_ForceToKickAt, m_AngularVelocityToApplyOnKick);
        co_await Seconds(kSecondsFromKickToBleat);
        Voice("event:/FX/Goat/Angry");
        co_await Seconds(m_TimeToPlayReactionFor);
    }
    if (m_Behaviour == Attacking) ReturnToNormalBehaviour();
    // Done even when the kick was cut short, or the goat would never notice a target again; only a
    // dead one keeps its zone off.
    if (m_Behaviour != Dead) m_AttackZoneTriggerCollider->SetEnabled(true);
}

}  // namespace torvane
