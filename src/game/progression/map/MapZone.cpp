/*
 * Runs one peak of the map: it hands levels to its markers, shows the zone's status and turns a
 * tap into a zone selection. InitialiseMapZone has to run before markers can be found by level id.
 * The status lives in the ZoneData that GetData fetches and keeps, and the visuals, the unlock
 * check and the tap check all read it there. Menu events switch m_ZoneSelectionActive, which
 * AcceptsTap tests first, and a shake moves the node around the position that OnStart recorded.
 */
#include "game/progression/map/MapZone.h"

#include "engine/base/Clock.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/controls/Button.h"
#include "game/core/Constants.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/save/GameData.h"
#include "game/menus/map/LevelMarker.h"
#include "game/menus/map/ScrollRectMover.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"
#include "game/ui/notices/UIInfoPopup.h"

namespace torvane {
namespace {

// A pointer that travels further than this between press and release is dragging the map, not
// tapping a peak.
constexpr float kTapSlopPixels = 10;
constexpr float kShakeReach = 5;
constexpr float kShakesPerSecond = 10;
/// From the middle of the screen, as a share of it.
constexpr float kCentralBand = 0.1f;

void ShowIfSet(const Ref<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

// Looks through the hits under the pointer until it finds a Button, the only thing that blocks the
// tap. Anything else, apart from the scroll viewport, is merely logged.
bool IsPointerOverButton() {
    for (const Ref<Node>& hit : Pointers::Raycast(Input::PointerPosition())) {
        if (hit->GetComponent<Button>()) {
            Log::Info("===========================Pointer over important ui element, ignoring click on map zone");
            return true;
        }
        if (hit->Name() != Constants::m_ScrollRectViewport)
            Log::Info("Found an object in the ui raycast which is an important ui element");
    }
    return false;
}

bool IsInMiddleOfScreen(const Node& node) {
    // Viewport coordinates run from 0 to 1, so taking away 0.5 measures from the centre. A peak at
    // (0.55, 0.42) is off by 0.05 and 0.08 and passes; one at (0.62, 0.5) is off by 0.12 and
    // fails.
    const Vec2 offset = glm::abs(XY(Camera::Main()->WorldToViewport(node.Position())) - 0.5f);
    return std::max(offset.x, offset.y) < kCentralBand;
}

}  // namespace

REGISTER_COMPONENT(MapZone);

void MapZone::Describe(Type<MapZone>& type) {
    type.Required("m_zoneId", &MapZone::m_zoneId).Names("zone");
    type.Required("m_EnviroType", &MapZone::m_EnviroType);
    type.Required("m_LevelMarkers", &MapZone::m_LevelMarkers);
    type.Required("m_HelicopterPoint", &MapZone::m_HelicopterPoint);
    type.Field("m_MountainObjects", &MapZone::m_MountainObjects);
    type.Field("m_MoutainAttach", &MapZone::m_MoutainAttach);
    type.Field("m_ObjectsToEnableWhenActive", &MapZone::m_ObjectsToEnableWhenActive);
    type.State("m_ZoneSelectionActive", &MapZone::m_ZoneSelectionActive);
}

void MapZone::OnCreate() {
    m_RendererUsedForPeakMesh = GetComponent<MeshRenderer>();
}

void MapZone::OnStart() {
    FollowMenuEvents();
    // Recorded before this zone can be shaken, because both the shake and StopShake return the
    // node here.
    m_OriginalPos = GetNode().LocalPosition();
    m_ParticleSystemUnlockCelebration =
        Instantiate(MapZoneManager::instance()->m_TemplateParticleSystemUnlockCelebration, Ref<Node>(GetNode()));
    ShowAttach(true);
}

void MapZone::FollowMenuEvents() {
    const auto acceptTaps = [this] { m_ZoneSelectionActive = true; };
    GlobalEvents::OnMainMenuReady.Subscribe(this, acceptTaps);
    GlobalEvents::OnSubMenuCleard.Subscribe(this, acceptTaps);
    UIInfoPopup::OnPopupClosed.Subscribe(this, acceptTaps);
    GlobalEvents::OnLoadLevelRequest.Subscribe(this, [this] { m_ZoneSelectionActive = false; });
    // A null screen means that no submenu is showing, so it turns taps on again.
    GlobalEvents::OnSubMenuShown.Subscribe(this,
                                           [this](Ref<UIGroupSubMenu> screen) { m_ZoneSelectionActive = !screen; });
    GlobalEvents::OnLevelUnlocked.Subscribe(this, [this](const std::string& levelId) {
        // The event carries just a level id, so each zone checks whether the level is one of its
        // own before redrawing.
        if (FindMarker(levelId)) RedrawLines();
    });
}

// Works in three passes whose order matters: levels are given to markers, markers left without a
// level are removed, and the rest are linked to the marker of the level they require. Linking
// waits until the end because the required level may be assigned after the one that needs it.
void MapZone::InitialiseMapZone(std::string name) {
    m_ZoneName = std::move(name);
    const LevelConfig& table = Global::LevelConfig();
    for (const LevelConfigItem* level : table.GetLevelsByZoneId(m_zoneId)) {
        if (level->isEvent) continue;  // an event's climb is reached from its screen, not from a peak
        if (const Ref<LevelMarker> marker = FreeMarkerAt(level->index)) {
            marker->InitialiseMarker(level->id, level->name);
        } else {
            Log::Error("<color=red>-- Index error in LevelConfigItem : {}</color>", level->id);
        }
    }
    for (const Ref<LevelMarker>& marker : m_LevelMarkers) {
        if (marker->LevelID().empty()) DestroyNow(marker->GetNode());
    }
    // DestroyNow makes the Refs to destroyed markers compare equal to null, which is how they are
    // found here. Were they left in, the loop below would dereference them.
    std::erase(m_LevelMarkers, nullptr);
    for (const Ref<LevelMarker>& marker : m_LevelMarkers)
        marker->SetPreLevelMarker(GetLevelMarkerById(table.GetLevelById(marker->LevelID())->requireLevelId));
}

Ref<LevelMarker> MapZone::FreeMarkerAt(int index) const {
    const int count = static_cast<int>(m_LevelMarkers.size());
    // Indices count from 1, and 0 stands for the last place. With five markers, index 1 gives
    // place 0, index 5 or 0 gives place 4, and 6 or -1 falls outside and yields null. A place that
    // already has a level yields null too.
    const int place = (index == 0 ? count : index) - 1;
    const bool isFree = place >= 0 && place < count && m_LevelMarkers[place]->LevelID().empty();
    return isFree ? m_LevelMarkers[place] : nullptr;
}

Ref<LevelMarker> MapZone::FindMarker(std::string_view levelId) const {
    const auto found = std::ranges::find(m_LevelMarkers, levelId, &LevelMarker::LevelID);
    return found == m_LevelMarkers.end() ? nullptr : *found;
}

Ref<LevelMarker> MapZone::GetLevelMarkerById(std::string_view levelId) const {
    // An empty id or kNoId means that no level is required, so it gives null without the warning
    // that an id not found in this zone causes.
    if (levelId.empty() || levelId == kNoId) return {};
    const Ref<LevelMarker> marker = FindMarker(levelId);
    if (!marker) Log::Warning("Could not find a level id: {} from levelMakers in zone {}", levelId, GetNode().Name());
    return marker;
}

Ref<ZoneData> MapZone::GetData() {
    // Kept after the first success. A failed lookup is logged and tried again on the next call.
    if (!m_Data) m_Data = Global::GameData()->GetZoneData(m_zoneId);
    if (!m_Data) Log::Error("Could not find ZoneData for {}, id {}", m_ZoneName, m_zoneId);
    return m_Data;
}

bool MapZone::IsUnlocked() {
    const Ref<ZoneData> zone = GetData();
    return zone && zone->IsUnlock();
}

void MapZone::SetZoneVisuals(ZoneStatus status) {
    const MapZoneManager& map = *MapZoneManager::instance();
    // Relies on the order of the enum: Playable and everything above it counts as unlocked. Below
    // that, Locked has its own material and any other status gets the unavailable one.
    const bool unlocked = status >= ZoneStatus::Playable;
    const auto& closedSurface = status == ZoneStatus::Locked ? map.m_MaterialPeakLocked : map.m_MaterialPeakUnavailable;
    m_RendererUsedForPeakMesh->SetMaterial(unlocked ? map.m_MaterialPeakAvailable : closedSurface);
    ShowIfSet(m_MountainObjects, unlocked);
    ShowIfSet(m_ObjectsToEnableWhenActive, unlocked);
}

void MapZone::UpdateZoneVisualsBasedOnZoneStatus() {
    if (const Ref<ZoneData> zone = GetData()) SetZoneVisuals(zone->m_Status);
}

// Passing true shows the nodes only if the zone is unlocked; passing false hides them in any case.
void MapZone::ShowAttach(bool show) {
    for (const Ref<Node>& node : {m_MoutainAttach, m_MountainObjects, m_ObjectsToEnableWhenActive})
        ShowIfSet(node, show && IsUnlocked());
}

void MapZone::ShowLevelMarker(bool show) {
    for (const Ref<LevelMarker>& marker : m_LevelMarkers) marker->GetNode().SetActive(show);
}

void MapZone::RedrawLines() {
    for (const Ref<LevelMarker>& marker : m_LevelMarkers) {
        const Ref<LevelData> level = marker->Record();
        if (!level) continue;
        // A hidden level gets no line, but its marker is still given its state below.
        if (level->m_Status != LevelStatus::Hidden) marker->DrawLine(level->IsOpen() || level->Unlockable());
        marker->SetInitialVisibleState(level->m_Status);
    }
}

void MapZone::MakeAccessible() {
    // The reference reaches into the zone's record, so the assignment changes the record itself.
    // Only Inaccessible moves on, to Locked; the other statuses stay as they are and are logged.
    switch (ZoneStatus& status = GetData()->m_Status) {
        case ZoneStatus::Inaccessible: status = ZoneStatus::Locked; break;
        case ZoneStatus::Locked: Log::Warning("Can't make zone accessible as it already is"); break;
        case ZoneStatus::Playable: Log::Warning("Trying to make zone accessable but it's already playable"); break;
        case ZoneStatus::Completed: Log::Warning("Trying to make zone accessable but it's already completed"); break;
        default: Log::Error("Unhandled ZoneStatus: {}", EnumName(status));
    }
    UpdateZoneVisualsBasedOnZoneStatus();
}

void MapZone::OnPickDown() {
    m_MouseDownPos = Input::PointerPosition();
}

void MapZone::OnPickUp() {
    if (!AcceptsTap()) return;
    // Must come after AcceptsTap, which measures the time since the previous tap; set any earlier,
    // every tap would look like a quick second one.
    m_lastClickTime = Clock::RealTime();
    if (IsPointerOverButton()) return;
    // Puts the peak back in its place before the zone is selected.
    StopShake();
    MapZoneManager::instance()->SelectZone(m_zoneId, false);
}

bool MapZone::AcceptsTap() {
    // A movement of exactly 10 pixels still counts as a tap.
    if (!m_ZoneSelectionActive || Distance(Input::PointerPosition(), m_MouseDownPos) > kTapSlopPixels) return false;
    if (UIRoot::CurrentSceneMenu()->HasAnyMenu() || GetData()->m_Status == ZoneStatus::Inaccessible) return false;
    const bool isQuick = Clock::RealTime() - m_lastClickTime < Constants::m_DoubleClickTime;
    // While ScrollRectMover is not available, a tap passes only if it follows the last recorded
    // one within m_DoubleClickTime and the ForceGuideEnd feature is unlocked.
    return ScrollRectMover::IsAvailable() ||
           (isQuick && TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::ForceGuideEnd));
}

void MapZone::Shake(float delay, float duration) {
    // Two shakes at once would both write the node's position each frame.
    m_CRShake.Stop();
    m_CRShake = StartSequence(CR_Shake(delay, duration));
}

void MapZone::StopShake() {
    m_CRShake.Stop();
    // A stopped sequence never reaches its own last line, so the position is restored here.
    GetNode().SetLocalPosition(m_OriginalPos);
}

Sequence MapZone::CR_Shake(float delay, float duration) {
    co_await Seconds(delay);
    // The map may still be gliding here, so give the peak as long again to come into view.
    float timer = 0;
    for (; timer < delay && !IsInMiddleOfScreen(GetNode()); timer += Clock::DeltaTime()) co_await NextFrame();
    // The timer carries on from the wait above, so the end is fixed and an early start shakes
    // longer. With a delay of 1 and a duration of 2, a peak that is central after 0.4 s shakes for
    // about 2.6 s, and one that never gets there shakes for about 2 s.
    for (; timer < delay + duration; timer += Clock::DeltaTime()) {
        // Swings up to 5 units to either side, once every 0.1 s. Each offset is added to the
        // recorded position, not the current one, so the peak cannot drift.
        GetNode().SetLocalPosition(m_OriginalPos + kRight * kShakeReach * std::sin(timer * kShakesPerSecond * 2 * kPi));
        co_await NextFrame();
    }
    // The loop can end in mid-swing, so the exact position is set once more.
    GetNode().SetLocalPosition(m_OriginalPos);
}

}  // namespace torvane
