/*
 * Runs the mountain map in two states, the whole map and a single zone seen close up, with
 * isScaleWolrd telling which. A set-up sequence waits for the save data and the scene menu, builds
 * the scroller and the pop-ups, then selects where to begin. After that, global events drive
 * everything: opening or closing a zone flips the flag, zooms the map and swaps the goal pop-ups
 * for the level pop-ups. Other menus hide these overlays, and the flag decides which of them
 * returns. A request to load a level lets the map come to rest first.
 */
#include "game/menus/map/LevelMenu.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/save/GameData.h"
#include "game/core/util/NodeUtil.h"
#include "game/devtools/DebugTools.h"
#include "game/liveops/events/EventConfig.h"
#include "game/liveops/events/UIEvent.h"
#include "game/menus/bars/UITopDisplay.h"
#include "game/menus/launcher/UILevelLauncher.h"
#include "game/menus/map/LevelInfoPanel.h"
#include "game/menus/map/LevelMarker.h"
#include "game/menus/map/ScrollRectMover.h"
#include "game/progression/map/MapZone.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/progression/map/ZoneInfoGoalPanel.h"
#include "game/progression/zones/ZoneConfig.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"
#include "game/ui/widgets/UIFollowWorldObject.h"

namespace torvane {
namespace {

constexpr auto kSetUpWatch = "CR_InitialiseOnceGameDataSetup";
// These two sequences are started under a name so that they can be stopped singly, without
// disturbing a pan or a zoom.
constexpr auto kGoalPopupsShowing = "GoalPopupsShowing";
constexpr auto kKeepingInSight = "KeepingSelectedInSight";
constexpr std::string_view kGuidedZoneId = "1001";
/// The event's entry lies below this many of the menu's children.
constexpr int kEventEntryDepth = 3;

constexpr float kZoneZoom = 1.69f;
constexpr float kZoomSeconds = 0.8f;
constexpr float kPopupFadeSeconds = 0.8f;
constexpr float kGoalPopupDelaySeconds = 0.4f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kArrivalSeconds = 3;
// Negative, so that MoveMapToObject can tell it from a real duration, zero included, and put the
// standard panning time in its place.
constexpr float kUsualDuration = -1;
/// How far above the panels a marker that they would hide is brought, in shares of its height.
constexpr float kClearanceOverThePanels = 0.2f;

/// What the map shows first: the level, or without one the zone.
struct JumpTarget {
    std::string levelId;
    std::string zoneId;
};

// The zone alone is returned when no level was played last, and the caller then selects a zone
// instead of a level.
JumpTarget WhereThePlayerLeftOff(const GameData& game) {
    const Ref<ZoneData> furthest = game.GetLastPlayableZoneData();
    JumpTarget target{.zoneId = furthest->m_ZoneId};
    const Ref<LevelData> played = game.GetLevelData(game.m_LastPlayedLevelId);
    if (!played) return target;

    // An event level does not move the target, which stays on the furthest playable zone. A usual
    // level takes its own zone, or the furthest one if the save has no data for it.
    if (const LevelConfigItem& row = *played->Config(); !row.isEvent)
        target = {row.id, game.GetZoneData(row.zoneId) ? row.zoneId : target.zoneId};
    // The zone's last selectable level is preferred to the one played, which stands only if there
    // is none.
    if (const Ref<LevelData> next = game.GetLastSelectableLevelData(target.zoneId)) target.levelId = next->m_LevelId;
    return target;
}

template <class Popup>
Ref<Popup> CreatePopup(UIGroup& layer, Node& worldObject) {
    const Ref<Popup> popup = UIRoot::CurrentSceneMenu()->CreateInstance<Popup>(layer.GetNode());
    // The follower is used unchecked, so a type passed as Popup must carry a UIFollowWorldObject.
    popup->template GetComponent<UIFollowWorldObject>()->m_WorldObjToFollow = worldObject;
    return popup;
}

MapZoneManager& Map() {
    return *MapZoneManager::instance();
}

}  // namespace

REGISTER_COMPONENT(LevelMenu);

void LevelMenu::Describe(Type<LevelMenu>& type) {
    type.Required("m_UIGroupSpawnedUIGoalPopups", &LevelMenu::m_UIGroupSpawnedUIGoalPopups);
    type.Required("m_UIGroupSpawnedUIPopups", &LevelMenu::m_UIGroupSpawnedUIPopups);
    type.Required("m_TopDisplay", &LevelMenu::m_TopDisplay);
    type.Required("m_UIGroupLevelLauncher", &LevelMenu::m_UIGroupLevelLauncher);
    type.Required("m_UIGroupMapMenuButtons", &LevelMenu::m_UIGroupMapMenuButtons);
    type.Required("m_blockGroup", &LevelMenu::m_blockGroup);
    type.Required("m_SettingButton", &LevelMenu::m_SettingButton);
    type.Field("m_PanningTransitionDurationStandard", &LevelMenu::m_PanningTransitionDurationStandard);
    type.State("isScaleWolrd", &LevelMenu::isScaleWolrd);
    type.State("m_SkippingToEndOfMapUpdate", &LevelMenu::m_SkippingToEndOfMapUpdate);
    type.Operation("ButtonClose", &LevelMenu::ButtonClose);
}

void LevelMenu::OnStart() {
    GlobalEvents::OnZoneSelected.Subscribe(this, &LevelMenu::OnZoneSelected);
    GlobalEvents::OnZoneOpened.Subscribe(this, &LevelMenu::OnZoneOpened);
    GlobalEvents::OnZoneClosed.Subscribe(this, &LevelMenu::OnZoneClosed);
    GlobalEvents::OnLoadLevelRequest.Subscribe(this, &LevelMenu::HandleEventLoadLevelRequest);
    GlobalEvents::OnSubMenuShown.Subscribe(this, &LevelMenu::SubMenuActivated);
    GlobalEvents::OnSubMenuCleard.Subscribe(this, &LevelMenu::OnSubMenuCleard);
    GlobalEvents::OnShowNext.Subscribe(this, &LevelMenu::SubPanel);
    // The id is dropped because the sequence reads the current selection from the map a frame
    // later.
    GlobalEvents::OnLevelSelect.Subscribe(this, [this](const std::string&) { KeepSelectedInSight(); });
    GlobalEvents::OnMenuSizeChanged.Subscribe(this, &LevelMenu::KeepSelectedInSight);
    Util::RemoveChildren(m_UIGroupSpawnedUIGoalPopups->GetNode());
    Util::RemoveChildren(m_UIGroupSpawnedUIPopups->GetNode());
    // Brings the overlays into line with the whole-map state. The scroller does not exist yet,
    // hence the null checks on it in the methods that show and hide them.
    SubMenuDeActivated();
    StartSequence(CR_InitialiseOnceGameDataSetup());
}

// Setting up

Sequence LevelMenu::CR_InitialiseOnceGameDataSetup() {
    DebugTools::StartWatch(kSetUpWatch);
    while (!P_GameManager::instance->m_GameDataInitialised) co_await EndOfFrame();
    // Pop-ups, the scroller and the event entry are all created through the scene menu, so nothing
    // can be built before it is there.
    co_await Until([] { return bool(UIRoot::CurrentSceneMenu()); });
    CreateEventEntry();
    GlobalEvents::OnEnteringMainMenu.Raise();
    CreateScroller();
    // Has to precede the loop, since SetUpZone and CreateLevelPopup branch on the statuses of
    // zones and levels.
    Global::GameData()->VerifyStatus();
    for (const Ref<MapZone>& peak : Map().m_MapZones) SetUpZone(*peak);

    UIRoot::CurrentSceneMenu()->ClearSubMenuStack();
    Global::GameData()->m_LastPlayedLevelIsFirstPlay = false;
    co_await Seconds(kSettleSeconds);
    // Needs the pop-ups to have been created, because it may arm the one of the level last played.
    const bool isNewsDue = SelectJumpTarget();

    co_await Until([] { return !UIRoot::IsInLoading(); });
    GlobalEvents::OnMainMenuReady.Raise();
    PushTotalDialog();
    // The exchange clears the request as it is read, so it is served once. A requested screen
    // takes precedence over the news.
    if (const ScreenType screen = std::exchange(UIRoot::m_JumpToSubMenuType, {})) {
        GlobalEvents::OnShowSubMenuRequest.Raise(screen, std::exchange(UIRoot::m_JumpToMenuParam, {}));
    } else if (isNewsDue) {
        CheckNews();
    }
    P_GameManager::instance->SaveAllDataRequest();
    DebugTools::StopWatch(kSetUpWatch);
}

void LevelMenu::CreateEventEntry() {
    const EventConfigItem* event = Global::EventConfig().GetCurrentEvent();
    if (!event || !event->Switch()) return;
    if (const Ref<UIEvent> entry = UIRoot::CurrentSceneMenu()->CreateInstance<UIEvent>(GetNode()))
        entry->GetNode().SetSiblingIndex(GetNode().ChildCount() - kEventEntryDepth);
}

void LevelMenu::CreateScroller() {
    m_ScrollRect_Map = UIRoot::CurrentSceneMenu()->CreateInstance<ScrollRectMover>(GetNode());
    m_ScrollRect_Map->GetNode().SetSiblingIndex(0);
}

void LevelMenu::SetUpZone(MapZone& peak) {
    const Ref<ZoneData> zone = Global::GameData()->GetZoneData(peak.ZoneID());
    // A peak without save data is left untouched. One that is inaccessible still gets its visuals
    // and lines, but no pop-ups.
    if (!zone) return;
    zone->m_EnviroType = peak.m_EnviroType;
    peak.UpdateZoneVisualsBasedOnZoneStatus();
    peak.RedrawLines();
    peak.ShowLevelMarker(false);
    if (zone->m_Status == ZoneStatus::Inaccessible) return;

    // Level pop-ups are filed by zone id, which lets OnZoneOpened switch on those of one zone and
    // switch off the rest.
    CreatePopup<ZoneInfoGoalPanel>(*m_UIGroupSpawnedUIGoalPopups, peak.GetNode())->InitialisePanel(peak.ZoneID());
    for (const Ref<LevelMarker>& marker : peak.m_LevelMarkers)
        m_SpawnedUIPopups[peak.ZoneID()].push_back(CreateLevelPopup(*marker));
}

Ref<Node> LevelMenu::CreateLevelPopup(LevelMarker& marker) {
    const Ref<LevelInfoPanel> popup = CreatePopup<LevelInfoPanel>(*m_UIGroupSpawnedUIPopups, marker.GetNode());
    if (const Ref<LevelData> level = marker.Record()) {
        popup->IntialisePanel(level->m_LevelId);
        // Unforced, the completion run is armed only if there are new stars. SelectJumpTarget may
        // force it later through the remembered pop-up.
        if (level->m_LevelId == Global::GameData()->m_LastPlayedLevelId) {
            m_LastPlayedPopup = popup;
            popup->PreparePlayLevelCompletedAnim(false);
        }
        if (level->m_Status == LevelStatus::Hidden) popup->GetNode().SetSiblingIndex(0);
    }
    return popup->GetNode();
}

// Returns true when only a zone was selected, which is when the news may be shown. A level wins
// over a zone if both were requested, and the stored request is cleared either way.
bool LevelMenu::SelectJumpTarget() {
    const GameData& game = *Global::GameData();
    JumpTarget target{std::exchange(UIRoot::m_JumpToLevelId, {}), std::exchange(UIRoot::m_JumpToZoneId, {})};
    if (target.levelId.empty() && target.zoneId.empty()) target = WhereThePlayerLeftOff(game);
    if (target.levelId.empty()) {
        Map().SelectZone(target.zoneId, false);
        return true;
    }
    // Linger on the level just played, so that the next one is seen to open.
    const Ref<LevelData> level = game.GetLevelData(target.levelId);
    // Arming comes before SelectLevel, so the completion run is already due when the next level is
    // selected.
    if (m_LastPlayedPopup && level && LevelInfoPanel::IsNewlyUnlocked(*level))
        m_LastPlayedPopup->PreparePlayLevelCompletedAnim(true);
    Map().SelectLevel(target.levelId);
    return false;
}

// Panning and zooming

void LevelMenu::OnZoneSelected(const std::string& zoneId) {
    // While a zone is open the map stays on it.
    if (isScaleWolrd) return;
    const GameData& game = *Global::GameData();
    // An inaccessible zone is swapped for the one it requires, again and again until an accessible
    // one turns up. If the chain ends without one, the map does not move.
    Ref<ZoneData> zone = game.GetZoneData(zoneId);
    while (zone && zone->m_Status == ZoneStatus::Inaccessible) zone = game.GetZoneData(zone->Config()->requireZoneId);
    if (zone) MoveMapToObject(Map().GetMapZone(zone->m_ZoneId), kUsualDuration);
}

void LevelMenu::MoveMapToObject(Ref<Component> target, float duration) {
    if (!target) return;
    // Until the forced guide has ended, the guided zone is reached at once, whatever duration was
    // asked for. Otherwise -1 becomes the standard time, while 0 or more is kept.
    if (target == Map().GetMapZone(kGuidedZoneId) &&
        !TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::ForceGuideEnd)) {
        duration = 0;
    } else if (duration < 0) {
        duration = m_PanningTransitionDurationStandard;
    }
    StartSequence(CR_MakeMapMoveToNewLocation(target->GetNode().Position(), duration));
}

