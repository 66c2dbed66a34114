#pragma once

#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Math.h"

namespace torvane {

/// A closed outline, anticlockwise and without needless corners, and the convex pieces that fill it.
class Outline {
public:
    static constexpr size_t kMaxPieceCorners = 8;
    /// Indices of corners, anticlockwise.
    using Piece = std::vector<int>;

    /// Splitting is slow, so the same points give the same outline again.
    static std::shared_ptr<const Outline> Of(const std::vector<Vec2>& points);
    explicit Outline(const std::vector<Vec2>& points);

    /// Both are empty if the points enclose nothing.
    const std::vector<Vec2>& Corners() const { return m_Corners; }
    const std::vector<Piece>& Pieces() const { return m_Pieces; }
    /// The edges in runs of so many, the edge of each number ending at the corner of that number: each run by the box
    /// about its corners, so that a line need look only at the edges of the runs whose boxes it comes to.
    static constexpr int kRunEdges = 32;
    const std::vector<Rect>& Runs() const { return m_Runs; }

    int Next(int corner) const { return (corner + 1) % static_cast<int>(m_Corners.size()); }
    int Previous(int corner) const { return (corner == 0 ? static_cast<int>(m_Corners.size()) : corner) - 1; }
    bool Contains(const Vec2& point) const;

private:
    std::vector<Vec2> m_Corners;
    std::vector<Piece> m_Pieces;
    std::vector<Rect> m_Runs;
};

}  // namespace torvane
