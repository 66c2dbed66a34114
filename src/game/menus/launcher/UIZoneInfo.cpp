/*
 * Shows the selected zone's name and the button that fits its status, and opens that zone on
 * request. OnZoneSelected remembers the id that ButtonOpen later passes to the map.
 */
#include "game/menus/launcher/UIZoneInfo.h"

#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/save/GameData.h"
#include "game/progression/map/MapZoneManager.h"

namespace torvane {

REGISTER_COMPONENT(UIZoneInfo);

void UIZoneInfo::Describe(Type<UIZoneInfo>& type) {
    type.Extends<UIGroup>();
    type.Required("m_TextZoneName", &UIZoneInfo::m_TextZoneName);
    type.Required("m_ButtonOpen", &UIZoneInfo::m_ButtonOpen);
    type.Required("m_ButtonLocked", &UIZoneInfo::m_ButtonLocked);
    type.State("m_zoneId", &UIZoneInfo::m_zoneId);
    type.Operation("ButtonOpen", &UIZoneInfo::ButtonOpen);
}

void UIZoneInfo::OnCreate() {
    UIGroup::OnCreate();
    // Fills in the zone that is already selected, as its event may have come before the
    // subscription below.
    if (const Ref<MapZoneManager> map = MapZoneManager::instance()) OnZoneSelected(map->m_currentSelectedZone);
    GlobalEvents::OnZoneSelected.Subscribe(this, &UIZoneInfo::OnZoneSelected);
}

void UIZoneInfo::OnZoneSelected(const std::string& zoneId) {
    // An empty id means that no zone is selected, and keeps the last one on show.
    if (zoneId.empty()) return;
    m_zoneId = zoneId;
    const ZoneData& zone = *Global::GameData()->GetZoneData(zoneId);
    m_TextZoneName->SetTerm(zone.m_ZoneName);
    m_ButtonLocked->SetActive(zone.m_Status == ZoneStatus::Locked);
    m_ButtonOpen->SetActive(zone.IsUnlock());
}

void UIZoneInfo::ButtonOpen() {
    MapZoneManager::instance()->OpenZone(m_zoneId);
}

}  // namespace torvane
