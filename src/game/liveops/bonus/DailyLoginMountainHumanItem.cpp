/*
 * Lays out one zone's group of survivors and plays the counting of its coins. Init places shadows,
 * views, tags and the find button, and adds up the rewards that the count will show. The screen's
 * events set off the cheering, while ShiningBgAction slides the light and starts CR_Collect, which
 * pops the tags one after another. DoShining stops that count and readies it to run again, through
 * flags that these methods share. ButtonFindRole leaves the menu for the level of a missing
 * survivor.
 */
#include "game/liveops/bonus/DailyLoginMountainHumanItem.h"

#include "engine/anim/Tweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/save/GameData.h"
#include "game/liveops/bonus/DailyLoginHumanCoinTag.h"
#include "game/liveops/bonus/DailyLoginMemberView.h"
#include "game/liveops/bonus/UIAnchorLayoutTool.h"
#include "game/liveops/bonus/UIDailyLoginScreen.h"
#include "game/menus/map/LevelMenu.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/progression/collections/MemberConfig.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/progression/zones/ZoneData.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {
namespace {

constexpr float kShadowY = 12;
constexpr float kModelY = -33;
constexpr float kModelScale = 40;
constexpr float kTagY = 30;
constexpr float kTagScale = 0.8f;
constexpr Vec3 kVipFindOffset{42, 72, 0};
constexpr Vec3 kMemberFindOffset{36, 60, 0};
constexpr float kSlideFromX = -500;
constexpr float kSlideToX = 500;
constexpr float kSlideSeconds = 1;
constexpr float kNextRoleSeconds = 0.3f;
// Each role's start is shifted by a random lag between these two, on top of its turn in the row.
constexpr float kLeastLag = 0.1f;
constexpr float kMostLag = 0.5f;
const std::vector<std::string> kCheering{"clap", "bow", "jump", "nod"};

// A zone without data counts as not climbed, which keeps the find button hidden.
bool IsZoneClimbed(const std::string& zoneId) {
    const Ref<ZoneData> zone = Global::GameData()->GetZoneData(zoneId);
    return zone && zone->IsAllLevelCompleted();
}

void SetOpaque(Image& image) {
    image.SetColor(image.GetColor().WithAlpha(1));
}

}  // namespace

REGISTER_COMPONENT(DailyLoginMountainHumanItem);

void DailyLoginMountainHumanItem::Describe(Type<DailyLoginMountainHumanItem>& type) {
    using Self = DailyLoginMountainHumanItem;
    type.Required("mHelperAnchor", &Self::mHelperAnchor);
    type.Required("mCoinAnchor", &Self::mCoinAnchor);
    type.Required("mGroupBackImg", &Self::mGroupBackImg);
    type.Required("mHelperShadow", &Self::mHelperShadow);
    type.Required("mHelperShadowVIP", &Self::mHelperShadowVIP);
    type.Required("helperFindButton", &Self::helperFindButton);
    type.Required("mHelperCoinTag", &Self::mHelperCoinTag);
    type.Field("mCoinParticle", &Self::mCoinParticle);
    type.Required("m_GroupBorder", &Self::m_GroupBorder);
    type.Required("m_VipBorder", &Self::m_VipBorder);
    type.Field("vipPos", &Self::vipPos);
    type.Field("startPosX", &Self::startPosX);
    type.Field("startPoxGap", &Self::startPoxGap);
    type.State("m_rewards", &Self::m_rewards);
    type.State("m_memberId", &Self::m_memberId);
    type.State("memberState", &Self::memberState);
    type.State("needToPlayedAnimation", &Self::needToPlayedAnimation);
    type.Operation("ButtonFindRole", &Self::ButtonFindRole);
    type.Operation("AnimationAction", &Self::AnimationAction);
    type.Operation("GroupHumanAnimAction", &Self::GroupHumanAnimAction);
}

void DailyLoginMountainHumanItem::OnStart() {
    // Both events belong to the screen as a whole, so one raise reaches each item that has
    // started, not just one group.
    UIDailyLoginScreen::OnRoleShining.Subscribe(this, &DailyLoginMountainHumanItem::SetAnimationState);
    UIDailyLoginScreen::OnRoleJumpAction.Subscribe(this, &DailyLoginMountainHumanItem::GetCoinCollect);
}