Sequence LevelMenu::CR_MakeMapMoveToNewLocation(Vec3 position, float duration) {
    m_ScrollRect_Map->MoveMap(position, m_SkippingToEndOfMapUpdate ? 0 : duration);
    co_await NextFrame();
}

Sequence LevelMenu::CR_MakeMapScaleToNewScale(Vec3 scale, float duration) {
    m_ScrollRect_Map->ScaleMap(scale, m_SkippingToEndOfMapUpdate ? 0 : duration);
    co_await Until([] { return !ScrollRectMover::IsMoving(); });
    // The flag is read after the movement, not when the zoom began, so a zone closed in the
    // meantime leaves scrolling enabled.
    m_ScrollRect_Map->SetScrollEnable(!isScaleWolrd);
}

void LevelMenu::OnZoneOpened(const std::string& zoneId) {
    const Ref<ZoneData> zone = Global::GameData()->GetZoneData(zoneId);
    if (isScaleWolrd || !zone || !zone->IsUnlock()) return;
    // Set before the sequences start, and it also makes a second opening return early until the
    // zone is closed.
    isScaleWolrd = true;
    StartSequence(CR_MakeMapScaleToNewScale(Vec3(kZoneZoom), kZoomSeconds));
    MoveMapToObject(Map().GetMapZone(zoneId), kUsualDuration);

    StopSequences(kGoalPopupsShowing);  // a zone that was closed a moment ago has them on their way back
    m_UIGroupSpawnedUIGoalPopups->SetActiveState(false);
    // Under the shop panel the level pop-ups stay hidden. OnSubMenuCleard shows them later, as the
    // flag is already set.
    if (!UIRoot::Instance->IsShowShopPanel) m_UIGroupSpawnedUIPopups->SetActiveStateWithFade(true, kPopupFadeSeconds);
    for (const Ref<MapZone>& peak : Map().m_MapZones) {
        peak->GetNode().SetActive(peak->ZoneID() == zoneId);
        peak->ShowLevelMarker(true);
    }
    for (const auto& [popupsZoneId, popups] : m_SpawnedUIPopups) {
        for (const Ref<Node>& popup : popups) popup->SetActive(popupsZoneId == zoneId);
    }
}

