#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/camera/ShakeType.h"

namespace torvane {

/// Shakes the level camera.
// TODO: only the interface so far.
class CameraShaker final : public Component {
public:
    static inline Ref<CameraShaker> instance;

    /// With a cause, the shake weakens with the cause's distance from the camera.
    void StartCamShake(ShakeType, Ref<Node> /*objectThatTriggeredShake*/ = {}) {}
    void StopCamShake(ShakeType) {}

private:
    void OnCreate() override { instance = this; }
};

}  // namespace torvane
