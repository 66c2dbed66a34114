/*
 * Provides the steps from which the result views build their reward sequence: paying coins,
 * listing missions, showing banners and moving lists between markers. Init clears the sums,
 * StartTotalBalance starts the sequence and keeps its handle, and CancelBalance finishes it
 * through that handle. Two callbacks set by the game-over screen tell it of coins and of the end.
 * One banner can grant all of the level's pickups, which drops the running sequence and has the
 * screen end the attempt anew.
 */
#include "game/ui/gameover/UILevelEndBase.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/util/NodeUtil.h"
#include "game/missions/P_MissionManager.h"
#include "game/missions/views/UIMissionListView.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"
#include "game/ui/gameover/UIGameOver.h"
#include "game/ui/level/Attempt.h"
#include "game/ui/widgets/UIBanner.h"
#include "game/world/pickups/InGamePickup.h"
#include "game/world/pickups/Pickup.h"

namespace torvane {
namespace {

// Counts the children already under the banner node, so it holds for banners from any caller of
// AddBanner.
constexpr int kMostBanners = 2;
constexpr float kBannerFadeSeconds = 0.5f;
constexpr int kFailuresBeforeHelp = 4;

}  // namespace

REGISTER_COMPONENT(UILevelEndBase);

// Either of the two fields may be left empty: AddBanner then returns nothing and no banner is
// shown.
void UILevelEndBase::Describe(Type<UILevelEndBase>& type) {
    type.Field("m_bannerNode", &UILevelEndBase::m_bannerNode);
    type.Field("m_templateAnadroidPush", &UILevelEndBase::m_templateAnadroidPush);
    type.State("m_totalMissionRewards", &UILevelEndBase::m_totalMissionRewards);
    type.State("m_totalCollectionRewards", &UILevelEndBase::m_totalCollectionRewards);
}

// The same view can be filled in several times, for instance after GrantAllPickups. Old banners
// would use up the room for new ones, and InitMissionList adds to its sum, so it has to run after
// this.
void UILevelEndBase::Init() {
    Util::RemoveChildren(m_bannerNode);
    m_totalMissionRewards = 0;
    m_totalCollectionRewards = 0;
}

void UILevelEndBase::StartTotalBalance() {
    SetActive(true);
    // Keeping the handle is what lets CancelBalance finish the rest of the sequence.
    m_CROnBalanceFlow = StartSequence(CR_OnBalanceFlow());
}

void UILevelEndBase::SendGetRewardsEvent(int count) {
    if (onGetRewards) onGetRewards(count);
}

// Reports collected and mission coins as separate sources and leaves out a sum of zero. The
// callback comes last, as it brings up the buttons that lead away.
void UILevelEndBase::SendOnBalanceOverEvent() {
    using enum P_AnalyticsManager::GetCoinReason;
    if (m_totalCollectionRewards > 0)
        P_AnalyticsManager::TDGetCoin(m_totalCollectionRewards,
                                      m_gameMode == GameMode::Endless ? EndlessLevel : NormalLevel);
    if (m_totalMissionRewards > 0) P_AnalyticsManager::TDGetCoin(m_totalMissionRewards, MissionRewards);
    OnBalanceOver();
}

void UILevelEndBase::OnBalanceOver() {
    if (onBalanceOver) onBalanceOver();
}

// Asks for a save with every payment, so coins are not left waiting for a later step of the
// sequence.
void UILevelEndBase::AddCoins(int coins) {
    Global::GameData()->m_NumCredits += coins;
    P_GameManager::instance->SaveAllDataRequest();
}

// Returns false without a current scene menu, and m_missionList is then empty, so a sequence must
// check it before showing missions. The list starts hidden until the sequence turns it on.
bool UILevelEndBase::CreateMissionList(Ref<Node> rowTemplate) {
    const Ref<UISceneMenu> host = UIRoot::CurrentSceneMenu();
    m_missionList = host ? host->CreateInstance<UIMissionListView>() : nullptr;
    if (!m_missionList) return false;

    if (rowTemplate) m_missionList->SetItemTemplate(rowTemplate);
    m_missionList->SetForBalanceView(true);
    m_missionList->SetParent(GetNode());
    m_missionList->GetNode().SetName("MissionList");
    m_missionList->SetActive(false);
    return true;
}

void UILevelEndBase::InitMissionList() {
    // The coins go into the balance with the rest of the climb's at the end of the reward sequence.
    m_totalMissionRewards += P_MissionManager::PayCompletedMissions(false);
}

// Refuses a missing template, a missing node or a full node quietly, but warns of a template
// without a UIBanner, since that is a mistake in the setup.
Ref<UIBanner> UILevelEndBase::AddBanner(Ref<Node> bannerTemplate, std::function<void()> onClicked) {
    if (!bannerTemplate || !m_bannerNode || m_bannerNode->ChildCount() >= kMostBanners) return {};
    if (!bannerTemplate->GetComponent<UIBanner>()) {
        Log::Warning("Create banner error {}", bannerTemplate->Name());
        return {};
    }

    const Ref<UIBanner> banner = Instantiate(bannerTemplate, m_bannerNode)->GetComponent<UIBanner>();
    banner->onClicked = std::move(onClicked);
    // The banner's group is hidden before its node is switched on, so it does not flash up ahead
    // of its fade.
    banner->SetActiveState(false);
    banner->SetActive(true);
    return banner;
}

void UILevelEndBase::CreateBanners() {
    try {
        const Ref<LevelData> level = LevelManager::CurrentLevelData();
        // The offer needs a normal level with pickups still open and at least four failures: after
        // three there is no banner, after four there is.
        if (level->m_NumTimesFailed >= kFailuresBeforeHelp && !level->IsAllPickupCollected() &&
            level->IsOfType(LevelType::Normal))
            AddBanner(m_templateAnadroidPush, WhileAlive(this, [this] { GrantAllPickups(); }));
    } catch (const std::exception& error) {
        // No banner is worth ending the sequence for: the way out of the screen comes after it.
        Log::Warning("Some error happen when create banners.\n{}", error.what());
    }
}

Sequence UILevelEndBase::CR_ShowBanners() {
    CreateBanners();
    if (!m_bannerNode) co_return;
    // Inactive ones are included because AddBanner leaves each banner hidden. They appear one
    // after the other, so two take a full second.
    for (const Ref<UIBanner>& banner : m_bannerNode->GetComponentsInChildren<UIBanner>(Search::IncludeInactive)) {
        if (banner) banner->SetActiveFadeIn(true, kBannerFadeSeconds);
        co_await RealSeconds(kBannerFadeSeconds);
    }
}

// Marks all pickups as collected in both the record and the running attempt, because the ending
// that follows compares the two and may rewrite the slots from the attempt.
void UILevelEndBase::GrantAllPickups() {
    // Stops the sequence rather than finishing it: the call at the end starts a new one, and the
    // old one must not go on beside it.
    StopAllSequences();
    LevelData& level = *LevelManager::CurrentLevelData();
    for (int slot = 0; slot < level.PickupsCount(); ++slot) level.SetPickupCollected(slot, true);
    level.m_PreviousStarRating = level.PickupsCount();

    for (const Ref<Pickup>& pickup : Attempt::Pickups()) {
        // The attempt's list can hold empty entries.
        if (!pickup) continue;
        pickup->m_PickupState = PickupState::Collected;
        if (const Ref<InGamePickup> item = pickup->GetComponent<InGamePickup>()) {
            item->vo.isJustCollected = true;
            item->vo.pickupState = PickupState::Collected;
        }
    }
    UIRoot::FindInChild<UIGameOver>()->StartNormalByPurchased();
}

// Ends any movement still running on the list first, as a Glide from an earlier showing would pull
// it away from the marker again.
void UILevelEndBase::Place(Node& list, const RectTransform& marker) {
    Tweens::Kill(list);
    RectTransform& rect = RectTransform::Of(list);
    rect.SetSizeDelta(marker.SizeDelta());
    rect.SetAnchoredPosition(marker.AnchoredPosition());
    list.SetLocalScale(marker.GetNode().LocalScale());
}

// Starts three tweens side by side and returns at once, so a caller that needs the list in place
// must wait for the given time itself. Real time keeps it moving whatever the time scale is.
void UILevelEndBase::Glide(Node& list, const RectTransform& marker, float seconds) {
    RectTransform& rect = RectTransform::Of(list);
    Tweens::Resize(rect, marker.SizeDelta(), seconds).InRealTime();
    Tweens::MoveAnchored(rect, marker.AnchoredPosition(), seconds).InRealTime();
    Tweens::Scale(list, marker.GetNode().LocalScale(), seconds).InRealTime();
}

}  // namespace torvane
