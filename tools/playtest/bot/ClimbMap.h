#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "playtest/bot/ClimbRoute.h"

namespace torvane {

/// A coarse survey of part of the mountain: where a climber can be, and how far each place is from a goal by the
/// best way. Rock is gone round; hazards and stretches without a hold count as longer than they are.
class ClimbMap {
public:
    static constexpr float kCellSize = 2;

    ClimbMap(const Rect& area, const std::vector<ClimbRoute::Circle>& avoided);

    /// The goal is wherever this gives a distance: the one that is still left to go from there.
    void AimAt(const std::function<std::optional<float>(Vec2)>& leftToGo);

    float CostToGoal(Vec2 point) const;
    /// 0 where it is safe.
    float Danger(Vec2 point) const { return CellAt(point).danger; }
    bool IsNearSolid(Vec2 point) const { return CellAt(point).isNearSolid; }

private:
    struct Cell {
        bool isBlocked = false;
        bool isNearSolid = false;
        float danger = 0;
        float toHold = kInfinity;
        float toGoal = kInfinity;
    };

    static Cell Survey(Vec2 point, const std::vector<ClimbRoute::Circle>& avoided);
    static float CostPerUnit(const Cell& cell);
    /// Lowers a measure in every cell to the least that it can be by way of its neighbours.
    void Spread(float Cell::* measure, float (*costPerUnit)(const Cell&));

    Vec2 CenterOf(int index) const;
    int IndexOf(Vec2i place) const;
    const Cell& CellAt(Vec2 point) const;

    Rect m_Area;
    Vec2i m_Size;
    std::vector<Cell> m_Cells;
};

}  // namespace torvane
