/*
 * Turns the current challenge missions into rows under one content node, skipping those that
 * cannot be completed. OnMissionListUpdate rebuilds the whole list on creation, on Init, on a
 * change of view mode and on the global list event. ShowItemsStepByStep then works on the rows
 * built last, fading them in by turns and, in the balance view, starting the coin animations
 * afterwards.
 */
#include "game/missions/views/UIMissionListView.h"

#include "game/core/GlobalEvents.h"
#include "game/missions/MissionConfig.h"
#include "game/missions/P_MissionManager.h"
#include "game/missions/UserMissionItem.h"
#include "game/missions/views/UIMissionListViewItem.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/gameover/UIGameOver.h"

namespace torvane {
namespace {

constexpr float kRowStaggerSeconds = 0.5f;
constexpr float kRowFadeSeconds = 0.3f;
// Pause between the end of the staggered starts and the coins.
constexpr float kCoinsAfterRowsSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(UIMissionListView);

void UIMissionListView::Describe(Type<UIMissionListView>& type) {
    type.Required("m_listItemTemplate", &UIMissionListView::m_listItemTemplate);
    type.Required("m_content", &UIMissionListView::m_content);
    type.Field("m_isBalanceView", &UIMissionListView::m_isBalanceView);
}

void UIMissionListView::OnCreate() {
    GlobalEvents::OnMissionListUpdate.Subscribe(this, &UIMissionListView::OnMissionListUpdate);
    OnMissionListUpdate();
}

void UIMissionListView::Init() {
    OnMissionListUpdate();
}

// Rows receive the mode in their Init, so a change needs new rows. An equal value returns early
// and spares the rebuild.
void UIMissionListView::SetForBalanceView(bool value) {
    if (value == m_isBalanceView) return;
    m_isBalanceView = value;
    OnMissionListUpdate();
}

// A refused template leaves the old one in place. An accepted one is used from the next rebuild
// on; existing rows stay.
bool UIMissionListView::SetItemTemplate(Ref<Node> itemTemplate) {
    if (!itemTemplate || !itemTemplate->GetComponent<UIMissionListViewItem>()) return false;
    m_listItemTemplate = itemTemplate;
    return true;
}

// Returns null when the template is missing or carries no row component, and the caller then skips
// the mission. The copy is made active because the template itself may be off.
Ref<UIMissionListViewItem> UIMissionListView::GetListItem(Ref<UserMissionItem> mission) {
    if (!m_listItemTemplate || !m_listItemTemplate->GetComponent<UIMissionListViewItem>()) return {};
    const Ref<UIMissionListViewItem> row =
        Instantiate(m_listItemTemplate, m_content)->GetComponent<UIMissionListViewItem>();
    row->GetNode().SetActive(true);
    row->Init(mission, m_isBalanceView);
    row->SetParent(m_content);
    return row;
}

// Clears every child of m_content, not just the rows it made, so nothing that must last can be
// placed there.
void UIMissionListView::OnMissionListUpdate() {
    // Switched off as well, since the layout would count them until they are gone at the end of the frame.
    for (const Ref<Node>& child : m_content->Children()) {
        child->SetActive(false);
        Destroy(child);
    }
    m_itemList.clear();
    const std::vector<Ref<UserMissionItem>> missions = P_MissionManager::GetCurrentChallengeMissions();
    if (missions.empty()) return Log::Info("<color=#FF4060>>>> Mission Items is NUll</color>");

    for (int i = 0; const Ref<UserMissionItem>& mission : missions) {
        // Counted before the checks, so names carry the position among the held missions. If the
        // second of three is skipped, the rows start with mission_0 and mission_2.
        const int index = i++;
        if (!mission->Config() || !mission->Config()->CanComplete()) continue;
        const Ref<UIMissionListViewItem> row = GetListItem(mission);
        if (!row) continue;
        row->GetNode().SetName("mission_" + std::to_string(index) + "_" + mission->id);
        m_itemList.push_back(row);
    }
}

// Hides the rows and schedules their return. With three rows the fades start after 0, 0.5 and 1 s,
// and the coins at 3 * 0.5 + 0.5 = 2 s.
void UIMissionListView::ShowItemsStepByStep() {
    const Ref<UIGameOver> gameOver = m_isBalanceView ? UIRoot::FindInChild<UIGameOver>() : nullptr;
    const auto rows = static_cast<float>(m_itemList.size());
    for (int i = 0; const Ref<UIMissionListViewItem>& row : m_itemList) {
        const float delay = static_cast<float>(i++) * kRowStaggerSeconds;
        row->SetActiveState(false);
        UIRoot::CallAtNextFrame(
            [row] {
                // A rebuild may have destroyed the row before the delay is over, so it is tested
                // again here.
                if (row) row->SetActiveStateWithFade(true, kRowFadeSeconds);
            },
            RealSeconds(delay));
        // Coins fly only for missions with the status Balanced, and only if a game-over screen was
        // found.
        if (!gameOver || !row->Data() || row->Data()->Status() != MissionStatus::Balanced) continue;
        UIRoot::CallAtNextFrame(
            [row, gameOver] {
                if (!row || !gameOver) return;
                // The icons give way as the coins take off from the place of the row's reward
                // object.
                row->HideAllIcons();
                gameOver->StartCoinAnim(row->Data()->rewardCoins, row->GetCoinAnimStart());
            },
            RealSeconds(rows * kRowStaggerSeconds + kCoinsAfterRowsSeconds));
    }
}

}  // namespace torvane
