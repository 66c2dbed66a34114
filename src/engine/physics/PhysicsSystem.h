#pragma once

#include <span>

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
        /// What the test reads of the box besides its placing, kept here so that a sweep meets the boxes that stand
        /// still without looking into them.
        Ref<BoxCollider3D> ref;
        uint64_t stay = 0;
        bool trigger = false;
        int layer = 0;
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

    /// What a sweep came to: the overlaps listed afresh, or found to be just those of the last step, which stand; or,
    /// of a sweep of the boxes that changed, too little to go by, so that all must be swept.
    enum class Sweep { Listed, AsBefore, NotEnough };

    void Step();
    /// Lists into m_BoxOverlaps what overlaps now, with what did at the last step moved to m_BoxOverlapsBefore. False,
    /// with the list left as it stands, where nothing overlaps now but what did then.
    bool FindBoxOverlaps();
    void SweepAllBoxes();
    Sweep SweepChangedBoxes();
    static SweptBox Meet(BoxCollider3D& box, size_t age);
    static int AxisOf(std::span<const SweptBox> boxes);
    static void Spread(SweptBox& listed, int axis);
    /// Records in the box how this sweep met it, and finds whether that is as the last did.
    static void Note(SweptBox& listed, size_t place, uint64_t sweep, bool isMetAsBefore);
    /// Of a pair that the sweep meets, lists it among the fresh overlaps if they overlap.
    void Test(const SweptBox& a, const SweptBox& b);
    /// Notes which boxes this sweep met afresh and which pairs of them it found overlapping, and finds whether those
    /// are just what the last sweep did.
    bool NoteFresh();
    /// Lists the fresh overlaps with those of the last step carried over.
    template <class IsCarried>
    void Carry(IsCarried isCarried);
    void DeliverBoxOverlaps();
    /// The facing of a pair that a sweep tests, kept from the last if neither box has turned or changed size since.
    const BoxCollider3D::Facing& FacingOf(const SweptBox& older, const SweptBox& newer);

    // Kept from frame to frame, so that a step with boxes about allocates nothing.
    BoxOverlaps m_BoxOverlaps;
    BoxOverlaps m_BoxOverlapsBefore;
    BoxOverlaps m_FreshOverlaps;         // of the pairs of which at least one box has changed
    std::vector<SweptBox> m_SweptBoxes;  // as the last sweep left them
    uint64_t m_LastSweep = 0;            // 0 before the first
    int m_LastAxis = -1;
    uint64_t m_LastLayerRules = 0;
    uint64_t m_BoxComings = 0;  // as it stood when all were last swept
    bool m_AreAllNumbersGood = false;
    std::vector<Ref<BoxCollider3D>> m_ChangedBoxes;
    /// The places of the boxes that the last sweep did not meet as before, and their stays; and the pairs that it
    /// found overlapping among those it tested, in the order it found them, which are all that overlap about them.
    std::vector<size_t> m_Resweep;
    std::vector<uint64_t> m_ResweptStays;
    std::vector<std::pair<uint64_t, uint64_t>> m_FreshFound;
    /// Of the pairs that the last sweep tested, in the order it tested them; during a sweep, those it has tested so
    /// far come first, in that order, and the rest of the last's follow.
    std::vector<KnownFacing> m_Facings;
    size_t m_FacingsTested = 0;
    FrameSystem m_Step{FramePhase::Physics, [this] { Step(); }};
};

}  // namespace torvane
