/*
 * Drives a survivor's animator: creation gives it the controller that the member table holds for
 * its path, Play fades to a state named after the enum value, and disabling the component stops
 * it. Each use of the animator is guarded, so a model without one simply stays still.
 */
#include "game/progression/collections/MemberAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "game/core/Global.h"
#include "game/progression/collections/MemberConfig.h"

namespace torvane {

REGISTER_COMPONENT(MemberAnimator);

void MemberAnimator::Describe(Type<MemberAnimator>& type) {
    type.Field("m_animator", &MemberAnimator::m_animator);
    type.Field("m_modelObject", &MemberAnimator::m_modelObject);
    type.Field("m_glassObject", &MemberAnimator::m_glassObject);
    type.Field("m_faceObject", &MemberAnimator::m_faceObject);
    type.Field("m_poroObejct", &MemberAnimator::m_poroObejct);
    type.Field("m_controllerPath", &MemberAnimator::m_controllerPath).Names("animations");
    type.State("m_state", &MemberAnimator::m_state);
}

void MemberAnimator::OnCreate() {
    if (m_animator) m_animator->SetController(Global::MemberConfig().GetMemberController(m_controllerPath));
}

float MemberAnimator::Play(MemberAnimatorStates state, float fadeIn) {
    if (!m_animator) return 0;
    // A negative fade counts as 0, which is also the default.
    m_animator->CrossFade(ToLower(EnumName(state)), std::max(fadeIn, 0.0f));
    // Recorded as soon as it is asked for, while the fade may still be running.
    m_state = state;
    return m_animator->ShownLength();
}

void MemberAnimator::Stop() {
    if (m_animator) m_animator->Stop();
}

void MemberAnimator::SetUnscaledTimeUpdate() {
    if (m_animator) m_animator->SetRealTime(true);
}

void MemberAnimator::SetCanCastShadow(bool canCast) {
    m_canCastShadow = canCast;
    // Inactive children are included, so that a part hidden now has the right setting when it is
    // shown. Renderers added later are not covered until the next call.
    for (const Ref<Renderer>& renderer : GetNode().GetComponentsInChildren<Renderer>(Search::IncludeInactive))
        renderer->SetCastShadows(canCast);
}

}  // namespace torvane
