/*
 * Builds the mission panel from the current challenge missions and keeps its size, offers and
 * countdowns up to date. OnMissionListUpdate is the full rebuild: it drops the old rows, adds new
 * ones, hides the offers and timers, then shows what fits the cool-downs and the advert settings.
 * ShowDetail applies the open or folded state, and OnUpdate calls it again when the measured
 * content height changes. The button operations report to analytics and hand the real work to the
 * mission manager or to a row. m_isExpand decides which of the two content rects is measured, so
 * it has to be set before the height is read.
 */
#include "game/missions/views/UIMissionInfo.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "game/core/GlobalEvents.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/missions/P_MissionManager.h"
#include "game/missions/UserMissionItem.h"
#include "game/missions/views/UIMissionListViewItem.h"
#include "game/missions/views/ViewParts.h"
#include "game/services/analytics/P_AnalyticsManager.h"

namespace torvane {
namespace {

// Time of the whole fold. ShowDetail gives the move and resize all of it, the fades half (0.25 s)
// and the arrow's turn a quarter (0.125 s).
constexpr float kFoldSeconds = 0.5f;
constexpr Vec3 kArrowOpen{0, 0, 180};
constexpr Vec3 kArrowFolded{0, 0, 0};

using ViewParts::IsShown;
using ViewParts::Show;

/// The time left of a running cool-down, or nothing once it is over.
std::optional<std::string> TimeLeft(TimerType timer) {
    // A result of zero or less counts as over, so callers leave their text alone rather than print
    // a zero or negative time.
    const int seconds = P_TimerManager::TimerLeftTime(timer);
    if (seconds <= 0) return std::nullopt;
    return P_TimerManager::GetFormatTimer(seconds, false);
}

}  // namespace

REGISTER_COMPONENT(UIMissionInfo);

void UIMissionInfo::Describe(Type<UIMissionInfo>& type) {
    type.Extends<UIGroup>();
    type.Required("m_TemplateMissionItem", &UIMissionInfo::m_TemplateMissionItem);
    type.Required("m_RectContainer", &UIMissionInfo::m_RectContainer);
    type.Required("m_RectDetail", &UIMissionInfo::m_RectDetail);
    type.Required("m_RectTip", &UIMissionInfo::m_RectTip);
    type.Required("m_RectButtonExpand", &UIMissionInfo::m_RectButtonExpand);
    type.Field("m_ExpandOpenAt", &UIMissionInfo::m_ExpandOpenAt);
    type.Field("m_ExpandFoldedAt", &UIMissionInfo::m_ExpandFoldedAt);
    type.Required("m_UIGroupFullDetail", &UIMissionInfo::m_UIGroupFullDetail);
    type.Required("m_UIGroupTip", &UIMissionInfo::m_UIGroupTip);
    type.Required("m_UIGroupReLoadBtn2", &UIMissionInfo::m_UIGroupReLoadBtn2);
    type.Required("m_UIGroupTipTitle", &UIMissionInfo::m_UIGroupTipTitle);
    type.Required("m_UIGroupTipTimer", &UIMissionInfo::m_UIGroupTipTimer);
    type.Required("m_TextTipTimer", &UIMissionInfo::m_TextTipTimer);
    type.Required("m_ButtonTipReload", &UIMissionInfo::m_ButtonTipReload);
    type.Required("m_UIGroupBannerTimer", &UIMissionInfo::m_UIGroupBannerTimer);
    type.Required("m_TextBannerTimer", &UIMissionInfo::m_TextBannerTimer);
    type.Required("m_ButtonBannerReplace", &UIMissionInfo::m_ButtonBannerReplace);
    type.Required("m_ButtonBannerCancel", &UIMissionInfo::m_ButtonBannerCancel);
    type.Required("m_ButtonBannerReload", &UIMissionInfo::m_ButtonBannerReload);
    type.Field("m_listExpand", &UIMissionInfo::m_listExpand);
    type.State("m_isExpand", &UIMissionInfo::m_isExpand);
    type.State("m_height", &UIMissionInfo::m_height);
    type.Operation("ButtonExpand", &UIMissionInfo::ButtonExpand);
    type.Operation("ButtonReload", &UIMissionInfo::ButtonReload);
    type.Operation("ButtonReplace", &UIMissionInfo::ButtonReplace);
    type.Operation("ButtonCancelReplace", &UIMissionInfo::ButtonCancelReplace);
}

// The list event only reports later changes, so the first build is called directly. A language
// change takes the full rebuild too, which creates the rows anew and sets the empty line's term
// again.
void UIMissionInfo::OnStart() {
    GlobalEvents::OnMissionListUpdate.Subscribe(this, &UIMissionInfo::OnMissionListUpdate);
    GlobalEvents::OnLanguageChange.Subscribe(this, [this](const std::string&) { OnMissionListUpdate(); });
    OnMissionListUpdate();
}

// The exchange empties m_uiItemList before the loop starts, so the rows added below go into a
// fresh list and no destroyed row stays in it.
void UIMissionInfo::OnMissionListUpdate() {
    // Switched off as well, since the layout would count them until they are gone at the end of the frame.
    for (const Ref<UIMissionListViewItem>& row : std::exchange(m_uiItemList, {})) {
        // AddMissionItem stores its result even when no row could be made, so an entry may be
        // null.
        if (!row) continue;
        row->GetNode().SetActive(false);
        Destroy(row->GetNode());
    }

    const std::vector<Ref<UserMissionItem>> missions = P_MissionManager::GetCurrentChallengeMissions();
    if (missions.empty()) Log::Info("<color=red>>>> User Mission List is NUll!!</color>");
    // Each row goes first among its siblings, so the last one added comes out on top.
    for (auto mission = missions.rbegin(); mission != missions.rend(); ++mission) AddMissionItem(*mission);

    // A rebuild leaves the panel open, even if it was folded before. Everything optional is hidden
    // first, so the branches below only need to switch on what applies.
    m_isExpand = true;
    for (const Ref<Node>& node : m_listExpand) Show(node, false);
    for (const Ref<Node>& node : {m_UIGroupTipTitle, m_UIGroupTipTimer, m_UIGroupBannerTimer, m_UIGroupReLoadBtn2})
        Show(node, false);
    for (const Ref<Button>& button :
         {m_ButtonTipReload, m_ButtonBannerReplace, m_ButtonBannerCancel, m_ButtonBannerReload})
        Show(button, false);

    // An offer of a new mission needs all three: room for one, adverts enabled for it, and no
    // reload cool-down running.
    const bool reloadOffered = P_MissionManager::CanGetNewMission() && P_MissionManager::IsReloadAdsEnabled() &&
                               !P_TimerManager::IsTimerRunning(TimerType::MissionReload);
    const bool replaceBlocked =
        !P_MissionManager::IsReplaceAdsEnabled() || P_TimerManager::IsTimerRunning(TimerType::MissionReplace);
    // Three outcomes with rows present: the replace offer, its countdown, or neither when
    // replacing is disabled and no cool-down runs. Without rows it is either the reload offer or
    // the empty line.
    if (m_uiItemList.empty()) {
        if (reloadOffered) {
            ShowReloadButton(true);
        } else {
            // Without an offer the panel still says why it is empty.
            ShowEmptyLine("Mission_NoneYet");
            if (P_TimerManager::IsTimerRunning(TimerType::MissionReload)) Show(m_UIGroupTipTimer, true);
        }
    } else if (!replaceBlocked) {
        // Used here to reach the resting state of the offer: replace button shown, cancel button
        // hidden, rows with their normal icons. It also reports the advert offer as shown.
        ButtonCancelReplace();
    } else if (P_TimerManager::IsTimerRunning(TimerType::MissionReplace)) {
        Show(m_UIGroupBannerTimer, true);
    }
    // Comes last because it measures the content. If the layout changes the height afterwards,
    // OnUpdate notices and resizes again.
    ShowDetail(m_isExpand, false);
}

void UIMissionInfo::ShowEmptyLine(std::string_view term) {
    Show(m_UIGroupReLoadBtn2, true);
    if (const Ref<Text> line = m_UIGroupReLoadBtn2->GetComponent<Text>()) line->SetTerm(std::string(term));
}

// Hiding stops after the two switches. Showing also sets the line's text and reports the advert
// offer to analytics, so a call with true is more than a visual change.
void UIMissionInfo::ShowReloadButton(bool shown) {
    Show(m_UIGroupReLoadBtn2, shown);
    Show(m_ButtonBannerReload, shown);
    if (!shown) return;
    ShowEmptyLine("Mission_Empty");
    Log::Info("=======================show MissionGet");
    P_AnalyticsManager::VideoADShow(AnalyticeVideoType::MissionGet);
}

// Clones the template under the detail rect and switches the clone on, whatever state the template
// is in. The false given to Init makes it a plain row, not one of the level-end list.
Ref<UIMissionListViewItem> UIMissionInfo::AddMissionItem(Ref<UserMissionItem> mission) {
    const Ref<UIMissionListViewItem> row = Instantiate(m_TemplateMissionItem, &m_RectDetail->GetNode());
    if (row) {
        row->GetNode().SetActive(true);
        row->Init(mission, false);
        row->SetParent(&m_RectDetail->GetNode());
        row->GetNode().SetSiblingIndex(0);
    }
    // The list keeps the order of adding, the reverse of the sibling order. For missions A, B, C
    // it holds C, B, A, while the new siblings run A, B, C.
    m_uiItemList.push_back(row);
    return row;
}

// Compares the measured height with the last one applied. On a difference ShowDetail runs with the
// state unchanged, which makes its duration 0, so the frame follows at once without a fold
// animation.
void UIMissionInfo::OnUpdate() {
    OnMissionCDUpdate();
    if (const float shown = ShownContentHeight(); shown != m_height) {
        m_height = shown;
        ShowDetail(m_isExpand, true);
    }
}

// Writes text only; whether a timer is visible was settled in OnMissionListUpdate. Once a
// cool-down is over its text keeps the last value.
void UIMissionInfo::OnMissionCDUpdate() {
    // The tip counts down to the next refill, whatever the cool-down that put it up.
    if (const auto left = TimeLeft(TimerType::MissionRefill)) m_TextTipTimer->SetText(*left);
    if (const auto left = TimeLeft(TimerType::MissionReplace)) m_TextBannerTimer->SetText(*left);
}

float UIMissionInfo::ShownContentHeight() const {
    return (m_isExpand ? m_RectDetail : m_RectTip)->Height();
}

// Applies a state and fits the frame to it. Animation needs both fade and a real change of state:
// opening a folded panel with fade takes 0.5 s, while repeating the current state takes 0.
void UIMissionInfo::ShowDetail(bool show, bool fade) {
    // Has to come before m_isExpand is overwritten, or the comparison would find no change and
    // nothing would animate.
    const float seconds = fade && show != m_isExpand ? kFoldSeconds : 0;
    m_isExpand = show;

    Tweens::Fade(m_UIGroupFullDetail, show ? 1.0f : 0.0f, seconds / 2);
    // The fade changes just the alpha, so pointer input to the folded rows is cut off separately.
    m_UIGroupFullDetail->SetBlocksRaycasts(show);
    if (seconds > 0) {
        m_UIGroupTip->SetActiveStateWithFade(!show, seconds / 2);
    } else {
        m_UIGroupTip->SetActiveState(!show);
    }
    Tweens::RotateLocal(&m_RectButtonExpand->GetNode(), show ? kArrowOpen : kArrowFolded, seconds / 4);
    Tweens::MoveAnchored(m_RectButtonExpand, show ? m_ExpandOpenAt : m_ExpandFoldedAt, seconds);

    // Read after m_isExpand is set, so it is the height of the content being opened or folded to.
    // The padding is left out here and added for the frame and in GetHeight.
    m_height = ShownContentHeight();
    const Vec2 size{m_RectContainer->Width(), m_height + kFramePadding};
    // SizeDelta depends on the anchors, so the wanted change is added to it instead of assigning
    // the size. With a delta height of 40, an actual height of 100 and a target of 200, it becomes
    // 140. The width difference is 0, so the width stays.
    Tweens::Resize(m_RectContainer, m_RectContainer->SizeDelta() + (size - m_RectContainer->Size()), seconds).Snapped();
    // Raised while the resize may still be running; GetHeight already returns the final height by
    // then.
    GlobalEvents::OnMenuSizeChanged.Raise();
}

// Opening brings the offers back into view, so those switched on are reported as shown again. The
// reports read m_isExpand as it was before the toggle at the end.
void UIMissionInfo::ButtonExpand() {
    if (m_isExpand) {
        P_AnalyticsManager::CustomEvent("ButtonCloseMission");
    } else {
        P_AnalyticsManager::CustomEvent("ButtonOpenMission");
        P_AnalyticsManager::ButtonClick("behavior.mainPage.Mission");
        if (IsShown(m_ButtonBannerReplace)) {
            Log::Info("=======================show MissionReplace");
            P_AnalyticsManager::VideoADShow(AnalyticeVideoType::MissionReplace);
        }
        if (IsShown(m_ButtonBannerReload)) {
            Log::Info("=======================show MissionGet");
            P_AnalyticsManager::VideoADShow(AnalyticeVideoType::MissionGet);
        }
    }
    ShowDetail(!m_isExpand, true);
}

// The callback may arrive after the panel is gone, hence WhileAlive. The click is reported whether
// or not a manager exists.
void UIMissionInfo::ButtonReload() {
    if (const Ref<P_MissionManager> manager = P_MissionManager::Instance())
        manager->ReloadMission(WhileAlive(this, [this] { ShowDetail(true, true); }));
    P_AnalyticsManager::VideoADClick(AnalyticeVideoType::MissionGet);
}

// Does nothing during the cool-down. Otherwise it hides the rows' icons, reports the click and
// lets one row ask the manager for the swap.
void UIMissionInfo::ButtonReplace() {
    if (P_TimerManager::IsTimerRunning(TimerType::MissionReplace)) return;
    for (const Ref<UIMissionListViewItem>& row : m_uiItemList)
        if (row) row->SetChangeMission(true);
    P_AnalyticsManager::VideoADClick(AnalyticeVideoType::MissionReplace);
    // The row on top shows the last mission held, and that is the one offered.
    const auto first = std::ranges::find_if(m_uiItemList, [](const auto& row) { return bool(row); });
    // The first live entry is the row that was added first, which belongs to the last mission in
    // the manager's list.
    if (first != m_uiItemList.end()) (*first)->ButtonReplace();
}

// Puts the rows back through their own UpdateInfo and offers the replacement again. It does not
// check the cool-down itself; OnMissionListUpdate does so before calling it.
void UIMissionInfo::ButtonCancelReplace() {
    ShowReplaceButton();
    Show(m_ButtonBannerCancel, false);
    for (const Ref<UIMissionListViewItem>& row : m_uiItemList)
        if (row) row->SetChangeMission(false);
}

void UIMissionInfo::ShowReplaceButton() {
    Show(m_ButtonBannerReplace, true);
    Log::Info("=======================show MissionReplace");
    P_AnalyticsManager::VideoADShow(AnalyticeVideoType::MissionReplace);
}

}  // namespace torvane
