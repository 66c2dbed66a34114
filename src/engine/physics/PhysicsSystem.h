#pragma once

#include "engine/base/Ref.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/scene/Frame.h"

namespace torvane {

/// Steps the bodies and delivers their contacts, for as long as it lives.
class PhysicsSystem {
public:
    PhysicsSystem();

private:
    struct BoxOverlap {
        std::pair<uint64_t, uint64_t> stays;  // the older box's first
        Ref<BoxCollider3D> older, newer;
    };
    /// Overlapping boxes, in the order of their stays, each pair once.
    using BoxOverlaps = std::vector<BoxOverlap>;

    /// A box as the sweep meets it.
    struct SweptBox {
        BoxCollider3D* box;
        size_t age;  // its place among the live colliders: the older of a pair comes first in its key
        BoxCollider3D::Placement placed;
        bool isPlacedAsBefore = false;  // as the last sweep met it, taken over without being worked out again
        float start = 0, end = 0;       // along the axis swept
        bool isAsBefore = false;        // as the last sweep of this system met it, in every way that the test reads
        uint64_t shape = 0;             // as its box's record of the sweep names it
    };

    /// The facing of a pair of boxes, with how they were turned and sized when it was worked out.
    struct KnownFacing {
        std::pair<uint64_t, uint64_t> stays;  // the older box's first
        uint64_t olderShape = 0, newerShape = 0;
        BoxCollider3D::Facing facing;
    };

    void Step();
    /// Lists into m_BoxOverlaps what overlaps now, with m_BoxOverlapsBefore holding what did at the last step.
    void FindBoxOverlaps();
    void DeliverBoxOverlaps();
    /// The facing of a pair that a sweep tests, kept from the last if neither box has turned or changed size since.
    const BoxCollider3D::Facing& FacingOf(const SweptBox& older, const SweptBox& newer);

    // Kept from frame to frame, so that a step with boxes about allocates nothing.
    BoxOverlaps m_BoxOverlaps;
    BoxOverlaps m_BoxOverlapsBefore;
    BoxOverlaps m_FreshOverlaps;  // of the pairs of which at least one box has changed
    std::vector<SweptBox> m_SweptBoxes;
    uint64_t m_LastSweep = 0;  // 0 before the first
    int m_LastAxis = -1;
    uint64_t m_LastLayerRules = 0;
    /// Of the pairs that the last sweep tested, in the order it tested them; during a sweep, those it has tested so
    /// far come first, in that order, and the rest of the last's follow.
    std::vector<KnownFacing> m_Facings;
    size_t m_FacingsTested = 0;
    FrameSystem m_Step{FramePhase::Physics, [this] { Step(); }};
};

}  // namespace torvane
