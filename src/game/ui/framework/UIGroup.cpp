/*
 * Shows and hides a panel by keeping four things in step: the canvas group's alpha, its input
 * flags, the node's active state and any linked renderers. SetActiveState changes them all at
 * once. The fade and scale variants go through BeginTransition, which sets the flags first and
 * keeps the node active while a sequence animates it; the sequence then reads m_GroupActive to
 * decide whether to switch the node off.
 */
#include "game/ui/framework/UIGroup.h"

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/P_GameManager.h"

namespace torvane {
namespace {

constexpr float kDefaultFadeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(UIGroup);

void UIGroup::Describe(Type<UIGroup>& type) {
    type.Field("m_LinkedMeshesRootOPTIONAL", &UIGroup::m_LinkedMeshesRootOPTIONAL);
    type.Field("m_ActiveOnStartup", &UIGroup::m_ActiveOnStartup);
    type.Field("m_BlocksRayCastsWhenActive", &UIGroup::m_BlocksRayCastsWhenActive);
    type.Field("m_TransitionAnim", &UIGroup::m_TransitionAnim);
    type.Field("m_FadeTimeScaleTransition", &UIGroup::m_FadeTimeScaleTransition);
    type.State("m_GroupActive", &UIGroup::m_GroupActive);
    type.Operation("SetActiveState", &UIGroup::SetActiveState);
    type.Operation("ToggleActiveState", &UIGroup::ToggleActiveState);
    type.Operation("SetActiveStateWithDefaultFade", &UIGroup::SetActiveStateWithDefaultFade);
    type.Operation("SetActiveStateWithScale", &UIGroup::SetActiveStateWithScale);
}

void UIGroup::OnCreate() {
    if (m_LinkedMeshesRootOPTIONAL)
        m_LinkedMeshRenderers = m_LinkedMeshesRootOPTIONAL->GetComponentsInChildren<Renderer>();
    // A panel shown or hidden before its creation hook ran keeps that state; m_ActiveOnStartup
    // counts only if nobody has set one.
    SetActiveState(m_StateWasSet ? m_GroupActive : m_ActiveOnStartup);
    m_OriginalScale = GetNode().LocalScale();
}

void UIGroup::OnDisable() {
    // A fade that is cut short must not leave the panel half seen.
    SetAlpha(m_GroupActive ? 1 : 0);
    SetActiveStateValues(m_GroupActive);
}

// Looks the component up on each call and may return null after logging an error, so callers have
// to test the result.
Ref<CanvasGroup> UIGroup::CurrentCanvasGroup() {
    m_CanvasGroup = GetComponent<CanvasGroup>();
    if (!m_CanvasGroup) Log::Error("Cound not find CanvasGroup");
    return m_CanvasGroup;
}

void UIGroup::SetAlpha(float alpha) {
    if (const Ref<CanvasGroup> group = CurrentCanvasGroup()) group->SetAlpha(alpha);
}

void UIGroup::SetActiveState(bool switchOn) {
    // A fade still running would go on overwriting the alpha set below.
    m_FadeCoRoutine.Stop();
    SetAlpha(switchOn ? 1 : 0);
    GetNode().SetLocalScale(Vec3(1));
    // The flags must change before the node is switched off, because OnDisable restores alpha and
    // flags from m_GroupActive.
    SetActiveStateValues(switchOn);
    GetNode().SetActive(switchOn);
}

void UIGroup::SetActiveStateValues(bool switchOn) {
    if (const Ref<CanvasGroup> group = CurrentCanvasGroup()) group->SetInteractable(switchOn);
    SetInteractiveState(switchOn);
    m_GroupActive = switchOn;
    m_StateWasSet = true;
    SetActiveStateOfAnyLinkedMeshes(switchOn);
}

void UIGroup::SetInteractiveState(bool makeActive) {
    if (const Ref<CanvasGroup> group = CurrentCanvasGroup())
        group->SetBlocksRaycasts(makeActive && m_BlocksRayCastsWhenActive);
}

void UIGroup::SetActiveStateOfAnyLinkedMeshes(bool switchOn) {
    for (const Ref<Renderer>& renderer : m_LinkedMeshRenderers) {
        // A linked renderer may have been destroyed since OnCreate collected it.
        if (renderer) renderer->SetEnabled(switchOn);
    }
}

void UIGroup::SetActiveStateWithDefaultFade(bool switchOn) {
    SetActiveStateWithFade(switchOn, kDefaultFadeSeconds);
}

void UIGroup::SetActiveStateWithFade(bool switchOn, float fadeTime) {
    m_FadeCoRoutine.Stop();
    if (BeginTransition(switchOn))
        m_FadeCoRoutine = StartSequence(CR_Fade(switchOn ? 0 : 1, switchOn ? 1 : 0, fadeTime));
}

void UIGroup::SetActiveStateWithScale(bool switchOn) {
    m_ScaleCoRoutine.Stop();
    if (!BeginTransition(switchOn)) return;
    // An earlier fade-out leaves the alpha at 0, and the scaling panel would then be invisible.
    SetAlpha(1);
    m_ScaleCoRoutine = StartSequence(CR_Scale(!switchOn));
}

bool UIGroup::BeginTransition(bool switchOn) {
    SetActiveStateValues(switchOn);
    GetNode().SetActive(true);  // when hiding too, so that the going can be seen
    // Still inactive after being switched on means that a parent is hidden. No sequence could be
    // seen there, so the state is applied at once.
    if (GetNode().IsActive()) return true;

    SetActiveState(switchOn);
    return false;
}

Sequence UIGroup::CR_Transition(float seconds, std::function<void(float)> show) {
    const float start = Clock::Time();
    // Scaling the length keeps the duration in real seconds: at a time scale of 0.25, a fade of 1
    // second spans 0.25 seconds of game time. At 0 the loop is skipped, so nothing is divided by
    // zero and the caller's final step applies directly.
    const float length = seconds * P_GameManager::GetTimeScale();
    while (Clock::Time() < start + length) {
        show((Clock::Time() - start) / length);
        co_await EndOfFrame();
    }
}

Sequence UIGroup::CR_Fade(float from, float to, float seconds) {
    co_await CR_Transition(seconds, [=, this](float t) { SetAlpha(Lerp(from, to, t)); });
    // The progress stops short of 1, so the end value has to be set here.
    SetAlpha(to);
    if (!m_GroupActive) GetNode().SetActive(false);
}

Sequence UIGroup::CR_Scale(bool reverse) {
    co_await CR_Transition(m_FadeTimeScaleTransition, [=, this](float t) {
        // Hiding plays the curve backwards: at t = 0.3 it reads the curve at 0.7, where the
        // default curve has its peak of 1.06, so the panel swells slightly before it shrinks.
        GetNode().SetLocalScale(m_OriginalScale * m_TransitionAnim.Evaluate(reverse ? 1 - t : t));
    });
    if (m_GroupActive) {
        GetNode().SetLocalScale(m_OriginalScale * m_TransitionAnim.Evaluate(1));
    } else {
        GetNode().SetActive(false);
    }
}

}  // namespace torvane
