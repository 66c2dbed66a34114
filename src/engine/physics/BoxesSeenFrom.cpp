#include "engine/physics/BoxesSeenFrom.h"

namespace torvane {

namespace {

bool IsWithin(const Vec2& slope, const Rect& slopes) {
    return slope.x >= slopes.min.x && slope.x <= slopes.max.x && slope.y >= slopes.min.y && slope.y <= slopes.max.y;
}

}  // namespace

BoxesSeenFrom::BoxesSeenFrom(const Vec3& point, std::span<const Bounds> boxes, float clearance,
                             const std::optional<Rect>& view)
    : m_Point(point), m_Grid(view.value_or(Rect{Vec2(-kSlopes), Vec2(kSlopes)})) {
    if (view) m_Served = *view;
    // The cells that each box covers, as seen from the point.
    struct Cells {
        int index = 0;
        int left = 0, right = -1, bottom = 0, top = -1;
    };
    std::vector<Cells> covered;
    std::vector<int> counts(kCells * kCells + 1, 0);
    for (int index = 0; index < std::ssize(boxes); ++index) {
        const Bounds& box = boxes[index];
        if (box.IsEmpty()) continue;
        if (box.min.z <= point.z + clearance) {
            m_Around.push_back(index);
            continue;
        }
        Vec2 least(kInfinity), most(-kInfinity);
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                          (corner & 4) ? box.max.z : box.min.z);
            const Vec2 slope = XY(at - point) / (at.z - point.z);
            least = glm::min(least, slope);
            most = glm::max(most, slope);
        }
        least -= kSlack * (1.0f + glm::abs(least));
        most += kSlack * (1.0f + glm::abs(most));
        // No ray that is served can meet a box that lies wholly beside the view.
        if (most.x < m_Served.min.x || least.x > m_Served.max.x || most.y < m_Served.min.y || least.y > m_Served.max.y)
            continue;
        const Cells cells{.index = index,
                          .left = CellOf(least.x, 0),
                          .right = CellOf(most.x, 0),
                          .bottom = CellOf(least.y, 1),
                          .top = CellOf(most.y, 1)};
        // One that fills the whole grid is tried by every ray, as those about the point are, rather than listed in
        // every cell.
        if (cells.left == 0 && cells.bottom == 0 && cells.right == kCells - 1 && cells.top == kCells - 1) {
            m_Around.push_back(index);
            continue;
        }
        covered.push_back(cells);
        for (int row = cells.bottom; row <= cells.top; ++row) {
            for (int column = cells.left; column <= cells.right; ++column) ++counts[row * kCells + column + 1];
        }
    }
    for (size_t cell = 1; cell < counts.size(); ++cell) counts[cell] += counts[cell - 1];
    m_Starts = counts;
    m_InCells.resize(counts.back());
    for (const Cells& cells : covered) {
        for (int row = cells.bottom; row <= cells.top; ++row) {
            for (int column = cells.left; column <= cells.right; ++column)
                m_InCells[counts[row * kCells + column]++] = cells.index;
        }
    }
}

int BoxesSeenFrom::CellOf(float slope, int axis) const {
    const float share = (slope - m_Grid.min[axis]) / (m_Grid.max[axis] - m_Grid.min[axis]);
    // Clamped as a number first: a slope far beyond the grid is more cells away than an int can count, and a grid of
    // no width has no share to give (which fmax takes as none).
    return static_cast<int>(std::fmin(std::fmax(std::floor(share * kCells), 0.0f), static_cast<float>(kCells - 1)));
}

std::optional<std::span<const int>> BoxesSeenFrom::AheadOf(const Vec3& direction) const {
    // What lies wholly ahead is met only by a ray that goes ahead.
    if (direction.z <= 0) return std::span<const int>();
    const Vec2 slope = XY(direction) / direction.z;
    if (!IsWithin(slope, m_Served)) return std::nullopt;
    const int cell = CellOf(slope.y, 1) * kCells + CellOf(slope.x, 0);
    return std::span(m_InCells).subspan(m_Starts[cell], m_Starts[cell + 1] - m_Starts[cell]);
}

}  // namespace torvane
