#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "game/progression/zones/ZoneStatus.h"

namespace torvane {

class HelicopterDisplay;
class LevelMarker;
class MapZone;
class ParticleSystem;
struct Material;

/// The map of peaks in the menu's scene. It knows which zone and level are selected, announces every change, and flies
/// the helicopter to match.
///
/// Ids are taken by value, because callers often pass the very fields that a selection changes.
class MapZoneManager final : public Component {
public:
    static void Describe(Type<MapZoneManager>& type);
    static Ref<MapZoneManager> instance() { return _instance; }

    /// A locked zone is announced, but does not become the selected one. With fadeIn the helicopter comes from afar.
    void SelectZone(std::string zoneId, bool fadeIn);
    /// Selects the zone if need be, opens it, and a frame later selects that level or else the likeliest.
    void OpenZone(std::string zoneId, std::string levelId = {});
    /// Opens the level's zone first if need be. Whether it can be played is for the listeners to decide.
    void SelectLevel(std::string levelId);
    bool IsZoneOpened() const { return m_isZoneOpened; }

    Ref<MapZone> GetMapZone(std::string_view zoneId) const;
    Ref<LevelMarker> GetLevelMarker(std::string_view levelId) const;
    void OverrideAllZoneVisuals(ZoneStatus status);

    void MoveHelicopter(Ref<Node> target, bool fastMove);
    void ChangeHelicopterSkin();

    /// In the order of the zone table.
    std::vector<Ref<MapZone>> m_MapZones;
    std::shared_ptr<const Material> m_MaterialPeakAvailable;
    std::shared_ptr<const Material> m_MaterialPeakLocked;
    std::shared_ptr<const Material> m_MaterialPeakUnavailable;
    Ref<ParticleSystem> m_TemplateParticleSystemUnlockCelebration;
    std::string m_currentSelectedZone;
    std::string m_currentSelectedLevel;

private:
    static constexpr float kCruiseSpeed = 200;  // map units a second

    void OnCreate() override;
    void OnStart() override;
    void BindPeaks();
    void LayOutPeaks();
    void OnZoneOpened() { ShowOverviewObjects(false); }
    void OnZoneClosed();
    void ShowOverviewObjects(bool show);
    void SendHelicopterTo(const std::string& zoneId, bool fastMove, bool fadeIn);
    void FlyTo(Ref<Node> target);

    static inline Ref<MapZoneManager> _instance;

    Ref<Node> m_HelicopterDefaultPosition;
    Ref<Node> m_HelicopterPosition;  // the carrier that flies
    Ref<HelicopterDisplay> m_TemplateHelicopter;
    Ref<HelicopterDisplay> m_Helicopter;
    std::vector<Ref<Node>> m_TransZoneDisplay;
    float m_speed = kCruiseSpeed;

    bool m_isZoneOpened = false;
    std::string m_HelicopterZoneId;
    Tween m_currentSeq;
    Ref<Node> m_targetTrans;
};

}  // namespace torvane
