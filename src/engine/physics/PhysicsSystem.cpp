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

bool PhysicsSystem::FindBoxOverlaps() {
    // A box that has neither moved nor changed since the last sweep is as that sweep met it. While no box has come or
    // gone and the sweep runs as it did, those that changed are all that is met again.
    const bool isTakenAsBefore = BoxCollider3D::TakeChanged(this, m_ChangedBoxes);
    const Sweep sweep = isTakenAsBefore ? SweepChangedBoxes() : Sweep::NotEnough;
    if (sweep == Sweep::NotEnough) SweepAllBoxes();
    // What is kept is for the pairs about the boxes that move, which most steps test again.
    m_Facings.erase(m_Facings.begin() + static_cast<ptrdiff_t>(m_FacingsTested), m_Facings.end());
    return sweep != Sweep::AsBefore;
}

PhysicsSystem::SweptBox PhysicsSystem::Meet(BoxCollider3D& box, size_t age) {
    // A box is placed again only once its node has moved or its shape has changed.
    const BoxCollider3D::Swept& last = box.m_LastSwept;
    const bool isPlacedAsBefore = last.sweep != 0 && last.poseVersion == box.GetNode().PoseVersion() &&
                                  IsSame(last.center, box.Center()) && IsSame(last.size, box.Size());
    return {.box = &box,
            .age = age,
            .ref = box,
            .stay = box.Stay(),
            .trigger = box.IsTrigger(),
            .layer = box.GetNode().Layer(),
            .placed = isPlacedAsBefore ? last.placed : box.Placed(),
            .isPlacedAsBefore = isPlacedAsBefore};
}

int PhysicsSystem::AxisOf(std::span<const SweptBox> boxes) {
    // Swept along the axis the boxes spread furthest on (up, in a climb), each box meets only those that begin before
    // it ends, not every other in the level.
    Vec3 lowest(std::numeric_limits<float>::max()), highest(std::numeric_limits<float>::lowest());
    for (const SweptBox& listed : boxes) {
        lowest = glm::min(lowest, listed.placed.center);
        highest = glm::max(highest, listed.placed.center);
    }
    const Vec3 spread = highest - lowest;
    return spread.x >= spread.y ? (spread.x >= spread.z ? 0 : 2) : (spread.y >= spread.z ? 1 : 2);
}

void PhysicsSystem::Spread(SweptBox& listed, int axis) {
    const float middle = listed.placed.center[axis], reach = listed.placed.reach[axis];
    // A box lost to a bad number sorts first and meets none, rather than spoil the order of the rest.
    listed.start = std::isnan(middle - reach) ? -std::numeric_limits<float>::infinity() : middle - reach;
    listed.end = middle + reach;
    listed.end += std::abs(listed.end) * kSweepSlack + kSweepSlack;
}

void PhysicsSystem::Note(SweptBox& listed, size_t place, uint64_t sweep, bool isMetAsBefore) {
    BoxCollider3D::Swept& last = listed.box->m_LastSwept;
    BoxCollider3D::Swept now{.sweep = sweep,
                             .stay = listed.stay,
                             .placed = listed.placed,
                             .poseVersion = listed.box->GetNode().PoseVersion(),
                             .center = listed.box->Center(),
                             .size = listed.box->Size(),
                             .trigger = listed.trigger,
                             .layer = listed.layer,
                             .place = place};
    const bool isPlacedTheSame = listed.isPlacedAsBefore || (last.sweep != 0 && IsSame(last.placed, now.placed));
    now.isAsBefore = isMetAsBefore && !std::isnan(listed.end) && last.stay == now.stay && last.trigger == now.trigger &&
                     last.layer == now.layer && isPlacedTheSame;
    const bool isShapedAsBefore =
        isPlacedTheSame || (last.sweep != 0 && IsSame(last.placed.halfAxes, now.placed.halfAxes) &&
                            IsSame(last.placed.reach, now.placed.reach));
    now.shape = isShapedAsBefore ? last.shape : ++shapesSoFar;
    listed.isAsBefore = now.isAsBefore;
    listed.shape = now.shape;
    last = now;
}

