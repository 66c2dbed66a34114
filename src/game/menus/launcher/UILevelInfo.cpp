/*
 * Follows the selected level, shows one of three panels for it, and carries out its play and
 * unlock buttons. A selection or an unlock arrives as a global event at OnLevelSelect, which
 * stores the id, lets PreparePanelFor fill in and choose the panel, and fades to it if it is not
 * already up. The buttons look the level up again from the stored id. A purchase goes through a
 * message box to BuyLevel.
 */
#include "game/menus/launcher/UILevelInfo.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/save/GameData.h"
#include "game/progression/P_EconomyManager.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/notices/UIMessageBox.h"

namespace torvane {
namespace {

void BuyLevel(LevelData& level) {
    // A failed unlock ends here, so neither the map nor the analytics hear of it.
    if (!level.Unlock()) return;
    if (const Ref<MapZoneManager> map = MapZoneManager::instance()) map->SelectLevel(level.m_LevelId);
    P_AnalyticsManager::MiscEvent("UnlockExploreLevel", {{"LevelName", level.m_LevelId}});
    P_AnalyticsManager::TDUnlockLevel(level);
}

}  // namespace

REGISTER_COMPONENT(UILevelInfo);

void UILevelInfo::Describe(Type<UILevelInfo>& type) {
    type.Extends<UIGroup>();
    type.Required("m_UIGroupLevelInfo", &UILevelInfo::m_UIGroupLevelInfo);
    type.Required("m_UIGroupUnlock", &UILevelInfo::m_UIGroupUnlock);
    type.Required("m_UIGroupLocked", &UILevelInfo::m_UIGroupLocked);
    type.Required("m_missionInfo", &UILevelInfo::m_missionInfo);
    type.Required("m_TextUnlockCost", &UILevelInfo::m_TextUnlockCost);
    type.Required("m_TextLockedText", &UILevelInfo::m_TextLockedText);
    type.Required("m_LockedRouteHeading", &UILevelInfo::m_LockedRouteHeading);
    type.Required("m_Tap", &UILevelInfo::m_Tap);
    type.State("m_currentLevelId", &UILevelInfo::m_currentLevelId);
    type.Operation("ButtonPlay", &UILevelInfo::ButtonPlay);
    type.Operation("ButtonUnlock", &UILevelInfo::ButtonUnlock);
}

void UILevelInfo::OnCreate() {
    UIGroup::OnCreate();
    GlobalEvents::OnLevelSelect.Subscribe(this, &UILevelInfo::OnLevelSelect);
    // An unlock takes the same path as a selection, since the level's new status calls for another
    // panel.
    GlobalEvents::OnLevelUnlocked.Subscribe(this, &UILevelInfo::OnLevelSelect);
    GlobalEvents::OnMainMenuReady.Subscribe(this, &UILevelInfo::OnMainMenuReady);
    GlobalEvents::OnSubMenuShown.Subscribe(this, &UILevelInfo::HideTapHint);
    if (!TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::MissionShow)) m_missionInfo->SetActiveState(false);
    for (const Ref<UIGroup>& panel : {m_UIGroupLevelInfo, m_UIGroupUnlock, m_UIGroupLocked})
        panel->SetActiveState(false);
    HideTapHint();
}

void UILevelInfo::OnEnable() {
    const Ref<MapZoneManager> map = MapZoneManager::instance();
    // Picks up a selection that the map already holds, without waiting for an event.
    if (map && !map->m_currentSelectedLevel.empty()) OnLevelSelect(map->m_currentSelectedLevel);
}

void UILevelInfo::OnMainMenuReady() {
    const GameData& game = *Global::GameData();
    Ref<ZoneData> zone = game.GetZoneData(MapZoneManager::instance()->m_currentSelectedZone);
    if (!zone) zone = game.GetLastPlayableZoneData();
    // The && stops before the exchange while the zone is not completed, so the flag is used up
    // only when the hint really shows, once for that zone.
    if (zone->m_Status == ZoneStatus::Completed && !std::exchange(zone->m_ShowComplete, true)) m_Tap->SetActive(true);
}

void UILevelInfo::OnLevelSelect(const std::string& levelId) {
    m_currentLevelId = levelId;
    m_PlayRequested = false;
    const Ref<LevelData> level = P_GameManager::GetLevelData(levelId);
    if (!level) return Log::Warning("Could not find LevelData : {}", levelId);

    m_missionInfo->SetActiveState(level->IsOfType(LevelType::Endless));
    const Ref<UIGroup> panel = PreparePanelFor(*level);
    // The panel's texts are already up to date, so one that is on show needs no second fade. A
    // hidden level yields no panel and leaves the current one in place.
    if (!panel || panel == m_currentGroup) return;
    if (m_currentGroup) m_currentGroup->SetActiveState(false);
    m_currentGroup = panel;
    panel->SetActiveStateWithDefaultFade(true);
}

Ref<UIGroup> UILevelInfo::PreparePanelFor(const LevelData& level) {
    if (level.IsOpen()) return m_UIGroupLevelInfo;
    if (level.m_Status != LevelStatus::Locked) return {};
    if (level.Unlockable()) {
        m_TextUnlockCost->SetText(std::to_string(level.Config()->requireCoinCount));
        return m_UIGroupUnlock;
    }
    const LevelConfigItem* required = Global::LevelConfig().GetLevelById(level.Config()->requireLevelId);
    // The required level may be missing from the config, which gives the plain text. The heading
    // below depends on the price alone: 50 coins show it, 0 does not.
    const bool needsEndless = required && required->leveltype == LevelType::Endless;
    m_TextLockedText->SetTerm(needsEndless ? "Level_Uncompleted_Endless" : "Level_Uncompleted");
    m_LockedRouteHeading->SetActive(level.Config()->requireCoinCount > 0);
    return m_UIGroupLocked;
}

void UILevelInfo::IsLimitLevel(bool limited) {
    // Works through the canvas group and so leaves alone the active state that OnLevelSelect sets.
    // Alpha alone would let the unseen missions go on catching taps.
    CanvasGroup& missions = *m_missionInfo->CurrentCanvasGroup();
    missions.SetAlpha(limited ? 0 : 1);
    missions.SetBlocksRaycasts(!limited);
}

void UILevelInfo::ButtonPlay() {
    const Ref<LevelData> level = P_GameManager::GetLevelData(m_currentLevelId);
    // A level that is not open is selected on the map instead. For an open one only the first
    // press raises a load request, until OnLevelSelect resets the flag.
    if (!level || !level->IsOpen()) {
        MapZoneManager::instance()->SelectLevel(m_currentLevelId);
    } else if (!std::exchange(m_PlayRequested, true)) {
        GlobalEvents::OnLoadLevelRequest.Raise(level->m_LevelId);
    }
    HideTapHint();
}

void UILevelInfo::ButtonUnlock() {
    HideTapHint();
    const Ref<LevelData> level = P_GameManager::GetLevelData(m_currentLevelId);
    // The box appears only if the credits cover the price. Its callback holds the level itself,
    // not the stored id, so a selection made meanwhile cannot change what is bought.
    if (!level || !P_EconomyManager::instance->HasEnoughCredits(level->Config()->requireCoinCount)) return;
    UIRoot::ShowSubMenu<UIMessageBox>(UIMessageBox::MessageParam{
        .type = UIMessageBox::MessageType::UseCoin,
        .coinMessage = "Info_PurchaseConfirm_2",
        .count = level->Config()->requireCoinCount,
        .button1Callback = WhileAlive(level, [level] { BuyLevel(*level); }),
    });
}

}  // namespace torvane
