/*
 * Tracks which zone and level of the map are selected and flies the helicopter to match. OnCreate
 * ties the peaks to the zone table, then OnStart lays them out and listens for zones being opened
 * and closed. SelectZone repaints the peaks and sends the helicopter, OpenZone announces the
 * opening, and SelectLevel announces the level. The last two call each other over the following
 * frames until the zone is both selected and open; m_currentSelectedZone and m_isZoneOpened tell
 * which stage is due.
 */
#include "game/progression/map/MapZoneManager.h"

#include "engine/anim/Tweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/scene/Templates.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/save/GameData.h"
#include "game/menus/map/LevelMarker.h"
#include "game/progression/helicopters/HelicopterDisplay.h"
#include "game/progression/map/MapZone.h"
#include "game/progression/zones/ZoneConfig.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {
namespace {

// The peaks stand in a staircase, and the whole map is lowered to make room for each.
constexpr float kPeakStep = 300;
constexpr Vec2 kEmptyMapPosition{-260, 600};
constexpr float kDropPerPeak = 200;

constexpr float kArrivalSpeed = 300;  // map units a second
constexpr float kCruiseHeight = 250;
constexpr float kTurnSeconds = 1;
constexpr float kRiseSeconds = 1;
constexpr float kDescentSeconds = 2;

/// Empty for a zone without levels.
std::string LikeliestLevelOf(const std::string& zoneId) {
    if (const Ref<LevelData> level = Global::GameData()->GetLastSelectableLevelData(zoneId)) return level->m_LevelId;
    const LevelConfigItem* first = Global::LevelConfig().GetFirstLevel(zoneId);
    return first ? first->id : "";
}

}  // namespace

REGISTER_COMPONENT(MapZoneManager);

void MapZoneManager::Describe(Type<MapZoneManager>& type) {
    type.Required("m_MapZones", &MapZoneManager::m_MapZones);
    type.Required("m_MaterialPeakAvailable", &MapZoneManager::m_MaterialPeakAvailable);
    type.Required("m_MaterialPeakLocked", &MapZoneManager::m_MaterialPeakLocked);
    type.Required("m_MaterialPeakUnavailable", &MapZoneManager::m_MaterialPeakUnavailable);
    type.Required("m_TemplateParticleSystemUnlockCelebration",
                  &MapZoneManager::m_TemplateParticleSystemUnlockCelebration);
    type.Required("m_HelicopterDefaultPosition", &MapZoneManager::m_HelicopterDefaultPosition);
    type.Required("m_HelicopterPosition", &MapZoneManager::m_HelicopterPosition);
    type.Field("m_TemplateHelicopter", &MapZoneManager::m_TemplateHelicopter);
    type.Field("m_Helicopter", &MapZoneManager::m_Helicopter);
    type.Required("m_TransZoneDisplay", &MapZoneManager::m_TransZoneDisplay);
    type.Field("m_speed", &MapZoneManager::m_speed);
    type.State("m_currentSelectedZone", &MapZoneManager::m_currentSelectedZone);
    type.State("m_currentSelectedLevel", &MapZoneManager::m_currentSelectedLevel);
    type.State("m_isZoneOpened", &MapZoneManager::m_isZoneOpened);
    type.State("m_HelicopterZoneId", &MapZoneManager::m_HelicopterZoneId);
    type.State("m_targetTrans", &MapZoneManager::m_targetTrans);
    type.Operation("SelectLevel", &MapZoneManager::SelectLevel);
}

void MapZoneManager::OnCreate() {
    // The first map to be created stays the instance; a later one removes its node before binding
    // any peaks.
    if (_instance) return Destroy(GetNode());
    _instance = this;
    BindPeaks();
}

void MapZoneManager::BindPeaks() {
    const std::vector<ZoneConfigItem>& rows = Global::ZoneConfig().zones;
    // Surplus peaks are cut from the end first, so that rows[i] is in range below: five peaks and
    // three rows leave the first three. With fewer peaks than rows, the last rows go without a
    // peak.
    for (; m_MapZones.size() > rows.size(); m_MapZones.pop_back()) DestroyNow(m_MapZones.back()->GetNode());
    for (size_t i = 0; i < m_MapZones.size(); ++i) m_MapZones[i]->InitialiseMapZone(rows[i].name);
}

