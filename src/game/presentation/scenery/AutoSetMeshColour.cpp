/*
 * Gives a back wall's mesh the vertex colours that suit the level's environment. At its own start,
 * if there is a level, and at every level start after that, it turns the ambience manager's
 * environment into a setting name, gets the mesh config of that name and has the colours written
 * into the mesh.
 */
#include "game/presentation/scenery/AutoSetMeshColour.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/meshgen/MeshGenerationManager.h"
#include "game/meshgen/common/MeshColourizer.h"
#include "game/presentation/audio/P_AmbienceManager.h"

namespace torvane {
namespace {

// MeshGenerationManager finds the config by this text, so each name has to match one there
// exactly.
std::string_view WallSettingOf(EnviroType environment) {
    switch (environment) {
        case EnviroType::Warm: return "Warm_LayerBack_RockBackWall";
        case EnviroType::Cool: return "LayerBack_RockBackWall";
        case EnviroType::Sand: return "Sand_LayerBack_RockBackWall";
        case EnviroType::Lava: return "Volcano_LayerBack_RockBackWall";
        case EnviroType::First: return "First_LayerBack_RockBackWall";
        case EnviroType::CNY: return "CNY_LayerBack_RockBackWall";
        case EnviroType::Frozen: return "Frozen_LayerBack_RockBackWall";
    }
    return {};
}

}  // namespace

REGISTER_COMPONENT(AutoSetMeshColour);

void AutoSetMeshColour::Describe(Type<AutoSetMeshColour>& type) {
    type.Field("m_SetColour", &AutoSetMeshColour::m_SetColour);
}

void AutoSetMeshColour::OnStart() {
    // Stays subscribed, so the wall is coloured anew whenever a level starts.
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &AutoSetMeshColour::Recolour);
    // A wall sleeps until the camera comes near, by when its level may long have started.
    if (LevelManager::instance) Recolour();
}

void AutoSetMeshColour::Recolour() {
    // A wall with m_SetColour on keeps the colours it has. Without an ambience manager there is no
    // environment to choose by.
    if (m_SetColour || !P_AmbienceManager::instance) return;

    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) {
        Log::Warning("Could not get mesh filter so not setting colour for mesh on object: {}", GetNode().Name());
        return;
    }
    const std::string_view setting = WallSettingOf(P_AmbienceManager::instance->m_EnviroType);
    MeshColourizer::GenerateVertexColoursForMesh(renderer->EditMesh(),
                                                 MeshGenerationManager::instance()->GetMeshConfigFromName(setting));
}

}  // namespace torvane
