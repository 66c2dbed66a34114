/*
 * Drives a card that is in one of two states, mission info or cool-down, with one node shown for
 * each. Init picks the state from whether it is given a mission and wires the buttons, which pass
 * skip and refresh on to the mission manager. Mission events refresh the texts through UpdateView,
 * while level selection goes through CheckCanComplete, which only restyles the card. Both work on
 * the mission held in m_item, which is null for an empty slot.
 */
#include "game/missions/views/UIMissionItem.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/GlobalEvents.h"
#include "game/missions/MissionConfig.h"
#include "game/missions/P_MissionManager.h"
#include "game/missions/UserMissionItem.h"
#include "game/missions/views/ViewParts.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/ui/style/UIStyler.h"

namespace torvane {
namespace {

using ViewParts::IsShown;
using ViewParts::Show;

}  // namespace

REGISTER_COMPONENT(UIMissionItem);

void UIMissionItem::Describe(Type<UIMissionItem>& type) {
    type.Required("m_infoNode", &UIMissionItem::m_infoNode);
    type.Required("m_cdNode", &UIMissionItem::m_cdNode);
    type.Required("m_missionDetailText", &UIMissionItem::m_missionDetailText);
    type.Required("m_rewardNumberText", &UIMissionItem::m_rewardNumberText);
    type.Required("m_missionCDText", &UIMissionItem::m_missionCDText);
    type.Field("m_rewardItemIcon", &UIMissionItem::m_rewardItemIcon);
    type.Required("m_checkMarkIcon", &UIMissionItem::m_checkMarkIcon);
    type.Required("m_skipButton", &UIMissionItem::m_skipButton);
    type.Required("m_freshButton", &UIMissionItem::m_freshButton);
    type.Required("m_debugButton", &UIMissionItem::m_debugButton);
    type.Required("m_UIGroupMissionTimer", &UIMissionItem::m_UIGroupMissionTimer);
    type.Required("m_UIGroupADTitle", &UIMissionItem::m_UIGroupADTitle);
    type.Field("m_StylerItem", &UIMissionItem::m_StylerItem);
    type.State("m_LevelID", &UIMissionItem::m_LevelID);
}

// Mission updates are broadcast for all missions, so the id is compared first. A level selected
// during the cool-down is not recorded.
void UIMissionItem::OnCreate() {
    GlobalEvents::OnMissionUpdate.Subscribe(this, [this](const std::string& id, float) {
        if (m_item && m_item->id == id) UpdateView();
    });
    GlobalEvents::OnLevelSelect.Subscribe(this, [this](const std::string& levelId) {
        if (m_state != UIState::Info) return;
        m_LevelID = levelId;
        CheckCanComplete();
    });
}

void UIMissionItem::OnEnable() {
    UpdateView();
}

// Picks up the level that was selected before this card began to listen; later choices arrive
// through the event.
void UIMissionItem::OnStart() {
    if (m_state != UIState::Info) return;
    if (const Ref<MapZoneManager> map = MapZoneManager::instance()) m_LevelID = map->m_currentSelectedLevel;
    CheckCanComplete();
}

// May be called again on the same card: the old handlers are removed first, or one click would run
// them twice. A null mission turns the card into a cool-down slot.
void UIMissionItem::Init(Ref<UserMissionItem> mission) {
    m_skipButton->OnClick.UnsubscribeAll(this);
    m_freshButton->OnClick.UnsubscribeAll(this);
    m_debugButton->OnClick.UnsubscribeAll(this);
    m_skipButton->OnClick.Subscribe(this, &UIMissionItem::OnSkip);
    m_freshButton->OnClick.Subscribe(this, &UIMissionItem::OnFresh);
    m_debugButton->OnClick.Subscribe(this, &UIMissionItem::OnDebug);
    Show(m_checkMarkIcon, false);
    Show(m_skipButton, false);
    m_item = mission;
    if (mission) {
        // Needs m_item to be set already, since the texts come from it.
        UpdateView();
        GetNode().SetName("mission_" + mission->id);
        SetState(UIState::Info);
    } else {
        GetNode().SetName("mission_cd");
        SetState(UIState::Cooldown);
    }
    SetDebugButtonActive(P_MissionManager::IsDebugMode());
}

void UIMissionItem::OnSkip() {
    if (const Ref<P_MissionManager> manager = P_MissionManager::Instance()) manager->ReplaceMission(m_item);
}

// The empty callback means the card does nothing itself when the reload is done.
void UIMissionItem::OnFresh() {
    if (const Ref<P_MissionManager> manager = P_MissionManager::Instance()) manager->ReloadMission({});
}

// Fills the mission's value to completion and redraws at once. It has no effect on an empty slot.
void UIMissionItem::OnDebug() {
    if (!m_item) return;
    Log::Info("<color=#FF6040> ----- OnClickDebugButton -----</color>");
    m_item->SetValueCompleted();
    UpdateView();
}

// Both nodes are set on each call, so exactly one of them is meant to be visible whatever was
// shown before.
void UIMissionItem::SetState(UIState state) {
    Show(m_cdNode, state == UIState::Cooldown);
    Show(m_infoNode, state == UIState::Info);
    m_state = state;
}

// Skipped while the node is inactive; OnEnable runs it again, so changes missed in the meantime
// are caught up. Without a mission the texts stay as they are, but the buttons are still updated.
void UIMissionItem::UpdateView() {
    if (!GetNode().IsActive()) return;
    if (m_item) {
        m_missionDetailText->SetText(m_item->GetFormatedDesc());
        m_rewardNumberText->SetText(std::to_string(m_item->rewardCoins));
    }
    // The refresh button and the advert title share one condition and the timer has its opposite,
    // so the timer is never switched on together with them.
    const bool skippable = P_MissionManager::IsSkipAvailable();
    Show(m_freshButton, skippable);
    Show(m_UIGroupADTitle, skippable);
    Show(m_UIGroupMissionTimer, !skippable);
}

// Styles the card by whether the mission can be completed in the level m_LevelID. A mission
// without a config counts as not completable and gets the disabled style.
void UIMissionItem::CheckCanComplete() {
    if (!m_item || !m_StylerItem) return;
    const bool canComplete = m_item->Config() && m_item->Config()->CanComplete(m_LevelID);
    m_StylerItem->SetStyleType(canComplete ? StyleType::PanelListItem : StyleType::PanelListItemDisable);
    m_StylerItem->RefreshColor(true);
}

// Acts on a completed mission only and works one way: for any other status the check mark and
// buttons are left alone. Init is what hides the mark again.
void UIMissionItem::UpdateState() {
    if (!m_item || m_item->Status() != MissionStatus::Completed) return;
    Show(m_checkMarkIcon, true);
    Show(m_skipButton, false);
    Show(m_debugButton, false);
}

// The skip button takes the place of the reward icon, and gives it back when canChange is false.
void UIMissionItem::SetChangeMission(bool canChange) {
    if (m_rewardItemIcon) m_rewardItemIcon->GetNode().SetActive(!canChange);
    Show(m_skipButton, canChange);
}

// Switches an info card over to the cool-down first, as the text belongs to that node. m_item is
// not cleared.
void UIMissionItem::SetCDInfo(const std::string& message) {
    if (m_state != UIState::Cooldown) SetState(UIState::Cooldown);
    m_missionCDText->SetText(message);
}

void UIMissionItem::SetDebugButtonActive(bool active) {
    Show(m_debugButton, active);
}

bool UIMissionItem::CheckMarkVisible() const {
    return IsShown(m_checkMarkIcon);
}

void UIMissionItem::SetCheckMarkVisible(bool visible) {
    Show(m_checkMarkIcon, visible);
}

bool UIMissionItem::SkipButtonVisible() const {
    return IsShown(m_skipButton);
}

// Not a lasting setting: Init hides the button, and SetChangeMission overwrites the value.
void UIMissionItem::SetSkipButtonVisible(bool visible) {
    Show(m_skipButton, visible);
}

bool UIMissionItem::FreshButtonVisible() const {
    return IsShown(m_freshButton);
}

// UpdateView sets this button from IsSkipAvailable, so a value given here lasts until the next
// refresh.
void UIMissionItem::SetFreshButtonVisible(bool visible) {
    Show(m_freshButton, visible);
}

}  // namespace torvane