// The missions that unfold above an endless level's panel reach half-way up the screen, over the very marker that
// was tapped to show them.
void LevelMenu::KeepSelectedInSight() {
    if (!isScaleWolrd) return;
    // Selection and size changes can come close together. Stopping the earlier run leaves one
    // correction, measured from the latest layout.
    StopSequences(kKeepingInSight);
    StartSequence(kKeepingInSight, CR_KeepSelectedInSight());
}

Sequence LevelMenu::CR_KeepSelectedInSight() {
    co_await NextFrame();  // for the panels to take their new sizes
    // The pop-up's place on the screen is measured once, so the map must be at rest or the
    // distance would be wrong.
    co_await Until([] { return !ScrollRectMover::IsMoving(); });
    const std::string& selected = Map().m_currentSelectedLevel;
    for (const auto& [zoneId, popups] : m_SpawnedUIPopups) {
        for (const Ref<Node>& popup : popups) {
            const Ref<LevelInfoPanel> marker = popup ? popup->GetComponent<LevelInfoPanel>() : nullptr;
            if (!marker || !popup->IsActive() || marker->LevelId() != selected) continue;
            const Rect face = RectTransform::Of(*popup).ScreenRect();
            // With the panels' top at 600 and a pop-up 100 high whose lower edge is at 550, this
            // gives 600 + 20 - 550 = 70, and the map moves by 70. With the edge at 650 it gives
            // -30, and nothing moves.
            const float hidden =
                m_UIGroupLevelLauncher->SettledTop() + kClearanceOverThePanels * face.Height() - face.min.y;
            if (hidden > 0) m_ScrollRect_Map->MoveMapBy({0, hidden}, m_PanningTransitionDurationStandard);
            co_return;
        }
    }
}

