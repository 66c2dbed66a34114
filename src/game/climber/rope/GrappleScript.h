#pragma once

#include "game/world/base/SceneObject.h"

namespace torvane {

class PhysicalObject;

/// The rope.
// TODO: only the interface so far.
class GrappleScript final : public SceneObject {
public:
    Vec2 CalcVelocityToPullInConnectedObj(const PhysicalObject&) const { return Vec2(0); }

    std::vector<Vec2> m_PivotList;
};

}  // namespace torvane
