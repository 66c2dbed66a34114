/*
 * Shows a node, plays its animation from the start and hides it again after a fixed time.
 */
#include "game/climber/rope/ParticlesForbid.h"

#include "engine/anim/Animator.h"

namespace torvane {
namespace {

constexpr float kShownSeconds = 0.65f;

}  // namespace

REGISTER_COMPONENT(ParticlesForbid);

void ParticlesForbid::Describe(Type<ParticlesForbid>& type) {
    type.Required("mChildForbidAnim", &ParticlesForbid::mChildForbidAnim);
}

void ParticlesForbid::Show() {
    // Otherwise the hide left over from a tap 0.5 s earlier would cut this one short after 0.15 s.
    CancelAllCalls();
    mChildForbidAnim->SetActive(true);
    if (const Ref<Animator> animation = mChildForbidAnim->GetComponent<Animator>()) {
        animation->PlayDefault();
        animation->Rewind();
    }
    CallAfter(kShownSeconds, [this] { Hide(); });
}

}  // namespace torvane