void PhysicsSystem::SweepAllBoxes() {
    std::vector<SweptBox>& boxes = m_SweptBoxes;
    boxes.clear();
    for (Collider3D* collider : Collider3D::AllLive()) {
        if (auto* box = dynamic_cast<BoxCollider3D*>(collider)) boxes.push_back(Meet(*box, boxes.size()));
    }
    const int axis = AxisOf(boxes);
    for (SweptBox& listed : boxes) Spread(listed, axis);
    std::ranges::sort(boxes, {}, &SweptBox::start);

    // A pair of boxes that are both as the last sweep met them, swept the same way under the same layer rules, was
    // met and tested then as it would be now, and overlaps now just if it overlapped then: in a level where most boxes
    // stand still, the sweep is left to the pairs of which one has moved, and the others are carried over as they
    // stand. Of two boxes that stayed, the older was the older then too, so the pair was tested the same way round.
    // Where a box lost to a bad number lies in the order hangs on the sort, so it is always swept afresh.
    const uint64_t sweep = ++sweepsSoFar;
    const uint64_t layerRules = World2D::Get().LayerRulesVersion();
    const bool isSweptAsBefore = m_LastSweep != 0 && axis == m_LastAxis && layerRules == m_LastLayerRules;
    m_AreAllNumbersGood = true;
    m_Resweep.clear();
    for (size_t place = 0; place < boxes.size(); ++place) {
        SweptBox& listed = boxes[place];
        Note(listed, place, sweep, isSweptAsBefore && listed.box->m_LastSwept.sweep == m_LastSweep);
        m_AreAllNumbersGood &= std::isfinite(listed.start) && std::isfinite(listed.end);
        if (!listed.isAsBefore) m_Resweep.push_back(place);
    }
    m_LastSweep = sweep;
    m_LastAxis = axis;
    m_LastLayerRules = layerRules;
    m_BoxComings = BoxCollider3D::ComingsSoFar();

    m_FreshOverlaps.clear();
    m_FacingsTested = 0;
    for (auto first = boxes.begin(); first != boxes.end(); ++first) {
        for (auto second = std::next(first); second != boxes.end() && second->start <= first->end; ++second) {
            if (!first->isAsBefore || !second->isAsBefore) Test(*first, *second);
        }
    }
    NoteFresh();
    Carry([sweep](const BoxOverlap& before) {
        const auto stayed = [sweep](const BoxCollider3D* box) {
            return box && box->m_LastSwept.sweep == sweep && box->m_LastSwept.isAsBefore;
        };
        return stayed(before.older.Get()) && stayed(before.newer.Get());
    });
}

