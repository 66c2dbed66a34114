#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "game/presentation/EnviroType.h"
#include "game/progression/zones/ZoneStatus.h"

namespace torvane {

class LevelMarker;
class MeshRenderer;
class ParticleSystem;
class ZoneData;

/// One peak of the map. It shows its zone's status, carries the markers of its levels, and selects the zone when
/// tapped.
class MapZone final : public Component, public IPickListener {
public:
    static void Describe(Type<MapZone>& type);

    /// Gives each of the zone's levels its marker, and does away with the markers that are left over.
    void InitialiseMapZone(std::string name);
    const std::string& ZoneID() const { return m_zoneId; }
    Ref<ZoneData> GetData();
    Ref<LevelMarker> FindMarker(std::string_view levelId) const;
    /// The same for a level that ought to be here: a miss is logged.
    Ref<LevelMarker> GetLevelMarkerById(std::string_view levelId) const;

    void SetZoneVisuals(ZoneStatus status);
    void UpdateZoneVisualsBasedOnZoneStatus();
    /// The camp and its trimmings, which only an unlocked zone has.
    void ShowAttach(bool show);
    void ShowLevelMarker(bool show);
    void RedrawLines();
    void MakeAccessible();

    void Shake(float delay, float duration);
    void StopShake();

    void OnPickDown() override;
    void OnPickUp() override;

    std::string m_ZoneName;  // a term
    std::vector<Ref<LevelMarker>> m_LevelMarkers;
    EnviroType m_EnviroType = EnviroType::First;
    Ref<Node> m_HelicopterPoint;

private:
    void OnCreate() override;
    void OnStart() override;
    void FollowMenuEvents();
    Ref<LevelMarker> FreeMarkerAt(int index) const;
    bool IsUnlocked();
    bool AcceptsTap();
    Sequence CR_Shake(float delay, float duration);

    std::string m_zoneId;
    Ref<Node> m_MountainObjects;
    Ref<Node> m_MoutainAttach;
    Ref<Node> m_ObjectsToEnableWhenActive;

    Ref<ZoneData> m_Data;
    Ref<MeshRenderer> m_RendererUsedForPeakMesh;
    Ref<ParticleSystem> m_ParticleSystemUnlockCelebration;
    bool m_ZoneSelectionActive = false;
    Vec2 m_MouseDownPos{0};
    float m_lastClickTime = 0;
    Vec3 m_OriginalPos{0};
    SequenceHandle m_CRShake;
};

}  // namespace torvane
