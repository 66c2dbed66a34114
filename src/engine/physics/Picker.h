#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Frame.h"

namespace torvane {

class Node;

/// Passes presses of the pointer on to the pick listeners of the colliders under it, for as long as it lives.
class Picker {
public:
    /// The nodes of the nearest 3D collider and the nearest 2D collider that the main camera shows at that pixel.
    static std::vector<Ref<Node>> NodesAt(const Vec2& screenPoint);

private:
    void FollowPointer();

    std::vector<Ref<Node>> m_Pressed;
    FrameSystem m_Follow{FramePhase::Input, [this] { FollowPointer(); }};
};

}  // namespace torvane
