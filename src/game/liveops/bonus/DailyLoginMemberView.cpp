/*
 * Makes a survivor's node at once and fills it when the screen's load callback delivers the model.
 * OnModelLoaded attaches the model, takes its animator, starts the first idle and reports to the
 * creator. Play and Stop share one pending sequence, so a newer animation replaces one that is
 * still waiting out its delay.
 */
#include "game/liveops/bonus/DailyLoginMemberView.h"

#include "engine/anim/Animator.h"
#include "game/core/util/NodeUtil.h"
#include "game/liveops/bonus/UIDailyLoginScreen.h"
#include "game/progression/collections/MemberAnimator.h"

namespace torvane {
namespace {

constexpr auto kFirstIdle = "idle_01";

}  // namespace

REGISTER_COMPONENT(DailyLoginMemberView);

void DailyLoginMemberView::Describe(Type<DailyLoginMemberView>& type) {
    type.State("m_state", &DailyLoginMemberView::m_state);
    type.State("m_currentAnimKey", &DailyLoginMemberView::m_currentAnimKey);
    type.State("m_isAnimPlaying", &DailyLoginMemberView::m_isAnimPlaying);
}

Ref<DailyLoginMemberView> DailyLoginMemberView::Create(const std::string& memberId, OnLoadComplete onLoadComplete) {
    const Ref<DailyLoginMemberView> view = Node::Create("Member_" + memberId)->AddComponent<DailyLoginMemberView>();
    view->m_memberId = memberId;
    view->onLoadComplete = std::move(onLoadComplete);
    // The model may come after the view is gone, so WhileAlive ties the callback to the view's
    // life.
    UIDailyLoginScreen::AddLoadCallback(
        memberId,
        WhileAlive(view.Get(), [view](const std::string& id, Ref<Node> model) { view->OnModelLoaded(id, model); }));
    return view;
}

void DailyLoginMemberView::OnModelLoaded(const std::string& memberId, Ref<Node> model) {
    // Another survivor's id or a null model leaves the view as it was, and onLoadComplete is not
    // called.
    if (memberId != m_memberId || !model) return;
    m_charObj = model;
    model->SetParent(&GetNode(), Keep::LocalPose);
    // With its own pose neutral, the model gets its size and place from the view's node, which the
    // owner sets.
    model->SetLocalScale(Vec3(1));
    model->SetLocalPosition(Vec3(0));
    model->SetLocalRotation(kNoRotation);
    model->SetName(memberId);
    Util::SetChildrenLayer(model, GetNode().Layer());
    if (const Ref<MemberAnimator> animator = model->GetComponent<MemberAnimator>()) {
        animator->SetUnscaledTimeUpdate();
        m_anim = animator->m_animator;
    }
    if (m_anim) m_anim->Play(kFirstIdle);
    m_state = E_MemberState::Idle;
    // Shows the view even if its owner had switched it off while waiting.
    SetActive(true);
    if (onLoadComplete) onLoadComplete(this);
}

void DailyLoginMemberView::Play(const std::string& animKey, float delay) {
    if (m_isAnimPlaying) Stop();
    m_currentAnimKey = animKey;
    m_isAnimPlaying = true;
    m_pendingPlay = StartSequence(CR_Play(animKey, delay));
}

// The key is taken by value because the sequence outlives the call to Play that started it.
Sequence DailyLoginMemberView::CR_Play(std::string animKey, float delay) {
    if (delay > 0) {
        co_await RealSeconds(delay);
    } else {
        co_await NextFrame();
    }
    // As the animations were first tuned, the delay doubles as the length of the fade.
    if (m_anim) m_anim->CrossFade(animKey, delay);
}

// Cancels only the wait: a cross-fade already handed to the animator goes on.
void DailyLoginMemberView::Stop() {
    m_isAnimPlaying = false;
    m_pendingPlay.Stop();
}

}  // namespace torvane
