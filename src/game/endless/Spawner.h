#pragma once

#include "game/world/base/SceneObject.h"

namespace torvane {

enum class SpawnerType { Goat, Cat, Dynamite, Waterfall, Pickup };
ENUM_NAMES(SpawnerType, Goat, Cat, Dynamite, Waterfall, Pickup)

/// A place in a sub-level where a hazard or a pickup may appear. It takes that away again when it is switched off.
class Spawner final : public SceneObject {
public:
    static void Describe(Type<Spawner>& type);

    SpawnerType GetSpawnerType() const { return m_SpawnerType; }
    bool ForceSpawnOverrideActive() const { return m_IgnoreSettingsAndForceSpawn; }
    Ref<SceneObject> SpawnedObject() const { return m_SpawnedSceneObject; }

    /// Puts a copy of the template here, with this node's pose and scale.
    Ref<SceneObject> Initialise(Ref<SceneObject> objectTemplate, const std::string& sceneName, bool usePool);

private:
    void OnStart() override;
    void OnDisable() override;
    void ResetFromSubsceneLoad() override;
    void TakeObjectAway();

    Ref<SceneObject> m_SpawnedSceneObject;
    Ref<SceneObject> m_SpawnedSceneObjectTemplate;  // only if it came from a pool
    SpawnerType m_SpawnerType = SpawnerType::Goat;
    bool m_IgnoreSettingsAndForceSpawn = false;  // even once the sub-level has all its hazards
};

}  // namespace torvane
