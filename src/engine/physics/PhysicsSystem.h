#pragma once

#include <map>

#include "engine/base/Ref.h"
#include "engine/scene/Frame.h"

namespace torvane {

class BoxCollider3D;

/// Steps the bodies and delivers their contacts, for as long as it lives.
class PhysicsSystem {
public:
    PhysicsSystem();

private:
    /// Overlapping boxes, by their stays.
    using BoxOverlaps = std::map<std::pair<uint64_t, uint64_t>, std::pair<Ref<BoxCollider3D>, Ref<BoxCollider3D>>>;

    void Step();
    static BoxOverlaps FindBoxOverlaps();
    void DeliverBoxOverlaps();

    BoxOverlaps m_BoxOverlaps;
    FrameSystem m_Step{FramePhase::Physics, [this] { Step(); }};
};

}  // namespace torvane