void MapZoneManager::OnStart() {
    if (!m_Helicopter) m_Helicopter = Instantiate(m_TemplateHelicopter, m_HelicopterPosition);
    LayOutPeaks();
    GlobalEvents::OnZoneOpened.Subscribe(this, &MapZoneManager::OnZoneOpened);
    GlobalEvents::OnZoneClosed.Subscribe(this, &MapZoneManager::OnZoneClosed);
}

void MapZoneManager::LayOutPeaks() {
    int placed = 0;
    for (const Ref<Node>& display : m_TransZoneDisplay) {
        if (!display) continue;
        // Whole-number division makes the steps alternate between x and z: the first four peaks
        // stand at (0, 0), (300, 0), (300, 300) and (600, 300). Empty entries use up no step.
        display->SetLocalPosition(Vec3((placed + 1) / 2, 0, placed / 2) * kPeakStep);
        ++placed;
    }
    // Three peaks lower the map by 600, from y 600 to 0.
    const Vec2 drop{0, kDropPerPeak * static_cast<float>(placed)};
    GetNode().SetLocalPosition(WithZ(kEmptyMapPosition - drop, GetNode().LocalPosition().z));
}

void MapZoneManager::SelectZone(std::string zoneId, bool fadeIn) {
    const Ref<ZoneData> zone = Global::GameData()->GetZoneData(zoneId);
    if (!zone || zone->m_Status == ZoneStatus::Inaccessible) return Log::Warning("Error select zone {}", zoneId);

    // Read before the selection changes. On a first selection without fadeIn the helicopter is put
    // in place at once instead of flying there.
    const bool isFirstSelection = m_currentSelectedZone.empty();
    if (zone->IsUnlock()) m_currentSelectedZone = zoneId;
    for (const Ref<MapZone>& peak : m_MapZones) peak->UpdateZoneVisualsBasedOnZoneStatus();
    SendHelicopterTo(zone->IsUnlock() ? zoneId : zone->Config()->requireZoneId, isFirstSelection, fadeIn);
    m_isZoneOpened = false;
    GlobalEvents::OnZoneSelected.Raise(zoneId);
}

void MapZoneManager::OpenZone(std::string zoneId, std::string levelId) {
    if (zoneId != m_currentSelectedZone) {
        SelectZone(zoneId, false);
        // SelectZone leaves the selection alone if the zone is unknown, inaccessible or locked.
        // Without this test such a zone would be tried again frame after frame.
        if (zoneId == m_currentSelectedZone)
            UIRoot::CallAtNextFrame(WhileAlive(this, [=, this] { OpenZone(zoneId, levelId); }));
        return;
    }
    GlobalEvents::OnZoneOpened.Raise(zoneId);
    // Has to be set before the delayed SelectLevel runs, which would otherwise open the zone
    // again. On a first opening, listeners to the event above still see IsZoneOpened as false.
    m_isZoneOpened = true;
    UIRoot::CallAtNextFrame(
        WhileAlive(this, [=, this] { SelectLevel(levelId.empty() ? LikeliestLevelOf(zoneId) : levelId); }));
}

void MapZoneManager::SelectLevel(std::string levelId) {
    const Ref<LevelData> level = Global::GameData()->GetLevelData(levelId);
    if (!level) return;
    // For a level of another zone, this selects the zone now, opens it a frame later, and comes
    // back here a frame after that with the same level.
    if (level->m_ZoneId != m_currentSelectedZone || !m_isZoneOpened) return OpenZone(level->m_ZoneId, levelId);
    m_currentSelectedLevel = levelId;
    GlobalEvents::OnLevelSelect.Raise(levelId);
}

void MapZoneManager::OnZoneClosed() {
    m_isZoneOpened = false;
    ShowOverviewObjects(true);
}

