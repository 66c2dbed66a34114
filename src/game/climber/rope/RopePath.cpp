/*
 * Bends the rope round what stands in its way and lets it straighten again. The path is a list of
 * points with the hook first; a second list, one entry shorter, keeps the turn of each bend, and
 * the two must grow, shrink and clear together. Wrapping adds at the newest end, while unwrapping
 * tests both ends. The path needs its hook before the first wrap.
 */
#include "game/climber/rope/RopePath.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/world/base/DynamicObject.h"

namespace torvane {
namespace {

/// A bend sits this far outside its corner, so that rays from it start in the open.
constexpr float kBendClearance = 0.01f;

// A dynamic object at rest still bends the rope. Only the collider's direct parent is asked.
bool IsPartOfMovingObject(const Collider2D& collider) {
    const Ref<Node> parent = collider.GetNode().Parent();
    const Ref<DynamicObject> object = parent ? parent->GetComponent<DynamicObject>() : nullptr;
    return object && object->IsCurrentlyInMotion();
}

}  // namespace

void RopePath::SetHook(Vec2 hook) {
    (IsEmpty() ? m_PivotList.emplace_back() : m_PivotList.front()) = hook;
}

void RopePath::Clear() {
    m_PivotList.clear();
    m_CurrentSwingDirection.clear();
}

bool RopePath::Wrap(Vec2 climber, const Rules& rules) {
    const std::optional<RayHit2D> hit = LinePositionsAreObstructed(climber, m_PivotList.back(), rules.obstacles);
    return hit && AddRopeBendIfMeetsRequirements(*hit, climber, rules);
}

void RopePath::Unwrap(Vec2 climber, const Rules& rules) {
    if (HasBends() && HasStraightened(m_PivotList.size() - 1, climber)) RemoveBend(m_PivotList.size() - 1);
    if (!HasBends()) return;

    // This matters when the hook itself moves: with pivots hook, A and B, A goes once nothing lies
    // between the hook and B. With a single bend the climber takes B's place.
    const Vec2 beyondOldest = m_PivotList.size() > 2 ? m_PivotList[2] : climber;
    if (HasStraightened(1, climber) || !LinePositionsAreObstructed(m_PivotList.front(), beyondOldest, rules.obstacles))
        RemoveBend(1);
}

std::optional<RayHit2D> RopePath::LinePositionsAreObstructed(Vec2 first, Vec2 second, LayerMask obstacles) {
    std::optional<RayHit2D> hit = Physics2D::Linecast(second, first, obstacles);
    return hit && !IsPartOfMovingObject(*hit->collider) ? hit : std::nullopt;
}

bool RopePath::AddRopeBendIfMeetsRequirements(const RayHit2D& hit, Vec2 climber, const Rules& rules) {
    // The hook counts, so a limit of 20 leaves room for 19 bends.
    if (std::ssize(m_PivotList) >= rules.maxPivots) {
        Log::Warning("Number of rope bends has hit the maximum ({}), cannot create any more bends", rules.maxPivots);
        return false;
    }
    if (Distance(hit.point, m_PivotList.back()) <= rules.bendTolerance) return false;

    // Outwards means away from the node's position: with the node at (0, 0) and a hit at (3, 4),
    // the bend goes to (3.006, 4.008).
    const Vec2 outwards = Normalized(hit.point - hit.node->Position2D());
    m_PivotList.push_back(hit.point + outwards * kBendClearance);
    // The new pivot has to be in the list already, since its turn is read from there.
    m_CurrentSwingDirection.push_back(isBendClockwise(m_PivotList.size() - 1, climber));
    return true;
}

bool RopePath::isBendClockwise(size_t pivot, Vec2 climber) const {
    // A dead straight rope gives zero, which counts as not clockwise.
    return Cross(m_PivotList[pivot - 1] - m_PivotList[pivot], m_PivotList[pivot] - climber) < 0;
}

bool RopePath::HasStraightened(size_t pivot, Vec2 climber) const {
    return isBendClockwise(pivot, climber) != m_CurrentSwingDirection[pivot - 1];
}

void RopePath::RemoveBend(size_t pivot) {
    const auto index = static_cast<std::ptrdiff_t>(pivot);
    m_PivotList.erase(m_PivotList.begin() + index);
    m_CurrentSwingDirection.erase(m_CurrentSwingDirection.begin() + index - 1);
}

float RopePath::TotalLength(Vec2 climber) const {
    float length = LengthOfLastPiece(climber);
    for (size_t i = 1; i < m_PivotList.size(); ++i) length += Distance(m_PivotList[i - 1], m_PivotList[i]);
    return length;
}

}  // namespace torvane
