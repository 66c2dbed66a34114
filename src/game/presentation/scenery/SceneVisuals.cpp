/*
 * Reads and switches the scene's main light through the static instance; without an instance or a
 * light, the switch reads as off and setting it does nothing.
 */
#include "game/presentation/scenery/SceneVisuals.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace torvane {

REGISTER_COMPONENT(SceneVisuals);

void SceneVisuals::Describe(Type<SceneVisuals>& type) {
    type.Field("m_mainCamera", &SceneVisuals::m_mainCamera);
    type.Field("m_mainLight", &SceneVisuals::m_mainLight);
}

bool SceneVisuals::MainLightSwitch() {
    return MainLight() && MainLight()->GetNode().IsActiveSelf();
}

void SceneVisuals::SetMainLightSwitch(bool on) {
    if (MainLight()) MainLight()->GetNode().SetActive(on);
}

}  // namespace torvane
