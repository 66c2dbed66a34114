#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/endless/Spawner.h"
#include "game/world/pickups/CollectItemType.h"

namespace torvane {

struct EndlessBaseConfig;
struct EndlessStage;

/// Fills each sub-level, once for every time it is placed: a few of its hazard spawners at random, and every so many
/// of its pickup spawners.
class EndlessSpawnerManager final : public Component {
public:
    using EndlessSpawnerManagerAction = Event<>;

    static void Describe(Type<EndlessSpawnerManager>& type);

    static inline Ref<EndlessSpawnerManager> Instance;
    static inline EndlessSpawnerManagerAction OnFinishedSpawningRegisteredSpawners;

    /// Builds a stock of each hazard that is allowed, one kind a frame. The config must outlive it.
    Sequence CR_FillPools(const EndlessBaseConfig& config) const;
    void RegisterSpawner(Spawner& spawner);
    void UnRegisterSpawners(const std::string& sceneName) { m_CurrentSpawners.erase(sceneName); }
    CollectItemType GetRecoverableItemType(const EndlessStage& stage) const;
    /// What is placed at a spawner of that type, if anything is set for it.
    Ref<SceneObject> GetTemplate(SpawnerType type) const;
    /// Places a pickup of that value at a pickup spawner, as a climb does when one is due there: larger in the climb
    /// of an event that scatters its keepsakes. What was placed, if anything.
    Ref<SceneObject> PlacePickup(Spawner& spawner, const std::string& sceneName, CollectItemType value) const;

private:
    /// A hazard's switch, and its template.
    struct HazardKind {
        bool EndlessBaseConfig::* isAllowed;
        Ref<SceneObject> EndlessSpawnerManager::* objectTemplate;
    };
    /// In the order of SpawnerType.
    static const std::array<HazardKind, 4> kHazardKinds;

    void OnCreate() override { Instance = this; }
    void OnStart() override;

    void OnSubSceneSpwan(const std::string& sceneName, const EndlessBaseConfig* config, const EndlessStage* stage);
    void LookForEvent();
    Sequence CR_SpawnRegisteredSpawners(std::string sceneName, const EndlessBaseConfig* config,
                                        const EndlessStage* stage);
    /// These give whether an object was placed.
    bool SpawnHazard(Spawner& spawner, const HazardKind& kind, const std::string& sceneName) const;
    bool SpawnPickupIfDue(Spawner& spawner, const EndlessStage& stage, const std::string& sceneName);
    void DrawPickupSpacing();
    static void SendEventFinishedSpawningRegisteredSpawners();

    int m_NumObjectsToSpawnPerFrame = 1;
    Ref<SceneObject> m_Template_Goat;
    Ref<SceneObject> m_Template_Cat;
    Ref<SceneObject> m_Template_Dynamite;
    Ref<SceneObject> m_Template_Waterfall;

    std::map<std::string, std::vector<Ref<Spawner>>> m_CurrentSpawners;  // those waiting, by sub-level
    int m_NumPickupSpawnPointsSkipped = 0;
    std::optional<int> m_NumPickupSpawnPointsToSkipBeforeSpawning;
    int m_PickupRandomMin = 0;
    int m_PickupRandomMax = 0;
    bool m_IsEvent = false;
    std::optional<std::array<float, 3>> m_EventTypeRatios;  // low, medium, high
};

}  // namespace torvane
