/*
 * Draws one zone's tag from its saved status and rescue counts, and highlights it while its zone
 * is the one announced. InitialisePanel sets the zone and draws it; after that the panel listens
 * for selections alone, so whoever changes the zone's data has to call RefreshDisplay. A selection
 * touches the border and light and leaves the rest as drawn.
 */
#include "game/progression/map/ZoneInfoGoalPanel.h"

#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/save/GameData.h"
#include "game/ui/style/UIStyler.h"

namespace torvane {

REGISTER_COMPONENT(ZoneInfoGoalPanel);

void ZoneInfoGoalPanel::Describe(Type<ZoneInfoGoalPanel>& type) {
    type.Extends<UIGroup>();
    type.Required("m_txtRatio", &ZoneInfoGoalPanel::m_txtRatio);
    type.Required("m_ImageIcon", &ZoneInfoGoalPanel::m_ImageIcon);
    type.Required("m_SpriteLock", &ZoneInfoGoalPanel::m_SpriteLock);
    type.Required("m_SpriteComplete", &ZoneInfoGoalPanel::m_SpriteComplete);
    type.Required("m_ImageBorder", &ZoneInfoGoalPanel::m_ImageBorder);
    type.Required("m_ImageLight", &ZoneInfoGoalPanel::m_ImageLight);
    type.Required("m_StyleryBg", &ZoneInfoGoalPanel::m_StyleryBg);
    type.State("m_zoneId", &ZoneInfoGoalPanel::m_zoneId);
}

void ZoneInfoGoalPanel::OnStart() {
    GlobalEvents::OnZoneSelected.Subscribe(this, &ZoneInfoGoalPanel::OnZoneSelected);
}

void ZoneInfoGoalPanel::InitialisePanel(std::string zoneId) {
    m_zoneId = std::move(zoneId);
    RefreshDisplay();
}

void ZoneInfoGoalPanel::RefreshDisplay() {
    // The zone is used unchecked, so m_zoneId must already name a zone in the saved data.
    ZoneData& zone = *Global::GameData()->GetZoneData(m_zoneId);
    GetNode().SetName("ZoneInfoGoalPanel_" + zone.m_ZoneName);
    GetNode().SetActive(zone.m_Status != ZoneStatus::Inaccessible);
    // Both are hidden first, so that each case below turns on just the one it needs.
    m_txtRatio->GetNode().SetActive(false);
    m_ImageIcon->GetNode().SetActive(false);
    m_StyleryBg->SetStyleSubType(zone.IsUnlock() ? StyleSubType::PanelBackground : StyleSubType::PanelBackgroundAlter);
    if (zone.m_Status == ZoneStatus::Inaccessible) return;
    if (zone.m_Status == ZoneStatus::Locked) return ShowIcon(m_SpriteLock);

    const int collected = zone.GetHelperCollected();
    const int total = zone.GetHelperTotal();
    // Also catches a zone with nobody to rescue, which keeps a total of 0 out of the division
    // below.
    if (collected >= total) return ShowIcon(m_SpriteComplete);
    m_txtRatio->GetNode().SetActive(true);
    // Multiplying first keeps the fraction: 1 of 3 gives 33. The result is rounded down, so 199 of
    // 200 shows 99%.
    m_txtRatio->SetText(fmt::format("{}%", collected * 100 / total));
}

void ZoneInfoGoalPanel::ShowIcon(std::shared_ptr<const Texture> picture) {
    m_ImageIcon->GetNode().SetActive(true);
    m_ImageIcon->SetPicture(std::move(picture));
}

void ZoneInfoGoalPanel::OnZoneSelected(const std::string& zoneId) {
    m_ImageBorder->GetNode().SetActive(zoneId == m_zoneId);
    m_ImageLight->GetNode().SetActive(zoneId == m_zoneId);
}

}  // namespace torvane
