#include "engine/physics/BoxesSeenFrom.h"

namespace torvane {

BoxesSeenFrom::BoxesSeenFrom(const Vec3& point, std::span<const Bounds> boxes, float clearance) : m_Point(point) {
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
        const Cells& cells = covered.emplace_back(Cells{.index = index,
                                                        .left = CellOf(least.x),
                                                        .right = CellOf(most.x),
                                                        .bottom = CellOf(least.y),
                                                        .top = CellOf(most.y)});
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

int BoxesSeenFrom::CellOf(float slope) {
    return std::clamp(static_cast<int>(std::floor((slope + kSlopes) / (2 * kSlopes) * kCells)), 0, kCells - 1);
}

std::span<const int> BoxesSeenFrom::AheadOf(const Vec3& direction) const {
    // What lies wholly ahead is met only by a ray that goes ahead.
    if (direction.z <= 0) return {};
    const Vec2 slope = XY(direction) / direction.z;
    const int cell = CellOf(slope.y) * kCells + CellOf(slope.x);
    return std::span(m_InCells).subspan(m_Starts[cell], m_Starts[cell + 1] - m_Starts[cell]);
}

}  // namespace torvane
