#include "engine/physics/PhysicsSystem.h"

#include <cstring>
#include <ranges>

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
/// Counts the ways that boxes have been found turned and sized, so that each names one for good.
uint64_t shapesSoFar = 0;

/// To the bit, so that a box is taken as it was only if every test of it would come out as before.
template <class T>
bool IsSame(const T& a, const T& b) {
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
            // A box is placed again only once its node has moved or its shape has changed.
            const BoxCollider3D::Swept& last = box->m_LastSwept;
            const bool isPlacedAsBefore = last.sweep != 0 && last.poseVersion == box->GetNode().PoseVersion() &&
                                          IsSame(last.center, box->Center()) && IsSame(last.size, box->Size());
            boxes.push_back({.box = box,
                             .age = boxes.size(),
                             .placed = isPlacedAsBefore ? last.placed : box->Placed(),
                             .isPlacedAsBefore = isPlacedAsBefore});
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
    // met and tested then as it would be now, and overlaps now just if it overlapped then: in a level where most boxes
    // stand still, the sweep is left to the pairs of which one has moved, and the others are carried over as they
    // stand. Of two boxes that stayed, the older was the older then too, so the pair was tested the same way round.
    // Where a box lost to a bad number lies in the order hangs on the sort, so it is always swept afresh.
    const uint64_t sweep = ++sweepsSoFar;
    const uint64_t layerRules = World2D::Get().LayerRulesVersion();
    const bool isSweptAsBefore = m_LastSweep != 0 && axis == m_LastAxis && layerRules == m_LastLayerRules;
    for (SweptBox& listed : boxes) {
        BoxCollider3D::Swept& last = listed.box->m_LastSwept;
        BoxCollider3D::Swept now{.sweep = sweep,
                                 .stay = listed.box->Stay(),
                                 .placed = listed.placed,
                                 .poseVersion = listed.box->GetNode().PoseVersion(),
                                 .center = listed.box->Center(),
                                 .size = listed.box->Size(),
                                 .trigger = listed.box->IsTrigger(),
                                 .layer = listed.box->GetNode().Layer()};
        const bool isPlacedTheSame = listed.isPlacedAsBefore || (last.sweep != 0 && IsSame(last.placed, now.placed));
        now.isAsBefore = isSweptAsBefore && !std::isnan(listed.end) && last.sweep == m_LastSweep &&
                         last.stay == now.stay && last.trigger == now.trigger && last.layer == now.layer &&
                         isPlacedTheSame;
        const bool isShapedAsBefore =
            isPlacedTheSame || (last.sweep != 0 && IsSame(last.placed.halfAxes, now.placed.halfAxes) &&
                                IsSame(last.placed.reach, now.placed.reach));
        now.shape = isShapedAsBefore ? last.shape : ++shapesSoFar;
        listed.isAsBefore = now.isAsBefore;
        listed.shape = now.shape;
        last = now;
    }
    m_LastSweep = sweep;
    m_LastAxis = axis;
    m_LastLayerRules = layerRules;

    BoxOverlaps& fresh = m_FreshOverlaps;
    fresh.clear();
    m_FacingsTested = 0;
    for (auto first = boxes.begin(); first != boxes.end(); ++first) {
        for (auto second = std::next(first); second != boxes.end() && second->start <= first->end; ++second) {
            if (first->isAsBefore && second->isAsBefore) continue;
            const auto& [older, newer] =
                std::minmax(*first, *second, [](const SweptBox& a, const SweptBox& b) { return a.age < b.age; });
            if (!older.box->IsTrigger() && !newer.box->IsTrigger()) continue;
            if (!Physics2D::LayersCollide(older.box->GetNode().Layer(), newer.box->GetNode().Layer())) continue;
            if (FacingOf(older, newer).Overlaps(newer.placed.center - older.placed.center))
                fresh.push_back({{older.box->Stay(), newer.box->Stay()}, older.box, newer.box});
        }
    }
    // What is kept is for the pairs about the boxes that move, which most steps test again.
    m_Facings.erase(m_Facings.begin() + static_cast<ptrdiff_t>(m_FacingsTested), m_Facings.end());
    // Each live box has a stay of its own, so no two pairs share a key, and none is both carried and fresh.
    std::ranges::sort(fresh, {}, &BoxOverlap::stays);
    const auto isCarried = [sweep](const BoxOverlap& before) {
        const auto stayed = [sweep](const BoxCollider3D* box) {
            return box && box->m_LastSwept.sweep == sweep && box->m_LastSwept.isAsBefore;
        };
        return stayed(before.older.Get()) && stayed(before.newer.Get());
    };
    m_BoxOverlaps.clear();
    std::ranges::merge(m_BoxOverlapsBefore | std::views::filter(isCarried), fresh, std::back_inserter(m_BoxOverlaps),
                       {}, &BoxOverlap::stays, &BoxOverlap::stays);
}

const BoxCollider3D::Facing& PhysicsSystem::FacingOf(const SweptBox& older, const SweptBox& newer) {
    // Most pairs that are tested again are a box that stands still and one that only slides, as the camera's do. A
    // sweep tests the pairs in the order of the last, but for a box that has passed another, so each is looked for
    // first where the last left it, and then put in its place in this sweep's order.
    const std::pair stays(older.box->Stay(), newer.box->Stay());
    const auto next = m_Facings.begin() + static_cast<ptrdiff_t>(m_FacingsTested);
    auto known = std::ranges::find(next, m_Facings.end(), stays, &KnownFacing::stays);
    if (known == m_Facings.end() || known->olderShape != older.shape || known->newerShape != newer.shape) {
        const KnownFacing fresh{.stays = stays,
                                .olderShape = older.shape,
                                .newerShape = newer.shape,
                                .facing = BoxCollider3D::Facing(older.placed, newer.placed)};
        if (known == m_Facings.end()) {
            m_Facings.push_back(fresh);
            known = std::prev(m_Facings.end());
        } else {
            *known = fresh;
        }
    }
    KnownFacing& tested = m_Facings[m_FacingsTested++];
    if (&*known != &tested) std::swap(*known, tested);
    return tested.facing;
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
