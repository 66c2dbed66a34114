/*
 * Fills a newspaper page from the zone's news, plays its entrance and lets the toolbar fade in
 * when the entrance reports its end. Going to the zone happens in stages: the menus are closed,
 * the zone is selected a frame later, and it is opened once the flight time has passed. The zone's
 * id is copied into each delayed call, so none of them depends on the panel still existing.
 */
#include "game/menus/news/UIMapScreenSharePanel.h"

#include "engine/anim/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/NewsConfig.h"
#include "game/core/save/GameData.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/progression/zones/ZoneConfig.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"

namespace torvane {
namespace {

constexpr float kToolbarFadeSeconds = 1;
// Counted from the selection; the opening does not ask whether the map has come to rest.
constexpr float kFlightSeconds = 4.2f;

/// Not if the player has gone elsewhere in the meantime.
void OpenOnArrival(const std::string& zoneId) {
    const Ref<MapZoneManager> map = MapZoneManager::instance();
    // The zone opens only if the map still exists, no zone is open and the selection is still the
    // one the flight began with.
    if (!map || map->IsZoneOpened() || map->m_currentSelectedZone != zoneId) return;
    // A menu opened during the flight also cancels the opening.
    if (const Ref<UISceneMenu> host = UIRoot::CurrentSceneMenu(); host && host->HasAnyMenu()) return;
    map->OpenZone(zoneId);
}

void FlyTo(const std::string& zoneId) {
    GlobalEvents::OnMenuClose.Raise();
    const Ref<MapZoneManager> map = MapZoneManager::instance();
    if (!map) return;
    map->SelectZone(zoneId, false);
    UIRoot::CallAtNextFrame([zoneId] { OpenOnArrival(zoneId); }, Seconds(kFlightSeconds));
}

}  // namespace

REGISTER_COMPONENT(UIMapScreenSharePanel);

void UIMapScreenSharePanel::Describe(Type<UIMapScreenSharePanel>& type) {
    using Self = UIMapScreenSharePanel;
    type.Extends<UIGroupSubMenu>();
    type.Required("m_ImagePicture", &Self::m_ImagePicture);
    type.Required("m_TextTitle", &Self::m_TextTitle);
    type.Required("m_TextMessage", &Self::m_TextMessage);
    type.Required("m_AniShow", &Self::m_AniShow);
    type.Required("m_UIGroupToolbar", &Self::m_UIGroupToolbar);
    type.State("m_zoneId", &Self::m_zoneId);
    type.Operation("AniReady", &Self::AniReady);
    type.Operation("ButtonShare", &Self::ButtonShare);
    type.Operation("ButtonGo", &Self::ButtonGo);
}

void UIMapScreenSharePanel::InitSubMenu(const std::any& param) {
    // The pointer form of any_cast gives null for another type instead of throwing, so callers
    // must pass a std::string, not a string literal.
    const auto* zoneId = std::any_cast<std::string>(&param);
    m_zoneId = zoneId ? *zoneId : "";
    ShowNews();
    // The toolbar stays hidden until AniReady, so its buttons do not show during the entrance.
    m_UIGroupToolbar->SetActiveState(false);
    m_AniShow->PlayDefault();
    m_AniShow->Rewind();
    SoundManager::Instance().PlayOneShotSound(SFXLib::FX::NewsReportArrives, GetNode());
}

void UIMapScreenSharePanel::ShowNews() {
    const ZoneConfigItem* zone = Global::ZoneConfig().GetZoneById(m_zoneId);
    // If the zone or its news is unknown, the picture and texts keep what they had and the zone is
    // not marked as read.
    const NewsConfigItem* news = zone ? Global::NewsConfig().GetItemWithID(zone->unlockNewsId) : nullptr;
    if (!news) return;
    m_ImagePicture->SetPicture(news->Icon());
    m_TextTitle->SetTerm(news->name);
    m_TextMessage->SetTerm(news->describe);

    const Ref<ZoneData> record = Global::GameData()->GetZoneData(m_zoneId);
    // The exchange marks the news as read and returns the old flag, so a save is requested only
    // when the flag was still clear.
    if (record && !std::exchange(record->m_ShowNews, true)) P_GameManager::instance->SaveAllDataRequest();
}

void UIMapScreenSharePanel::AniReady() {
    // The check keeps a repeated call from starting the fade again.
    if (!m_UIGroupToolbar->m_GroupActive) m_UIGroupToolbar->SetActiveStateWithFade(true, kToolbarFadeSeconds);
}

void UIMapScreenSharePanel::ButtonShare() {
    P_AnalyticsManager::CustomEvent("NewsShowShare");
    P_PelqoSDKManager::GetInstance().PelqoShare(Global::Translate("NewsShareContent_1"), m_zoneId + ".png");
}

void UIMapScreenSharePanel::ButtonGo() {
    UIRoot::CurrentSceneMenu()->ClearSubMenuStack();
    GlobalEvents::OnMenuClose.Raise();
    // The lambda takes a copy of the id rather than this, because the panel has just been cleared
    // from the stack.
    UIRoot::CallAtNextFrame([zoneId = m_zoneId] { FlyTo(zoneId); });
}

}  // namespace torvane
