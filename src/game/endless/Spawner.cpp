/*
 * Fills this node's place with one object at a time, made as its sibling, and takes it back when
 * the spawner is disabled or filled again. Initialise clears out the previous object, then gets
 * the new one from a pool or by instantiating it. The template is remembered for pooled objects
 * alone, and TakeObjectAway later uses it to choose between repooling and destroying. After a
 * sub-scene load, a spawner that holds nothing registers itself to be filled.
 */
#include "game/endless/Spawner.h"

#include "game/core/util/PoolManager.h"
#include "game/endless/EndlessModeManager.h"
#include "game/endless/EndlessSpawnerManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/world/base/DynamicObject.h"

namespace torvane {

REGISTER_COMPONENT(Spawner);

void Spawner::Describe(Type<Spawner>& type) {
    type.Extends<SceneObject>();
    type.Field("m_SpawnerType", &Spawner::m_SpawnerType);
    type.Field("m_IgnoreSettingsAndForceSpawn", &Spawner::m_IgnoreSettingsAndForceSpawn);
    type.State("m_SpawnedSceneObject", &Spawner::m_SpawnedSceneObject);
}

void Spawner::OnStart() {
    SceneObject::OnStart();
    if (!EndlessModeManager::instance)
        Log::Warning("Trying to use spawner when there's no endless mode mananger present");
}

void Spawner::ResetFromSubsceneLoad() {
    SceneObject::ResetFromSubsceneLoad();
    if (!m_SpawnedSceneObject && EndlessSpawnerManager::Instance)
        EndlessSpawnerManager::Instance->RegisterSpawner(*this);
}

void Spawner::OnDisable() {
    // Not at once: the object is a sibling, and is in the middle of being deactivated too.
    UIRoot::CallAtNextFrame(WhileAlive(this, [this] {
        // The override goes with the object, so it has to be set again after a disable.
        TakeObjectAway();
        m_IgnoreSettingsAndForceSpawn = false;
    }));
}

void Spawner::TakeObjectAway() {
    if (m_SpawnedSceneObjectTemplate) {
        PoolManager::RepoolObject(m_SpawnedSceneObjectTemplate, m_SpawnedSceneObject);
    } else if (m_SpawnedSceneObject) {
        Destroy(m_SpawnedSceneObject->GetNode());
    }
    // Both are cleared together, so a second call finds nothing to do.
    m_SpawnedSceneObject = m_SpawnedSceneObjectTemplate = nullptr;
}

Ref<SceneObject> Spawner::Initialise(Ref<SceneObject> objectTemplate, const std::string& sceneName, bool usePool) {
    TakeObjectAway();
    const Node& here = GetNode();
    if (usePool) m_SpawnedSceneObjectTemplate = objectTemplate;
    m_SpawnedSceneObject = usePool ? PoolManager::GetPoolObject(objectTemplate, here.Parent())
                                   : Instantiate(objectTemplate, here.Parent());
    if (!m_SpawnedSceneObject) return nullptr;

    Node& object = m_SpawnedSceneObject->GetNode();
    object.SetPosition(here.Position());
    object.SetRotation(here.Rotation());
    // Comes after the pose is set, so that the backup holds the spawn pose and not the one from
    // the pool or template.
    if (const Ref<DynamicObject> movable = m_SpawnedSceneObject.As<DynamicObject>())
        movable->BackupCurrentPositionAndRotation(true);
    object.SetName(here.Name() + " " + sceneName);
    object.SetLocalScale(here.LocalScale());
    // Runs last, when pose, name and scale are final.
    for (const Ref<ISpawnable>& part : object.GetComponents<ISpawnable>()) part->ISpawnable_Activate();
    return m_SpawnedSceneObject;
}

}  // namespace torvane
