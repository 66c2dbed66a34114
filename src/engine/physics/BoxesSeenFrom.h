#pragma once

#include <span>

#include "engine/base/Geometry.h"

namespace torvane {

/// Upright boxes as seen from one point, for many rays from there: by the slopes across and up, against the depth, of
/// the rays that can meet each box, on a square grid of slopes. A ray then need try only the boxes of its own cell, and
/// those that are not wholly ahead of the point.
class BoxesSeenFrom {
public:
    /// Boxes nearer ahead than `clearance`, as well as those beside or behind the point, are tried by every ray: a ray
    /// that starts a little off the point, along the line from it, may pass them by another way. Given a view, the
    /// slopes of the rays ahead that will be asked about, the grid spans that alone, and a box wholly ahead that lies
    /// outside it is left out; otherwise the grid spans a few slopes either way, and its outermost cells hold all that
    /// lies beyond them too.
    BoxesSeenFrom(const Vec3& point, std::span<const Bounds> boxes, float clearance = 0,
                  const std::optional<Rect>& view = std::nullopt);

    const Vec3& Point() const { return m_Point; }

    /// Calls `visit` with the number of each box that a ray the way `direction` from the point, or from further along
    /// the line through it, may meet, in the order that the boxes were given; an empty box never. False, having called
    /// it for none, for a direction that is not a number, or for one ahead that lies outside the view.
    template <class Visit>
    bool ForEachMet(const Vec3& direction, Visit&& visit) const {
        if (!std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(direction.z)) return false;
        const std::optional<std::span<const int>> ahead = AheadOf(direction);
        if (!ahead) return false;
        for (size_t a = 0, b = 0; a < m_Around.size() || b < ahead->size();) {
            const bool fromAround = b == ahead->size() || (a < m_Around.size() && m_Around[a] < (*ahead)[b]);
            visit(fromAround ? m_Around[a++] : (*ahead)[b++]);
        }
        return true;
    }

private:
    static constexpr int kCells = 32;
    static constexpr float kSlopes = 2;  // either way from straight ahead, without a view
    /// Rounding in the slopes of a box's corners, and in a test of a ray against a box, is far less than this, of the
    /// slope.
    static constexpr float kSlack = 1e-4f;

    /// The column or row of the grid, nearest if beyond it.
    int CellOf(float slope, int axis) const;
    std::optional<std::span<const int>> AheadOf(const Vec3& direction) const;

    Vec3 m_Point{0};
    /// The slopes that the grid spans, and those of the rays that it serves.
    Rect m_Grid;
    Rect m_Served{Vec2(-kInfinity), Vec2(kInfinity)};
    /// Those that every ray tries: the ones about the point, and those that fill the whole grid.
    std::vector<int> m_Around;
    /// Those wholly ahead, cell by cell: those of a cell start where its number says, and end where the next begins.
    std::vector<int> m_InCells;
    std::vector<int> m_Starts;
};

}  // namespace torvane