void DailyLoginMountainHumanItem::Init(const std::string& zoneId, const std::vector<DailyLoginMemberVO>& members,
                                       GroupColletionState collectionState, Ref<UIAnchorLayoutTool> layoutTool) {
    allRolesCoinTag.clear();
    m_AnchorLayoutTool = layoutTool;
    m_zoneId = zoneId;
    // The second copy keeps the layout tool's answer, so that DoShining can restore the flag after
    // ShiningBgAction has cleared it.
    needToPlayedAnimation = origin_needToPlayedAnimation = layoutTool && layoutTool->ShowDailyLoginAnim();
    helperFindButton->SetActive(false);
    // 0 stands for no survivor to find, until the loop below picks one.
    m_memberId = 0;
    // Seeded by zone and group size, so the same group draws the same looks whenever it is built
    // within one run of the game.
    m_looks = RandomStream(std::hash<std::string>()(zoneId) + members.size());
    const DailyLoginGroupVO::Rates rates = DailyLoginGroupVO::DailyRates();
    const bool zoneClimbed = IsZoneClimbed(zoneId);

    int slot = 0;
    bool findChosen = false;
    for (const DailyLoginMemberVO& member : members) {
        const bool vip = member.IsVIP();
        // With the default start of -130 and gap of 102, the first three ordinary members stand at
        // x = -130, -28 and 74. The VIP has a fixed place and uses up no slot, wherever it comes
        // in the list.
        const float x = vip ? vipPos.x : startPosX + startPoxGap * static_cast<float>(slot);
        const Vec3 foot = vip ? vipPos : Vec3(x, 0, 0);
        const Ref<Node> shadow = Instantiate(vip ? mHelperShadowVIP : mHelperShadow, mHelperAnchor);
        shadow->SetLocalScale(Vec3(1));
        shadow->SetLocalPosition(foot + Vec3(0, kShadowY, 0));
        shadow->SetActive(!member.m_isCollected);
        if (member.m_isCollected) {
            mIsVIPCollected = mIsVIPCollected || vip;
            const Ref<DailyLoginMemberView> view = AddRole(member);
            view->SetLocalPostition(foot + Vec3(0, kModelY, 0));
            const int amount = vip ? rates.vip : rates.member;
            // The order of this list is the order in which CR_Collect pops the tags.
            allRolesCoinTag.push_back(AddTag(foot + Vec3(0, kTagY, 0), kTagScale, amount));
            m_rewards += amount;
            if (vip) m_VipBorder->SetActive(true);
        } else {
            mIsAllCollected = false;
            if (vip) {
                m_VipBorder->SetActive(false);
                m_GroupBorder->SetActive(false);
            }
            // Only the first missing member in list order gets the button, and only once all
            // levels of the zone are completed. With A rescued and B and C missing, it stands over
            // B and m_memberId is B's.
            if (!findChosen && zoneClimbed) {
                findChosen = true;
                helperFindButton->SetActive(true);
                helperFindButton->SetLocalPosition(foot + (vip ? kVipFindOffset : kMemberFindOffset));
                m_memberId = member.ID();
            }
        }
        if (!vip) ++slot;
    }

    // An incomplete group gets no group tag and no bonus, so code that uses helperGroupCoinTag has
    // to test it first.
    if (collectionState != GroupColletionState::AllComplete) {
        m_GroupBorder->SetActive(false);
        mGroupBackImg->GetNode().SetActive(false);
        return;
    }
    // Kept out of allRolesCoinTag so that it pops last, after the members' own tags, and at full
    // size instead of 0.8.
    helperGroupCoinTag = AddTag({0, kTagY, 0}, 1, rates.completeGroup);
    mGroupBackImg->GetNode().SetActive(true);
    // The loop may have switched the VIP's border on; the border of the whole group takes its
    // place.
    m_VipBorder->SetActive(false);
    m_GroupBorder->SetActive(true);
    // If the rates were 5 for a member, 10 for the VIP and 20 for the group, a VIP and three
    // others would pay 10 + 3 * 5 + 20 = 45.
    m_rewards += rates.completeGroup;
}

Ref<DailyLoginMemberView> DailyLoginMountainHumanItem::AddRole(const DailyLoginMemberVO& member) {
    const Ref<DailyLoginMemberView> view = DailyLoginMemberView::Create(member.m_config->m_id, {});
    view->SetParent(mHelperAnchor);
    view->GetNode().SetLayer(mHelperAnchor->Layer());
    view->SetLocalScale(kModelScale);
    // Stays hidden while there is no model; the view switches itself on when one arrives.
    view->SetActive(false);
    allRoles.push_back(view);
    return view;
}