void LevelMenu::ButtonClose() {
    // Goes through the event, which brings it back to OnZoneClosed here and to whatever else has
    // subscribed.
    GlobalEvents::OnZoneClosed.Raise();
}

void LevelMenu::OnZoneClosed() {
    // A close without an open zone ends here. The flag must be cleared first, because
    // SubMenuDeActivated picks the overlays by it.
    if (!std::exchange(isScaleWolrd, false)) return;
    SubMenuDeActivated();
    StartSequence(CR_MakeMapScaleToNewScale(Vec3(1), kZoomSeconds));
    // Hides the goal pop-ups that SubMenuDeActivated has just shown, then fades them in after 0.4
    // seconds, so they are fully back after about 1.2.
    StartSequence(kGoalPopupsShowing, CR_MakeMapUIGoalPopupsShow());
    for (const Ref<MapZone>& peak : Map().m_MapZones) {
        peak->GetNode().SetActive(true);
        peak->ShowLevelMarker(false);
    }
    CheckNews();
}

// The overlays

Sequence LevelMenu::CR_MakeMapUIGoalPopupsShow() {
    m_UIGroupSpawnedUIGoalPopups->SetActiveState(false);
    co_await Seconds(kGoalPopupDelaySeconds);
    m_UIGroupSpawnedUIGoalPopups->SetActiveStateWithFade(true, kPopupFadeSeconds);
}

