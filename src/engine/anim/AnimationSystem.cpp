/*
 * Runs the frame's animation step in two passes, with each animator guarded separately.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TweenRun.h"

namespace torvane {

void AnimationSystem::Advance() {
    // Copied first, since an animation event may change the live list.
    const std::vector<Ref<Animator>> animators(Animator::AllLive().begin(), Animator::AllLive().end());
    for (const Ref<Animator>& animator : animators) {
        if (animator && animator->IsLive()) RunGuarded(animator, "an animation", [&] { animator->Advance(); });
    }
    TweenRun::AdvanceAll();
}

}  // namespace torvane
