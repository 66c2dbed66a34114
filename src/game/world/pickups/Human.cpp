/*
 * Fades a figure back to its idle animation on a timer, at 1, 4, 7 seconds and so on after
 * creation.
 */
#include "game/world/pickups/Human.h"

#include "engine/anim/Animator.h"

namespace torvane {
namespace {

constexpr float kFirstIdleSeconds = 1;
constexpr float kIdleEverySeconds = 3;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(Human);

void Human::Describe(Type<Human>& type) {
    type.Required("m_Animator", &Human::m_Animator);
}

void Human::OnCreate() {
    CallRepeatedly("Idle", kFirstIdleSeconds, kIdleEverySeconds,
                   [this] { ChangeBehaviourState(HelperBehaviourState::Idle); });
}

// States other than None and Idle leave the animator as it is. The result is true for all of them.
bool Human::ChangeBehaviourState(HelperBehaviourState state) {
    if (state == HelperBehaviourState::None || state == HelperBehaviourState::Idle)
        m_Animator->CrossFade("Idle", kFadeSeconds);
    return true;
}

}  // namespace torvane
