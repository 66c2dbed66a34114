#pragma once

#include "engine/scene/Component.h"
#include "game/liveops/bonus/E_MemberState.h"

namespace torvane {

class Animator;

/// One rescued survivor standing on the mountain of the daily bonus. Its model comes later, through the screen's queue.
class DailyLoginMemberView final : public Component {
public:
    using OnLoadComplete = std::function<void(Ref<DailyLoginMemberView>)>;

    static void Describe(Type<DailyLoginMemberView>& type);

    /// A new node, named after the survivor, whose model is asked for at once.
    static Ref<DailyLoginMemberView> Create(const std::string& memberId, OnLoadComplete onLoadComplete);

    /// Cross-fades to the animation after the delay, which is also the length of the fade.
    void Play(const std::string& animKey, float delay);
    void Stop();

    Ref<Node> Parent() const { return GetNode().Parent(); }
    void SetParent(Ref<Node> parent) { GetNode().SetParent(parent, Keep::LocalPose); }
    float LocalScale() const { return GetNode().LocalScale().x; }
    void SetLocalScale(float scale) { GetNode().SetLocalScale(Vec3(scale)); }
    Vec3 LocalPostition() const { return GetNode().LocalPosition(); }
    void SetLocalPostition(const Vec3& position) { GetNode().SetLocalPosition(position); }
    bool Active() const { return GetNode().IsActiveSelf(); }
    void SetActive(bool active) { GetNode().SetActive(active); }

    bool HasModel() const { return bool(m_charObj); }
    const std::string& CurrentAnimKey() const { return m_currentAnimKey; }

    Ref<Node> m_charObj;
    Ref<Animator> m_anim;
    E_MemberState m_state = E_MemberState::Idle;

private:
    void OnModelLoaded(const std::string& memberId, Ref<Node> model);
    Sequence CR_Play(std::string animKey, float delay);

    OnLoadComplete onLoadComplete;
    std::string m_memberId;
    std::string m_currentAnimKey;
    bool m_isAnimPlaying = false;
    float m_crossFadeTime = 0.1f;
    SequenceHandle m_pendingPlay;
};

}  // namespace torvane
