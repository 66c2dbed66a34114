#pragma once

#include "engine/scene/Layer.h"

namespace torvane {

struct RayHit2D;

/// The way that an attached rope runs: from the hook, round each corner that it has met, to the climber.
class RopePath {
public:
    struct Rules {
        LayerMask obstacles;
        int maxPivots = 0;
        float bendTolerance = 0;
    };

    /// The hook first, then the bends from the oldest to the newest, about which the climber swings.
    const std::vector<Vec2>& Pivots() const { return m_PivotList; }
    bool IsEmpty() const { return m_PivotList.empty(); }
    bool HasBends() const { return m_PivotList.size() > 1; }

    /// Begins the path, or moves its first pivot.
    void SetHook(Vec2 hook);
    void Clear();

    /// Adds a bend where something has come between the climber and the newest pivot. True if it did.
    bool Wrap(Vec2 climber, const Rules& rules);
    /// Drops a bend at either end if the rope has come away from it.
    void Unwrap(Vec2 climber, const Rules& rules);

    float TotalLength(Vec2 climber) const;
    float LengthOfLastPiece(Vec2 climber) const { return IsEmpty() ? 0 : Distance(m_PivotList.back(), climber); }

private:
    static std::optional<RayHit2D> LinePositionsAreObstructed(Vec2 first, Vec2 second, LayerMask obstacles);
    bool AddRopeBendIfMeetsRequirements(const RayHit2D& hit, Vec2 climber, const Rules& rules);
    bool isBendClockwise(size_t pivot, Vec2 climber) const;
    bool HasStraightened(size_t pivot, Vec2 climber) const;
    void RemoveBend(size_t pivot);

    std::vector<Vec2> m_PivotList;
    /// Whether each bend was clockwise when it was made. Entry k belongs to pivot k + 1.
    std::vector<bool> m_CurrentSwingDirection;
};

}  // namespace torvane