void LevelMenu::EnterTheSelectZone() {
    StartSequence(CR_MakeMapUIGoalPopupsHide());
}

Sequence LevelMenu::CR_MakeMapUIGoalPopupsHide() {
    co_await Seconds(kGoalPopupDelaySeconds);
    m_UIGroupSpawnedUIGoalPopups->SetActiveState(false);
}

void LevelMenu::ShowContent(bool value) {
    if (m_ScrollRect_Map) m_ScrollRect_Map->GetNode().SetActive(value);
}

void LevelMenu::SubMenuActivated() {
    // Otherwise goal pop-ups still waiting out their delay would fade in over the other menu.
    StopSequences(kGoalPopupsShowing);
    m_UIGroupSpawnedUIPopups->SetActiveState(false);
    m_UIGroupSpawnedUIGoalPopups->SetActiveState(false);
    m_UIGroupLevelLauncher->SetActiveState(false);
    m_UIGroupMapMenuButtons->SetActiveState(false);
    if (m_ScrollRect_Map) m_ScrollRect_Map->SetAttachObjectsActive(false);
}

void LevelMenu::SubMenuDeActivated() {
    // The two pop-up layers exclude each other: level pop-ups belong to an open zone, goal pop-ups
    // to the whole map.
    m_UIGroupSpawnedUIPopups->SetActiveState(isScaleWolrd);
    m_UIGroupSpawnedUIGoalPopups->SetActiveState(!isScaleWolrd);
    m_UIGroupLevelLauncher->SetActiveState(true);
    m_UIGroupMapMenuButtons->SetActiveState(true);
    if (m_ScrollRect_Map) m_ScrollRect_Map->SetAttachObjectsActive(true);
}