Ref<DailyLoginHumanCoinTag> DailyLoginMountainHumanItem::AddTag(Vec3 at, float scale, int amount) {
    const Ref<DailyLoginHumanCoinTag> tag = Instantiate(mHelperCoinTag, mCoinAnchor);
    tag->GetNode().SetLocalScale(Vec3(scale));
    tag->GetNode().SetLocalPosition(at);
    tag->Init(amount);
    tag->GetNode().SetActive(false);
    return tag;
}

void DailyLoginMountainHumanItem::UpdateRoles(bool on) {
    DoShining(on);
    for (const Ref<DailyLoginMemberView>& view : allRoles) {
        // A view still waiting for its model is skipped, as it has nothing to show yet.
        if (view->HasModel()) view->SetActive(on);
    }
    // Must follow the activation above, because inactive views are passed over when animations are
    // handed out.
    if (on) UpdatesMemberAnimState(E_MemberState::Idle);
}

void DailyLoginMountainHumanItem::HideTags() {
    for (const Ref<DailyLoginHumanCoinTag>& tag : allRolesCoinTag) tag->GetNode().SetActive(false);
    if (helperGroupCoinTag) helperGroupCoinTag->GetNode().SetActive(false);
}

// Either way the running count stops and ShiningBgAction may run again. Switching off also hides
// the tags and clears the flag that UpBgAction needs, but leaves the roles standing.
void DailyLoginMountainHumanItem::DoShining(bool on) {
    needToPlayedAnimation = origin_needToPlayedAnimation;
    shiningBgActionIndex = true;
    m_collect.Stop();
    if (on) {
        if (mGroupBackImg->GetNode().IsActiveSelf()) SetOpaque(*mGroupBackImg);
        return;
    }
    isDailyLoginVisiable = false;
    upBgActionIndex = false;
    SetOpaque(*mGroupBackImg);
    HideTags();
}

void DailyLoginMountainHumanItem::SkipCollectAnim() {
    DoShining(false);
    HideTags();
}

void DailyLoginMountainHumanItem::ShiningBgAction() {
    // Lets one call through; further calls do nothing until DoShining raises the flag again.
    if (!shiningBgActionIndex) return;
    shiningBgActionIndex = false;
    const Ref<Node> back = &mGroupBackImg->GetNode();
    if (back->IsActiveSelf()) {
        const Vec3 at = back->LocalPosition();
        back->SetLocalPosition({kSlideFromX, at.y, at.z});
        Tweens::MoveLocalX(back, kSlideToX, kSlideSeconds);
    }
    // The handle is kept so that DoShining can break off the count midway.
    m_collect = StartSequence(CR_Collect());
    needToPlayedAnimation = false;
}

// The total appears after one step for each tag and one more: four tags at a step of 0.25 s take
// about 1.25 s. A tag's own pop lasts about 0.7 s, so with a shorter step several are in the air
// together.
Sequence DailyLoginMountainHumanItem::CR_Collect() {
    const float step = UIDailyLoginScreen::animSpeed;
    if (shiningBgActionIndex) co_await NextFrame();
    for (const Ref<DailyLoginHumanCoinTag>& tag : allRolesCoinTag) {
        tag->GetNode().SetActive(true);
        const SoundHandle sound = SoundManager::Instance().PlayEvent(SFXLib::FX::DailyLoginEarnSingleCoin, &GetNode());
        tag->StartAnim(DailyLoginCoinType::SingleCoin);
        // One optional particle system serves the whole row and is moved to each tag in turn.
        // World positions are used, so the two nodes need not share a parent.
        if (mCoinParticle) {
            mCoinParticle->GetNode().SetPosition(tag->GetNode().Position());
            mCoinParticle->GetNode().SetActive(true);
            mCoinParticle->Play();
        }
        co_await Seconds(step);
        SoundManager::Instance().StopEvent(sound, true);
    }
    if (shiningBgActionIndex) co_await NextFrame();
    co_await Seconds(step);
    // The total already includes the group bonus, although the group's tag pops just after it.
    if (m_AnchorLayoutTool) m_AnchorLayoutTool->SetRewordTxt(m_rewards);
    if (helperGroupCoinTag) {
        helperGroupCoinTag->GetNode().SetActive(true);
        // The single-coin pop is used here too, so the group's tag also hides itself at the end.
        helperGroupCoinTag->StartAnim(DailyLoginCoinType::SingleCoin);
    }
    co_await NextFrame();
}

