#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Drifts its children on the wind. One that leaves a rectangle around the camera comes back in on the far side, so a
/// few clouds fill a sky of any size.
class CloudBank final : public Component {
public:
    static void Describe(Type<CloudBank>& type);

    void OnLateUpdate() override;

private:
    Vec2 m_Wind{1, 0};  // units a second
    Vec2 m_Size{0};     // must be larger than the view at the depth of the clouds, by a cloud on each side
};

}  // namespace torvane