void LevelMenu::OnSubMenuCleard() {
    UIRoot::Instance->IsShowShopPanel = false;  // however it was closed
    SubMenuDeActivated();
}

void LevelMenu::StartFirstGameFadeIn(std::function<void()> onComplete) {
    Log::Info("StartFirstGameFadeIn");
    StopAllSequences();
    StartSequence(CR_FirstGameFadeIn(std::move(onComplete)));
}

// The callback is taken by value because the sequence outlives the call that started it.
Sequence LevelMenu::CR_FirstGameFadeIn(std::function<void()> onComplete) {
    m_blockGroup->SetBlocksRaycasts(false);
    co_await Until([this] { return bool(m_ScrollRect_Map); });  // the request can come in the middle of the set-up
    OnZoneClosed();
    m_ScrollRect_Map->SetScrollEnable(false);
    // Follows OnZoneClosed, as it also stops the return of the goal pop-ups which that may have
    // begun.
    SubMenuActivated();
    m_TopDisplay->SetActiveState(false);
    Map().SelectZone(Global::ZoneConfig().GetFirstZone()->id, true);
    co_await Seconds(kArrivalSeconds);

    m_TopDisplay->SetActiveState(true);
    SubMenuDeActivated();
    // SubMenuDeActivated shows the launcher along with the rest, so it has to be hidden again
    // afterwards.
    m_UIGroupLevelLauncher->SetActiveState(false);
    m_ScrollRect_Map->SetScrollEnable(true);
    m_blockGroup->SetBlocksRaycasts(true);
    if (onComplete) onComplete();
}

// Leaving for a level

void LevelMenu::HandleEventLoadLevelRequest(const std::string& levelId) {
    // The second condition turns away a repeated request while the first still waits for the map
    // to stop.
    if (UIRoot::IsInLoading() || m_SkippingToEndOfMapUpdate) return Log::Warning("GameScene is loading");
    StartSequence(CR_SkipToEndOfMapUpdateAndLoadLevel(levelId));
}

Sequence LevelMenu::CR_SkipToEndOfMapUpdateAndLoadLevel(std::string levelId) {
    // Besides blocking further requests, this gives any pan or zoom started from now on a duration
    // of zero, which keeps the wait below short.
    m_SkippingToEndOfMapUpdate = true;
    while (ScrollRectMover::IsMoving()) co_await EndOfFrame();
    AnalyticsEvent_LoadLevel(levelId);
    P_GadgetManager::CleanAllGadgets(false);
    P_GameManager::instance->LoadNormalGameLevel(levelId);
    m_SkippingToEndOfMapUpdate = false;
}

}  // namespace torvane
