/*
 * Links a piece of baked terrain to the running game. On creation it passes its camera clip object
 * to the scene objects below it. On start, in endless mode, it replaces the material of certain
 * terrain with one from the endless mode manager, on every tile of the mesh.
 */
#include "game/meshgen/PolyMesh.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/endless/EndlessModeManager.h"
#include "game/meshgen/MeshGenerationManager.h"
#include "game/presentation/camera/CameraClipObject.h"
#include "game/world/base/SceneObject.h"

namespace torvane {

REGISTER_COMPONENT(PolyMesh);

void PolyMesh::Describe(Type<PolyMesh>& type) {
    type.Extends<PolyMeshFields>();
    type.Order(kEngineOrder);  // ahead of the scene objects that it links
    type.Field("m_MeshCollider", &PolyMesh::m_MeshCollider);
    type.Field("m_PolyCollider2D", &PolyMesh::m_PolyCollider2D);
    type.Field("m_CameraClipObject", &PolyMesh::m_CameraClipObject);
}

void PolyMesh::OnCreate() {
    // The bake does not know the game's classes, so it cannot tell which components are scene objects.
    if (!m_CameraClipObject) return;
    // Inactive objects are included, so those switched on later are linked as well.
    for (const Ref<SceneObject>& object : GetNode().GetComponentsInChildren<SceneObject>(Search::IncludeInactive))
        object->SetVisibleParts(GetNode(), m_CameraClipObject);
}

void PolyMesh::OnStart() {
    const Ref<LevelManager> level = LevelManager::instance;
    // The level manager can be absent, so it is tested before its mode is read.
    if (P_GameManager::AreWeInGameLevel() && level && level->m_GameMode == GameMode::Endless) TakeEndlessMaterial();
}

void PolyMesh::TakeEndlessMaterial() {
    const Ref<EndlessModeManager> endless = EndlessModeManager::instance;
    if (!endless) {
        Log::Warning(
            "In endless mode, but cannot colorize backwall mesh because the endless mode manager doesn't exist");
        return;
    }
    if (!m_DynamicColor) return;

    std::shared_ptr<const Material> material;
    // The config name decides which of the two materials applies. Terrain with any other name
    // keeps the material it has, even when m_DynamicColor is set.
    if (m_MeshConfigName == "Dynamic_LayerBack_RockBackWall") {
        material = endless->GetRockBackWallMaterial();
    } else if (m_MeshConfigName == "Dynamic_LayerFront_RockBlockages") {
        material = endless->GetRockBlockagesMaterial();
    } else {
        return;
    }
    // All tiles get the same material, or the joins between them would show.
    for (const Ref<MeshRenderer>& tile : MeshGenerationManager::GetGeneratedMeshTilesFromPolyMesh(*this))
        tile->SetMaterial(material);
}

}  // namespace torvane
