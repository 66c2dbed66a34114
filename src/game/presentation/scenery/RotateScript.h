#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Turns its node steadily about the vertical.
class RotateScript final : public Component {
    void OnStart() override { angle = GetNode().EulerAngles(); }
    void OnUpdate() override;

    Vec3 angle{0};
};

}  // namespace torvane
