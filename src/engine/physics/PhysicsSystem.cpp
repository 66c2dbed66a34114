#include "engine/physics/PhysicsSystem.h"

#include <cstring>

#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/RigidBody3D.h"
#include "engine/physics/World2D.h"

namespace torvane {
namespace {

/// Widens the sweep a little past each box's end, so that rounding never hides a touching pair from the full test.
constexpr float kSweepSlack = 1e-4f;

/// Counts the sweeps of every system, so that a box knows whose last sweep it was in.
uint64_t sweepsSoFar = 0;

bool IsSame(const BoxCollider3D::Placement& a, const BoxCollider3D::Placement& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

PhysicsSystem::PhysicsSystem() {
    World2D::Get().Restart();
}

void PhysicsSystem::Step() {
    World2D::Get().Step(Clock::DeltaTime());
    for (RigidBody3D* body : RigidBody3D::AllLive()) body->Step(Clock::DeltaTime());
    DeliverBoxOverlaps();
}

void PhysicsSystem::FindBoxOverlaps() {
    std::vector<SweptBox>& boxes = m_SweptBoxes;
    boxes.clear();
    Vec3 lowest(std::numeric_limits<float>::max()), highest(std::numeric_limits<float>::lowest());
    for (Collider3D* collider : Collider3D::AllLive()) {
        if (auto* box = dynamic_cast<BoxCollider3D*>(collider)) {
            boxes.push_back({.box = box, .age = boxes.size(), .placed = box->Placed()});
            lowest = glm::min(lowest, boxes.back().placed.center);
            highest = glm::max(highest, boxes.back().placed.center);
        }
    }

    // Swept along the axis the boxes spread furthest on (up, in a climb), each box meets only those that begin before
    // it ends, not every other in the level.
    const Vec3 spread = highest - lowest;
    const int axis = spread.x >= spread.y ? (spread.x >= spread.z ? 0 : 2) : (spread.y >= spread.z ? 1 : 2);
    for (SweptBox& listed : boxes) {
        const float middle = listed.placed.center[axis], reach = listed.placed.reach[axis];
        // A box lost to a bad number sorts first and meets none, rather than spoil the order of the rest.
        listed.start = std::isnan(middle - reach) ? -std::numeric_limits<float>::infinity() : middle - reach;
        listed.end = middle + reach;
        listed.end += std::abs(listed.end) * kSweepSlack + kSweepSlack;
    }
    std::ranges::sort(boxes, {}, &SweptBox::start);

    // A pair of boxes that are both as the last sweep met them, swept the same way under the same layer rules, was
    // tested then as it would be now, and overlaps now just if it overlapped then: in a level where most boxes stand
    // still, the full test is left to the pairs of which one has moved. Of two boxes that stayed, the older was the
    // older then too, so the pair was tested the same way round.
    const uint64_t sweep = ++sweepsSoFar;
    const uint64_t layerRules = World2D::Get().LayerRulesVersion();
    const bool isSweptAsBefore = m_LastSweep != 0 && axis == m_LastAxis && layerRules == m_LastLayerRules;
    for (SweptBox& listed : boxes) {
        BoxCollider3D::Swept& last = listed.box->m_LastSwept;
        const BoxCollider3D::Swept now{.sweep = sweep,
                                       .stay = listed.box->Stay(),
                                       .placed = listed.placed,
                                       .trigger = listed.box->IsTrigger(),
                                       .layer = listed.box->GetNode().Layer()};
        listed.isAsBefore = isSweptAsBefore && last.sweep == m_LastSweep && last.stay == now.stay &&
                            last.trigger == now.trigger && last.layer == now.layer && IsSame(last.placed, now.placed);
        last = now;
    }
    m_LastSweep = sweep;
    m_LastAxis = axis;
    m_LastLayerRules = layerRules;
    const auto overlapped = [&](const std::pair<uint64_t, uint64_t>& stays) {
        return std::ranges::binary_search(m_BoxOverlapsBefore, stays, {}, &BoxOverlap::stays);
    };

    BoxOverlaps& overlaps = m_BoxOverlaps;
    overlaps.clear();
    for (auto first = boxes.begin(); first != boxes.end(); ++first) {
        for (auto second = std::next(first); second != boxes.end() && second->start <= first->end; ++second) {
            const auto& [older, newer] =
                std::minmax(*first, *second, [](const SweptBox& a, const SweptBox& b) { return a.age < b.age; });
            if (!older.box->IsTrigger() && !newer.box->IsTrigger()) continue;
            if (!Physics2D::LayersCollide(older.box->GetNode().Layer(), newer.box->GetNode().Layer())) continue;
            const std::pair stays(older.box->Stay(), newer.box->Stay());
            if (older.isAsBefore && newer.isAsBefore ? overlapped(stays) : older.placed.Overlaps(newer.placed))
                overlaps.push_back({stays, older.box, newer.box});
        }
    }
    // Each live box has a stay of its own, so no two pairs share a key.
    std::ranges::sort(overlaps, {}, &BoxOverlap::stays);
}

void PhysicsSystem::DeliverBoxOverlaps() {
    // Both lists are in the order of their keys, so one walk down the two finds what is in one and not the other.
    const auto tell = [](const BoxOverlaps& these, const BoxOverlaps& except, auto call) {
        auto other = except.begin();
        for (const BoxOverlap& overlap : these) {
            while (other != except.end() && other->stays < overlap.stays) ++other;
            if (other != except.end() && other->stays == overlap.stays) continue;
            BoxCollider3D *a = overlap.older.Get(), *b = overlap.newer.Get();
            if (!a || !b || overlap.stays != std::pair(a->Stay(), b->Stay())) continue;
            TellListeners(a->GetNode(), call, *b);
            TellListeners(b->GetNode(), call, *a);
        }
    };
    std::swap(m_BoxOverlapsBefore, m_BoxOverlaps);
    FindBoxOverlaps();
    tell(m_BoxOverlapsBefore, m_BoxOverlaps, &ITriggerListener3D::OnTriggerExit3D);
    tell(m_BoxOverlaps, m_BoxOverlapsBefore, &ITriggerListener3D::OnTriggerEnter3D);
}

}  // namespace torvane
