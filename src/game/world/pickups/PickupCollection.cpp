/*
 * Runs a display figure that chooses its own idle animations. StayInMountain and StayInCollection
 * each replace the list of idle states, OnUpdate draws from that list when its timer runs out, and
 * ChangeBehaviourState records the state and drives the animator. RoleJump switches the idle loop
 * off for the length of a jump, so that a new idle state does not cut the jump short.
 */
#include "game/world/pickups/PickupCollection.h"

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "game/core/util/NodeUtil.h"

namespace torvane {
namespace {

using enum HelperBehaviourState;

constexpr float kFadeSeconds = 0.3f;
constexpr float kJumpSeconds = 0.4f;

}  // namespace

REGISTER_COMPONENT(PickupCollection);

void PickupCollection::Describe(Type<PickupCollection>& type) {
    type.Extends<Pickup>();
    type.Field("id", &PickupCollection::id);
    type.Field("m_Category", &PickupCollection::m_Category);
    type.Field("m_Animator", &PickupCollection::m_Animator);
    type.Field("m_MinTimeBetweenIdleSound", &PickupCollection::m_MinTimeBetweenIdleSound);
    type.Field("m_MaxTimeBetweenIdleSound", &PickupCollection::m_MaxTimeBetweenIdleSound);
    type.State("helperBehaviourState", &PickupCollection::helperBehaviourState);
    type.Operation("StayInMountain", &PickupCollection::StayInMountain);
    type.Operation("StayInCollection", &PickupCollection::StayInCollection);
    type.Operation("RoleJump", &PickupCollection::RoleJump);
}

void PickupCollection::OnCreate() {
    Pickup::OnCreate();
    StayInMountain();
}

void PickupCollection::StayInMountain() {
    // Repeats act as weights: an even pick from these five entries waves four times in five.
    helperIdleStates = {Idle, MountainWave, MountainWave, MountainWave, MountainWave};
}

void PickupCollection::StayInCollection() {
    helperIdleStates = {Idle, Clap, Bow, Wave, Jump, Nod};
    for (const Ref<ParticleSystem>& particles : {m_ParticlesGlow, m_ParticlesCollectPickup}) {
        if (particles) particles->GetNode().SetActive(false);
    }
    if (m_TriggerCollider) m_TriggerCollider->SetEnabled(false);
}

void PickupCollection::OnUpdate() {
    if (!isUpdateIdleBehaviourOn || m_Category != CollectCategory::Human || Clock::Time() <= m_TimeToNextPlayIdle)
        return;
    // The next change is timed from now: with the default 3.5 and 5, a change at 10 seconds puts
    // the next one between 13.5 and 15.
    m_TimeToNextPlayIdle = Clock::Time() + Random().Range(m_MinTimeBetweenIdleSound, m_MaxTimeBetweenIdleSound);
    ChangeBehaviourState(Random().Pick(helperIdleStates));
}

bool PickupCollection::ChangeBehaviourState(HelperBehaviourState state) {
    helperBehaviourState = state;
    switch (state) {
        case None: m_Animator->CrossFade("Idle", kFadeSeconds); break;
        case MountainHang: m_Animator->CrossFade("SideHang", kFadeSeconds); break;
        case Jump: m_Animator->Play("Jump"); break;
        case MountainStandShake: break;
        // The enumerator's name is used as the animation's name, so a new state needs an animation
        // called the same or a case of its own above.
        default: m_Animator->CrossFade(EnumName(state), kFadeSeconds);
    }
    return true;
}

void PickupCollection::RoleJump() {
    isUpdateIdleBehaviourOn = false;
    ChangeBehaviourState(Jump);
    // The idle timer is not moved by the jump, so if it ran out meanwhile, the next update picks a
    // new state straight away.
    CallAfter(kJumpSeconds, [this] { SetUpdateIdleBehaviourOn(); });
}

void PickupCollection::SetActiveStateOfAnyLinkedMeshes(bool switchOn) {
    m_Animator ? Util::SetVisible(m_Animator->GetNode(), switchOn) : SetVisualActiveState(switchOn);
}

}  // namespace torvane
