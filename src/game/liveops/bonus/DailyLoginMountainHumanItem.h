#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "game/liveops/bonus/DailyLoginVO.h"
#include "game/liveops/bonus/E_MemberState.h"

namespace torvane {

class DailyLoginHumanCoinTag;
class DailyLoginMemberView;
class Image;
class ParticleSystem;
class UIAnchorLayoutTool;
enum class DailtLoginObjectPosType;

/// One group of survivors on the mountain of the daily bonus: the VIP on the left, the others beside, a shadow where
/// one is still missing, and over each rescued survivor the coins they pay.
class DailyLoginMountainHumanItem final : public Component {
public:
    static void Describe(Type<DailyLoginMountainHumanItem>& type);

    /// The digits from which the idle and cheering animations are picked, a run of them for a row.
    static constexpr std::string_view RAND_SEED =
        "123231312321213132132123121321312132121323213123231312321213132321231213213121321321321321312";

    void Init(const std::string& zoneId, const std::vector<DailyLoginMemberVO>& members,
              GroupColletionState collectionState, Ref<UIAnchorLayoutTool> layoutTool);
    void UpdateRoles(bool on);
    void SkipCollectAnim();
    /// Slides the light over a complete group, once, and then counts the coins.
    void ShiningBgAction();
    void DoShining(bool on);
    void UpdatesMemberAnimState(E_MemberState state);
    void ButtonFindRole();
    void GroupHumanAnimAction(bool show);
    void AnimationAction();
    DailtLoginObjectPosType GetYPositionType() const;

    int CoinTagCount() const { return static_cast<int>(allRolesCoinTag.size()); }
    int Rewards() const { return m_rewards; }
    int FindTarget() const { return m_memberId; }
    const std::vector<Ref<DailyLoginMemberView>>& Roles() const { return allRoles; }
    const std::vector<Ref<DailyLoginHumanCoinTag>>& CoinTags() const { return allRolesCoinTag; }
    Ref<Node> FindButton() const { return helperFindButton; }
    E_MemberState MemberState() const { return memberState; }

private:
    void OnStart() override;
    void SetAnimationState(bool shining);
    void GetCoinCollect();
    void UpBgAction();
    void HideTags();
    Ref<DailyLoginMemberView> AddRole(const DailyLoginMemberVO& member);
    Ref<DailyLoginHumanCoinTag> AddTag(Vec3 at, float scale, int amount);
    std::vector<std::string> AnimKeys(E_MemberState state);
    Sequence CR_Collect();

    Ref<Node> mHelperAnchor;
    Ref<Node> mCoinAnchor;
    Ref<Image> mGroupBackImg;
    Ref<Node> mHelperShadow;
    Ref<Node> mHelperShadowVIP;
    Ref<Node> helperFindButton;
    Ref<DailyLoginHumanCoinTag> mHelperCoinTag;
    Ref<ParticleSystem> mCoinParticle;
    Ref<Node> m_GroupBorder;
    Ref<Node> m_VipBorder;
    Vec3 vipPos{-268, 0, 0};
    float startPosX = -130;
    float startPoxGap = 102;

    std::vector<Ref<DailyLoginMemberView>> allRoles;
    std::vector<Ref<DailyLoginHumanCoinTag>> allRolesCoinTag;
    Ref<DailyLoginHumanCoinTag> helperGroupCoinTag;
    Ref<UIAnchorLayoutTool> m_AnchorLayoutTool;
    E_MemberState memberState = E_MemberState::Idle;
    std::string m_zoneId;
    int m_rewards = 0;
    int m_memberId = 0;
    bool needToPlayedAnimation = false;
    bool origin_needToPlayedAnimation = false;
    bool shiningBgActionIndex = true;
    bool upBgActionIndex = true;
    bool mIsAllCollected = true;
    bool mIsVIPCollected = false;
    bool isDailyLoginVisiable = false;
    SequenceHandle m_collect;
    RandomStream m_looks;  // decoration alone, so it draws nothing from the game's own stream
};

}  // namespace torvane