PhysicsSystem::Sweep PhysicsSystem::SweepChangedBoxes() {
    if (m_LastSweep == 0 || !m_AreAllNumbersGood || m_BoxComings != BoxCollider3D::ComingsSoFar() ||
        m_LastLayerRules != World2D::Get().LayerRulesVersion())
        return Sweep::NotEnough;
    // The same boxes are live as at the last sweep, each where that left it. Those met afresh then that have not
    // changed since are now as it met them.
    std::vector<SweptBox>& boxes = m_SweptBoxes;
    for (const size_t place : m_Resweep) boxes[place].isAsBefore = true;
    m_Resweep.clear();
    for (const Ref<BoxCollider3D>& changed : m_ChangedBoxes) {
        if (!changed) continue;
        const size_t place = changed->m_LastSwept.place;
        if (place >= boxes.size() || boxes[place].box != changed.Get()) return Sweep::NotEnough;
        boxes[place] = Meet(*changed, boxes[place].age);
        m_Resweep.push_back(place);
    }
    const int axis = AxisOf(boxes);
    if (axis != m_LastAxis) return Sweep::NotEnough;
    for (const size_t place : m_Resweep) {
        Spread(boxes[place], axis);
        if (!std::isfinite(boxes[place].start) || !std::isfinite(boxes[place].end)) return Sweep::NotEnough;
    }

    // Every other box is as the last sweep met it. With no bad numbers about, the sweep in order tests a pair just if
    // the two overlap along the axis swept, which is found here by the pair alone.
    const uint64_t sweep = ++sweepsSoFar;
    for (const size_t place : m_Resweep) Note(boxes[place], place, sweep, true);
    std::erase_if(m_Resweep, [&](size_t place) { return boxes[place].isAsBefore; });
    m_LastSweep = sweep;

    m_FreshOverlaps.clear();
    m_FacingsTested = 0;
    for (const size_t place : m_Resweep) {
        const SweptBox& moved = boxes[place];
        for (size_t other = 0; other < boxes.size(); ++other) {
            const SweptBox& listed = boxes[other];
            // A pair of two that changed is tested once, from the first of them in the order of their places.
            if (other == place || (!listed.isAsBefore && other < place)) continue;
            if (listed.start <= moved.end && moved.start <= listed.end) Test(moved, listed);
        }
    }
    // The pairs about the boxes met afresh at the last sweep were just those that it found. Where these are the same
    // boxes and meet just the same others, every pair overlaps as it did then.
    if (NoteFresh()) return Sweep::AsBefore;
    Carry([&](const BoxOverlap& before) {
        const auto isResweptOne = [&](uint64_t stay) {
            return std::ranges::find(m_ResweptStays, stay) != m_ResweptStays.end();
        };
        return !isResweptOne(before.stays.first) && !isResweptOne(before.stays.second);
    });
    return Sweep::Listed;
}

bool PhysicsSystem::NoteFresh() {
    const auto stays = m_Resweep | std::views::transform([&](size_t place) { return m_SweptBoxes[place].stay; });
    const bool isAsBefore = std::ranges::equal(stays, m_ResweptStays) &&
                            std::ranges::equal(m_FreshOverlaps, m_FreshFound, {}, &BoxOverlap::stays);
    if (!isAsBefore) {
        m_ResweptStays.assign(stays.begin(), stays.end());
        m_FreshFound.clear();
        for (const BoxOverlap& fresh : m_FreshOverlaps) m_FreshFound.push_back(fresh.stays);
    }
    return isAsBefore;
}

void PhysicsSystem::Test(const SweptBox& a, const SweptBox& b) {
    const auto& [older, newer] = std::minmax(a, b, [](const SweptBox& x, const SweptBox& y) { return x.age < y.age; });
    if (!older.trigger && !newer.trigger) return;
    if (!Physics2D::LayersCollide(older.layer, newer.layer)) return;
    if (FacingOf(older, newer).Overlaps(newer.placed.center - older.placed.center))
        m_FreshOverlaps.push_back({{older.stay, newer.stay}, older.ref, newer.ref});
}

template <class IsCarried>
void PhysicsSystem::Carry(IsCarried isCarried) {
    // Each live box has a stay of its own, so no two pairs share a key, and none is both carried and fresh.
    std::ranges::sort(m_FreshOverlaps, {}, &BoxOverlap::stays);
    std::swap(m_BoxOverlapsBefore, m_BoxOverlaps);
    m_BoxOverlaps.clear();
    std::ranges::merge(m_BoxOverlapsBefore | std::views::filter(isCarried), m_FreshOverlaps,
                       std::back_inserter(m_BoxOverlaps), {}, &BoxOverlap::stays, &BoxOverlap::stays);
}

const BoxCollider3D::Facing& PhysicsSystem::FacingOf(const SweptBox& older, const SweptBox& newer) {
    // Most pairs that are tested again are a box that stands still and one that only slides, as the camera's do. A
    // sweep tests the pairs in the order of the last, but for a box that has passed another, so each is looked for
    // first where the last left it, and then put in its place in this sweep's order.
    const std::pair stays(older.stay, newer.stay);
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
    if (!FindBoxOverlaps()) return;
    tell(m_BoxOverlapsBefore, m_BoxOverlaps, &ITriggerListener3D::OnTriggerExit3D);
    tell(m_BoxOverlaps, m_BoxOverlapsBefore, &ITriggerListener3D::OnTriggerEnter3D);
}

}  // namespace torvane