void DailyLoginMountainHumanItem::UpBgAction() {
    // Raised when the screen starts shining and lowered by the first use, so the background is
    // made opaque once for each shining.
    if (!upBgActionIndex) return;
    upBgActionIndex = false;
    if (mGroupBackImg->GetNode().IsActiveSelf()) SetOpaque(*mGroupBackImg);
}

void DailyLoginMountainHumanItem::AnimationAction() {
    if (needToPlayedAnimation && GetYPositionType() == DailtLoginObjectPosType::Up) UpBgAction();
}

void DailyLoginMountainHumanItem::GroupHumanAnimAction(bool show) {
    show ? ShiningBgAction() : DoShining(false);
}

DailtLoginObjectPosType DailyLoginMountainHumanItem::GetYPositionType() const {
    // Without a layout tool the answer is Down, which keeps AnimationAction from going any
    // further.
    return m_AnchorLayoutTool ? m_AnchorLayoutTool->GetYPositionType(GetNode()) : DailtLoginObjectPosType::Down;
}

std::vector<std::string> DailyLoginMountainHumanItem::AnimKeys(E_MemberState state) {
    if (state == E_MemberState::OpenCollect) return kCheering;
    // At least one key is made even for an empty group, so the caller's modulo never divides by
    // zero.
    const int count = std::max(static_cast<int>(allRoles.size()), 1);
    // The latest start leaves room for a whole run, so the last index stays inside the string. A
    // start of 0 with three roles reads 1, 2, 3 and gives idle_01, idle_02 and idle_03.
    const int start = m_looks.Range(0, static_cast<int>(RAND_SEED.size()) - count);
    const std::string_view prefix = state == E_MemberState::Idle ? "idle_0" : "celebration_0";
    std::vector<std::string> keys;
    keys.reserve(count);
    for (int index = 0; index < count; ++index) keys.push_back(fmt::format("{}{}", prefix, RAND_SEED[start + index]));
    return keys;
}

void DailyLoginMountainHumanItem::UpdatesMemberAnimState(E_MemberState state) {
    memberState = state;
    const std::vector<std::string> keys = AnimKeys(state);
    if (state == E_MemberState::GetCollect)
        SoundManager::Instance().PlayEvent(SFXLib::FX::Survivor_CrowdCheering, &GetNode());
    for (int index = 0; const Ref<DailyLoginMemberView>& view : allRoles) {
        // The third role, index 2, waits 0.6 s plus a lag of 0.1 to 0.5 s, thus 0.7 to 1.1 s; Play
        // uses the same figure as the length of the fade.
        const float delay = static_cast<float>(index) * kNextRoleSeconds + m_looks.Range(kLeastLag, kMostLag);
        // Keys repeat when the roles outnumber them: with the four cheering keys, the fifth role
        // claps like the first.
        if (view && view->Active()) view->Play(keys[index % keys.size()], delay);
        ++index;
    }
}

void DailyLoginMountainHumanItem::SetAnimationState(bool shining) {
    isDailyLoginVisiable = shining;
    upBgActionIndex = shining;
    // The end of the shining only lowers the flags; the roles keep the animation they are in.
    if (shining) UpdatesMemberAnimState(E_MemberState::OpenCollect);
}

void DailyLoginMountainHumanItem::GetCoinCollect() {
    UpdatesMemberAnimState(E_MemberState::GetCollect);
}

void DailyLoginMountainHumanItem::ButtonFindRole() {
    P_AnalyticsManager::CustomEvent("ButtonDailySearch");
    const MemberConfigItem* member = Global::MemberConfig().FindItemById(std::to_string(m_memberId));
    // Also covers a group with no one to find, as long as the configuration has no member 0.
    if (!member) return;
    GlobalEvents::OnMenuClose.Raise();
    const std::string zoneId = member->m_zone_id;
    const std::string levelId = member->m_level_id;
    // Runs a frame later, when this item may be gone with its menu, so it captures copies of the
    // two ids and not the item. The map and the level menu are looked up only then, and whichever
    // is absent is skipped.
    UIRoot::CallAtNextFrame([zoneId, levelId] {
        GlobalEvents::OnMenuClose.Raise();
        if (const Ref<MapZoneManager> map = MapZoneManager::instance()) map->OpenZone(zoneId, levelId);
        if (const Ref<LevelMenu> menu = UIRoot::FindInChild<LevelMenu>()) menu->EnterTheSelectZone();
    });
}

}  // namespace torvane