void MapZoneManager::ShowOverviewObjects(bool show) {
    m_Helicopter->GetNode().SetActive(show);
    for (const Ref<MapZone>& peak : m_MapZones) peak->ShowAttach(show);
}

Ref<MapZone> MapZoneManager::GetMapZone(std::string_view zoneId) const {
    const auto found = std::ranges::find(m_MapZones, zoneId, &MapZone::ZoneID);
    return found == m_MapZones.end() ? nullptr : *found;
}

Ref<LevelMarker> MapZoneManager::GetLevelMarker(std::string_view levelId) const {
    for (const Ref<MapZone>& peak : m_MapZones) {
        if (const Ref<LevelMarker> marker = peak->FindMarker(levelId)) return marker;
    }
    return {};
}

void MapZoneManager::OverrideAllZoneVisuals(ZoneStatus status) {
    for (const Ref<MapZone>& peak : m_MapZones) peak->SetZoneVisuals(status);
}

void MapZoneManager::ChangeHelicopterSkin() {
    if (m_Helicopter) m_Helicopter->ChangeSkin();
}

void MapZoneManager::SendHelicopterTo(const std::string& zoneId, bool fastMove, bool fadeIn) {
    // Stores the new zone while comparing the old one, so choosing the same zone again does not
    // restart the flight unless fadeIn asks for it.
    const bool mustMove = std::exchange(m_HelicopterZoneId, zoneId) != zoneId || fadeIn;
    if (fadeIn) {
        MoveHelicopter(m_HelicopterDefaultPosition, true);
        // FlyTo reads the speed while it builds the flight, so the cruising speed can be put back
        // straight after the call. An arrival covers 600 units in 2 seconds, an ordinary flight in
        // 3.
        m_speed = kArrivalSpeed;
    }
    if (const Ref<MapZone> peak = GetMapZone(zoneId); peak && mustMove)
        MoveHelicopter(peak->m_HelicopterPoint, fastMove && !fadeIn);
    m_speed = kCruiseSpeed;
    m_Helicopter->GetNode().SetActive(true);
}

void MapZoneManager::MoveHelicopter(Ref<Node> target, bool fastMove) {
    // The turns run outside the sequence, so killing the sequence alone would leave an old turn to
    // twist the helicopter after its new placement.
    m_currentSeq.Kill();
    Tweens::Kill(m_HelicopterPosition);  // its turns
    m_targetTrans = fastMove ? nullptr : target;
    if (!fastMove) return FlyTo(target);
    m_HelicopterPosition->SetPosition(target->Position());
    m_HelicopterPosition->SetRotation(target->Rotation());
}

void MapZoneManager::FlyTo(Ref<Node> target) {
    const Ref<Node> carrier = m_HelicopterPosition;
    const Vec3 end = carrier->Parent()->PointToLocal(target->Position());
    const Vec3 way = end - carrier->LocalPosition();
    // Measured against the tilted ground rather than the world, so that the last turn is about the mast alone.
    const Vec3 parkedAngles = ToEuler(Inverse(carrier->Parent()->Rotation()) * target->Rotation());

    // Yaw comes from the horizontal direction alone: a way along +x gives 0 degrees, one along +z
    // gives -90. This turn runs during the rise.
    Tweens::RotateLocal(carrier, {0, -ToDegrees(std::atan2(way.z, way.x)), 0}, kTurnSeconds);
    // Rises, crosses at a fixed height, then turns to the parked angles while sinking. At 200
    // units a second, a way of 400 takes 1 + 2 + 2 = 5 seconds.
    m_currentSeq = TweenSequence(this)
                       .Append(Tweens::MoveLocalY(carrier, kCruiseHeight, kRiseSeconds))
                       .Append(Tweens::MoveLocal(carrier, {end.x, kCruiseHeight, end.z}, Length(way) / m_speed))
                       .AppendCall([=] { Tweens::RotateLocal(carrier, parkedAngles, kTurnSeconds); })
                       .Append(Tweens::MoveLocal(carrier, end, kDescentSeconds))
                       .OnComplete(this, [this] { m_targetTrans = nullptr; });
}

}  // namespace torvane
