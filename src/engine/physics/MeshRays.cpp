#include "engine/physics/MeshRays.h"

namespace torvane {
namespace {

/// As a share of a triangle's size, so that no ray slips between two that share an edge.
constexpr float kEdgeMargin = 1e-4f;
/// Triangles to a box at the bottom of the tree, and how much wider than its triangles a box is, as a share of their
/// size and of how far they are from the origin, so that it takes in every point that the edge margin lets hit.
constexpr size_t kTrianglesToALeaf = 8;
constexpr float kBoxMargin = 1e-3f;
constexpr float kBoxRounding = 1e-5f;

/// How far along the line it meets the triangle, on its front or on either face.
std::optional<float> MeetTriangle(const Vec3& a, const Vec3& toB, const Vec3& toC, const Vec3& normal,
                                  const Vec3& origin, const Vec3& direction, bool bothFaces) {
    const float facing = -Dot(direction, normal);
    if (facing == 0 || (facing < 0 && !bothFaces)) return std::nullopt;

    const Vec3 sweep = Cross(origin - a, direction) / facing;
    const float towardsB = Dot(toC, sweep), towardsC = -Dot(toB, sweep);
    if (std::min({towardsB, towardsC, 1 - towardsB - towardsC}) < -kEdgeMargin) return std::nullopt;
    return Dot(origin - a, normal) / facing;
}

/// A line to be tested against many boxes, with the reciprocal of its direction worked out once. Where it enters a box
/// differs from what Collider3D::EnterBox says by a rounding at most, far less than a box is wider than its triangles,
/// so that it meets the same triangles in them. Along an axis that it does not go along it meets only what spans its
/// origin, and a direction that is not a number it takes into every box, as EnterBox does.
struct Line {
    Line(const Vec3& origin, const Vec3& direction) : origin(origin), inverse(1.0f / direction) {
        for (int axis = 0; axis < 3; ++axis) isAcross[axis] = direction[axis] == 0;
    }

    std::optional<float> Enter(const Bounds& box) const {
        float entry = -kInfinity, exit = kInfinity;
        for (int axis = 0; axis < 3; ++axis) {
            if (isAcross[axis]) {
                if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
                continue;
            }
            const float toMin = (box.min[axis] - origin[axis]) * inverse[axis];
            const float toMax = (box.max[axis] - origin[axis]) * inverse[axis];
            exit = std::min(exit, std::max(toMin, toMax));
            entry = std::max(entry, std::min(toMin, toMax));
        }
        return entry <= exit && exit >= 0 ? std::optional(entry) : std::nullopt;
    }

    Vec3 origin, inverse;
    std::array<bool, 3> isAcross{};
};

}  // namespace

MeshRays::MeshRays(const Mesh& mesh) {
    const auto corner = [&](uint32_t triangle, int which) {
        return mesh.Positions()[mesh.Indices()[triangle * 3 + which]];
    };
    std::vector<Bounds> around(static_cast<size_t>(mesh.TriangleCount()));
    std::vector<Vec3> middles(around.size());
    std::vector<uint32_t> order;
    for (uint32_t triangle = 0; triangle < around.size(); ++triangle) {
        Bounds& box = around[triangle];
        for (int which = 0; which < 3; ++which) box.Include(corner(triangle, which));
        const Vec3 margin =
            box.Size() * kBoxMargin + (glm::abs(box.min) + glm::abs(box.max)) * kBoxRounding + kBoxRounding;
        box = {box.min - margin, box.max + margin};
        middles[triangle] = box.Center();
        order.push_back(triangle);
    }
    if (order.empty()) return;
    m_Boxes.reserve(2 * order.size() / kTrianglesToALeaf + 1);
    m_Boxes.push_back({});
    Split(0, 0, static_cast<uint32_t>(order.size()), order, around, middles);

    m_Triangles.reserve(order.size());
    for (const uint32_t triangle : order) {
        const Vec3 a = corner(triangle, 0), b = corner(triangle, 1), c = corner(triangle, 2);
        m_Triangles.push_back(
            {.corner = a, .toB = b - a, .toC = c - a, .normal = FaceNormal(a, b, c), .index = triangle});
    }
}

void MeshRays::Split(size_t at, uint32_t first, uint32_t count, std::vector<uint32_t>& order,
                     const std::vector<Bounds>& around, const std::vector<Vec3>& middles) {
    Bounds bounds, spread;
    for (uint32_t i = first; i < first + count; ++i) {
        bounds.Include(around[order[i]]);
        spread.Include(middles[order[i]]);
    }
    m_Boxes[at] = {.bounds = bounds, .first = first, .count = count};
    if (count <= kTrianglesToALeaf) return;
    const Vec3 size = spread.Size();
    const int axis = size.x >= size.y ? (size.x >= size.z ? 0 : 2) : (size.y >= size.z ? 1 : 2);
    const auto middle = order.begin() + first + count / 2;
    std::nth_element(order.begin() + first, middle, order.begin() + first + count,
                     [&](uint32_t a, uint32_t b) { return middles[a][axis] < middles[b][axis]; });
    const auto children = static_cast<uint32_t>(m_Boxes.size());
    m_Boxes[at] = {.bounds = bounds, .first = children, .count = 0};
    m_Boxes.resize(m_Boxes.size() + 2);
    Split(children, first, count / 2, order, around, middles);
    Split(children + 1, first + count / 2, count - count / 2, order, around, middles);
}

std::optional<MeshRays::Hit> MeshRays::Nearest(const Vec3& origin, const Vec3& direction, bool bothFaces) const {
    if (m_Boxes.empty()) return std::nullopt;
    std::optional<Hit> nearest;
    uint32_t nearestTriangle = 0;
    // The nearer of two boxes is looked into first, so that the triangles met there rule out the boxes behind them.
    // Halving the triangles at each step, the tree is never deeper than a count of them has bits.
    struct ToVisit {
        uint32_t box = 0;
        float entry = 0;  // where the line enters it
    };
    std::array<ToVisit, 2 * 32> toVisit;
    size_t left = 0;
    const Line line(origin, direction);
    const auto enter = [&](uint32_t index) {
        const std::optional<float> entry = line.Enter(m_Boxes[index].bounds);
        return entry ? std::optional(ToVisit{index, *entry}) : std::nullopt;
    };
    if (const std::optional<ToVisit> root = enter(0)) toVisit[left++] = *root;
    while (left > 0) {
        const auto [at, entry] = toVisit[--left];
        if (nearest && entry > nearest->along) continue;
        const Box& box = m_Boxes[at];
        if (box.count == 0) {
            std::optional<ToVisit> near = enter(box.first), far = enter(box.first + 1);
            if (near && far && far->entry < near->entry) std::swap(near, far);
            if (far) toVisit[left++] = *far;
            if (near) toVisit[left++] = *near;
            continue;
        }
        for (const Triangle& triangle : std::span(m_Triangles).subspan(box.first, box.count)) {
            const std::optional<float> along = MeetTriangle(triangle.corner, triangle.toB, triangle.toC,
                                                            triangle.normal, origin, direction, bothFaces);
            if (!along || *along < 0) continue;
            if (!nearest || *along < nearest->along || (*along == nearest->along && triangle.index < nearestTriangle)) {
                nearest = Hit{*along, triangle.normal};
                nearestTriangle = triangle.index;
            }
        }
    }
    return nearest;
}

}  // namespace torvane
