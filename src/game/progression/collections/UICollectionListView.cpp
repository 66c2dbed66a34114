/*
 * Fills a row of slots from a list of pickups and then reveals them, at once or with staggered
 * pop-ins. Setup keeps the list in m_Pending and runs CR_Setup, spread over frames if the node is
 * active and straight through if not; OnEnable starts it again while a list is still waiting.
 * ShowCurrentCollectedItems completes that filling before it reveals anything, and FlyCoins passes
 * each fresh reward to the game-over screen.
 */
#include "game/progression/collections/UICollectionListView.h"

#include "engine/anim/Tweens.h"
#include "game/progression/collections/UICollectionListItem.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/gameover/UIGameOver.h"
#include "game/world/pickups/InGamePickup.h"
#include "game/world/pickups/PickupAssetManager.h"

namespace torvane {
namespace {

constexpr float kPopInStaggerSeconds = 0.3f;
constexpr float kPopInSeconds = 0.5f;
constexpr float kPopInFromScale = 0.1f;
// Covers the whole reveal of three slots: the last starts at 0.6 s and takes 0.5 s, so it ends at
// 1.1 s and leaves 0.25 s to look at it.
constexpr float kWatchSeconds = 1.35f;

}  // namespace

REGISTER_COMPONENT(UICollectionListView);

void UICollectionListView::Describe(Type<UICollectionListView>& type) {
    type.Required("m_itemTemplate", &UICollectionListView::m_itemTemplate);
    type.Required("m_gridNode", &UICollectionListView::m_gridNode);
    type.Field("m_actionPool", &UICollectionListView::m_actionPool);
}

void UICollectionListView::InitFromLevelPickups() {
    std::vector<InGamePickupVO> pickups;
    for (const Ref<InGamePickup>& pickup : PickupAssetManager::InGamePickups()) pickups.push_back(pickup->vo);
    if (pickups.empty()) return Log::Error("---------Can't find pickups when UILevelEndNormal::Init called...");
    Setup(std::move(pickups));
}

void UICollectionListView::Setup(std::vector<InGamePickupVO> pickups) {
    if (std::ssize(m_itemList) != NORMAL_LEVEL_PICKUPS_COUNT) SetupWithCount(NORMAL_LEVEL_PICKUPS_COUNT);
    // The running sequence reads m_Pending, so it must stop before the list is replaced.
    m_CRSetup.Stop();
    m_Pending = std::move(pickups);
    if (GetNode().IsActive()) {
        m_CRSetup = StartSequence(CR_Setup());
    } else {
        RunToEnd(CR_Setup());
    }
}

void UICollectionListView::OnEnable() {
    // m_Pending is emptied only at the end of CR_Setup, so a filling that was cut short starts
    // over from the first slot.
    if (m_Pending) m_CRSetup = StartSequence(CR_Setup());
}

Sequence UICollectionListView::CR_Setup() {
    for (size_t i = 0; i < m_itemList.size(); ++i) {
        // With two pickups and three slots, slots 0 and 1 are filled and slot 2 is cleaned without
        // waiting a frame. Pickups beyond the last slot are ignored.
        if (i >= m_Pending->size()) {
            m_itemList[i]->Clean();
            continue;
        }
        co_await NextFrame();
        m_itemList[i]->Setup(&(*m_Pending)[i]);
        ShowItem(*m_itemList[i], false);
    }
    // This must stay after the loop, which hands out pointers into the list.
    m_Pending.reset();
}

const std::vector<Ref<UICollectionListItem>>& UICollectionListView::SetupWithCount(int count) {
    // The exchange leaves m_itemList empty for the new slots while the loop walks the old ones.
    for (const Ref<UICollectionListItem>& old : std::exchange(m_itemList, {})) Destroy(old->GetNode());
    m_itemCount = count;
    for (int i = 0; i < m_itemCount; ++i) {
        UICollectionListItem& slot = *m_itemList.emplace_back(Instantiate(m_itemTemplate, m_gridNode));
        slot.GetNode().SetActive(true);
        slot.SetParent(m_gridNode);
    }
    return m_itemList;
}

void UICollectionListView::ShowItem(UICollectionListItem& slot, bool showRewards) const {
    slot.GetNode().SetActive(true);
    slot.UpdateState();
    // UpdateState turns the coins of a fresh pickup on, so showRewards has to be applied after it.
    if (slot.IsJustCollected()) slot.SetRewardsActive(showRewards);
    if (slot.IsMemeber() && slot.IsCollected())
        slot.PlayAnim(m_actionPool.empty() ? MemberAnimatorStates::Waving_01 : m_actionPool.front());
}

float UICollectionListView::ShowCurrentCollectedItems(bool showRewards, bool animate) {
    // The order matters: stopping all sequences first would cut the filling short and leave slots
    // without their pickups.
    m_CRSetup.Finish();
    StopAllSequences();

    bool isAnyCollected = false;
    for (float delay = 0; const Ref<UICollectionListItem>& slot : m_itemList) {
        isAnyCollected |= slot->IsCollected();
        Tweens::Kill(slot->GetNode());
        if (animate && GetNode().IsActive()) {
            // The exchange passes the current delay and then raises it by 0.3, so three slots
            // start at 0, 0.3 and 0.6 s.
            StartSequence(CR_PopIn(slot, std::exchange(delay, delay + kPopInStaggerSeconds), showRewards));
        } else {
            slot->GetNode().SetLocalScale(Vec3(1));
            ShowItem(*slot, showRewards);
        }
    }
    // Zero tells the caller that there is nothing to wait for, because no slot is collected or no
    // animation was asked for.
    return animate && isAnyCollected ? kWatchSeconds : 0;
}

Sequence UICollectionListView::CR_PopIn(Ref<UICollectionListItem> slot, float delay, bool showRewards) {
    // Shrunk to nothing rather than switched off, so that the other slots keep their places in the row.
    slot->GetNode().SetLocalScale(Vec3(0));
    co_await RealSeconds(delay);
    slot->GetNode().SetLocalScale(Vec3(kPopInFromScale));
    Tweens::Scale(slot->GetNode(), 1.0f, kPopInSeconds).SetEase(Ease::OutBack).InRealTime();
    ShowItem(*slot, showRewards);
}

void UICollectionListView::FlyCoins() {
    const Ref<UIGameOver> gameOver = UIRoot::FindInChild<UIGameOver>();
    if (!gameOver) return;
    for (const Ref<UICollectionListItem>& slot : m_itemList) {
        if (slot->m_disableFly) continue;
        if (slot->IsJustCollected()) gameOver->StartCoinAnim(slot->Rewards(), slot->m_CoinAnimStart);
        // Runs for fresh and older pickups alike, so no reward text remains beside the flying
        // coins.
        slot->SetCoinActive(false);
    }
}

}  // namespace torvane
