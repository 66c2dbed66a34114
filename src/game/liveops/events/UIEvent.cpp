/*
 * Shows the running seasonal event on the map as two groups, a counter and a side group, and opens
 * that event's screen on a press. OnStart picks the event and decides whether the entry appears;
 * Refresh redraws it from the saved progress and the dates. Global menu events hide and restore
 * the groups as other screens come and go. m_eventConfig is a borrowed pointer, null when no event
 * is current, which OnStart and ButtonOpenEvent fetch anew.
 */
#include "game/liveops/events/UIEvent.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/save/LevelData.h"
#include "game/liveops/chests/UIGetGadget.h"
#include "game/liveops/events/EventConfig.h"
#include "game/liveops/events/UIEventLinerCollection.h"
#include "game/menus/news/UIMapScreenSharePanel.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/ui/framework/UIGroupSubMenu.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {
namespace {

/// The entry waits until the first climb is behind the player.
constexpr auto kFirstLevelId = "100101";
constexpr int kDebugItems = 10;
constexpr size_t kEventItemIcon = 1;  // after the event coin's

// A level without data counts as not climbed, so the entry stays away then too.
bool HasClimbedFirstLevel() {
    const Ref<LevelData> level = P_GameManager::GetLevelData(kFirstLevelId);
    return level && level->m_Status == LevelStatus::Completed;
}

}  // namespace

REGISTER_COMPONENT(UIEvent);

// m_ImageActivity alone is not required, which is why Refresh tests it before use and touches the
// others directly.
void UIEvent::Describe(Type<UIEvent>& type) {
    type.Extends<UIGroup>();
    type.Required("m_UIGroupCounter", &UIEvent::m_UIGroupCounter);
    type.Required("m_UIGroupSide", &UIEvent::m_UIGroupSide);
    type.Required("m_TextCounter", &UIEvent::m_TextCounter);
    type.Field("m_ImageActivity", &UIEvent::m_ImageActivity);
    type.Required("m_TextDate", &UIEvent::m_TextDate);
    type.Operation("ButtonOpenEvent", &UIEvent::ButtonOpenEvent);
    type.Operation("Refresh", &UIEvent::Refresh);
}

void UIEvent::OnCreate() {
    UIGroup::OnCreate();
    m_UIGroupCounter->SetActive(false);
    m_UIGroupSide->SetActive(false);
    GlobalEvents::OnSubMenuShown.Subscribe(this, &UIEvent::OnSubMenuShown);
    GlobalEvents::OnMenuClose.Subscribe(this, &UIEvent::OnMenuClose);
    GlobalEvents::OnSubMenuCleard.Subscribe(this, &UIEvent::OnSubMenuCleard);
    UIGetGadget::OnGedgatShow.Subscribe(this, &UIEvent::HideGame);
    UIGetGadget::OnGedgatClose.Subscribe(this, &UIEvent::OnMenuClose);
}

void UIEvent::OnStart() {
    m_eventConfig = Global::EventConfig().GetCurrentEvent();
    const bool shown = HasClimbedFirstLevel() && m_eventConfig && m_eventConfig->Switch();
    m_UIGroupCounter->SetActive(shown);
    m_UIGroupSide->SetActive(shown);
    if (shown) {
        Refresh();
    } else {
        SetActiveState(false);
    }
}

// Each call with an event reports a show to analytics, including the one the event screen makes
// when its countdown ends, so an extra call changes the counts.
void UIEvent::Refresh() {
    if (!m_eventConfig) return;
    const bool hasType = m_eventConfig->m_type != EventConfig::EventType::None;
    const int collected = hasType ? m_eventConfig->GetDataValue(EventConfigItem::Collect, 0) : 0;
    P_AnalyticsManager::SpringEventShow();
    m_TextCounter->SetText(std::to_string(collected));
    const DateTime& start = m_eventConfig->Start;
    const DateTime& end = m_eventConfig->End;
    // Month comes before day: an event from 5 February to 20 February reads 02.05 - 02.20.
    m_TextDate->SetText(
        FormatText("{0:00}.{1:00} - {2:00}.{3:00}", start.Month(), start.Day(), end.Month(), end.Day()));
    if (m_ImageActivity && m_eventConfig->m_icons.size() > kEventItemIcon)
        m_ImageActivity->SetPicture(m_eventConfig->m_icons[kEventItemIcon]);

    using enum EventConfig::EventType;
    // An event that is finished or outside its dates is stilled. Otherwise SprintFestival and Xmas
    // are set moving, and the other kinds keep the state the side group already has.
    if (m_eventConfig->IsFinish() || !m_eventConfig->TimeAwailable()) {
        SetSideLively(false);
    } else if (m_eventConfig->m_type == SprintFestival || m_eventConfig->m_type == Xmas) {
        SetSideLively(true);
    }
}

void UIEvent::SetSideLively(bool lively) {
    for (const Ref<Animator>& animator : m_UIGroupSide->GetComponentsInChildren<Animator>(Search::IncludeInactive)) {
        lively ? animator->PlayDefault() : animator->StopAtStart();
    }
    // Inactive children are searched too, since effects switched off by an earlier call would not
    // be found again otherwise.
    for (const Ref<ParticleSystem>& effect :
         m_UIGroupSide->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive))
        effect->GetNode().SetActive(lively);
}

void UIEvent::ButtonOpenEvent() {
    m_eventConfig = Global::EventConfig().GetCurrentEvent();
    if (!m_eventConfig) return Log::Error(">>> m_eventConfig is NULL");
    if (const ScreenType screen = UIEventLinerCollection::ScreenOf(m_eventConfig->m_type)) {
        // UIEventLinerCollection::InitSubMenu takes the event out of its parameter as an
        // EventConfigItem*, so the pointer must keep exactly that type; with another, the screen
        // falls back to the current event.
        GlobalEvents::OnShowSubMenuRequest.Raise(screen, m_eventConfig);
        P_AnalyticsManager::SpringEventClick();
    }
}

void UIEvent::OnSubMenuShown(Ref<UIGroupSubMenu> menu) {
    m_UIGroupSide->SetActive(false);
    // The counter stays up for other sub menus, but the share panel takes it away as well.
    if (menu && menu->Is<UIMapScreenSharePanel>()) m_UIGroupCounter->SetActive(false);
}

void UIEvent::HideGame() {
    m_UIGroupSide->SetActive(false);
    m_UIGroupCounter->SetActive(false);
}

// Brings back the counter only; the side group waits for OnSubMenuCleard.
void UIEvent::OnMenuClose() {
    if (m_GroupActive) m_UIGroupCounter->SetActive(true);
}

void UIEvent::OnSubMenuCleard() {
    if (!m_GroupActive) return;
    m_UIGroupSide->SetActive(true);
    Refresh();
}

void UIEvent::DebugAddEventItem() {
    EventConfigItem* event = Global::EventConfig().GetCurrentEvent();
    if (!event || !event->Switch()) return;
    // Goes into the event's own progress, so 35 collected items become 45 for its screen as well.
    event->SetDataValue(EventConfigItem::Collect, event->GetDataValue(EventConfigItem::Collect, 0) + kDebugItems);
    if (const Ref<UIEvent> entry = UIRoot::FindInChild<UIEvent>()) entry->Refresh();
}

}  // namespace torvane
