#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Camera;
class Light;

/// Makes a scene's main camera and light known to whoever needs them.
class SceneVisuals final : public Component {
public:
    static void Describe(Type<SceneVisuals>& type);

    static inline Ref<SceneVisuals> Instance;

    static Ref<Camera> MainCamera() { return Instance ? Instance->m_mainCamera : nullptr; }
    static Ref<Light> MainLight() { return Instance ? Instance->m_mainLight : nullptr; }
    static bool MainLightSwitch();
    static void SetMainLightSwitch(bool on);

private:
    void OnCreate() override { Instance = this; }

    Ref<Camera> m_mainCamera;
    Ref<Light> m_mainLight;
};

}  // namespace torvane
