/*
 * Turns a loop of points into an anticlockwise outline, the convex pieces that fill it and boxes
 * about runs of its edges. The points are tidied first, then cut into triangles, which are joined
 * across shared edges while they stay convex and small enough. Cutting relies on the tidied order,
 * since it takes a left turn for a corner that sticks out. Outlines made through Of are kept in
 * one table, found by the bytes of their points.
 */
#include "engine/physics/Outline.h"

#include <map>
#include <numeric>

namespace torvane {
namespace {

using Piece = Outline::Piece;

/// A corner this close to the line between its neighbours adds nothing.
constexpr float kStraightness = 1e-4f;
constexpr size_t kMostRemembered = 4096;

/// Positive for a turn to the left.
float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
    return Cross(b - a, c - b);
}

std::vector<Vec2> Tidied(std::vector<Vec2> points) {
    std::erase_if(points, [](const Vec2& point) { return !std::isfinite(point.x + point.y); });
    // Goes round until every corner left has been kept in one unbroken round. Dropping a corner
    // gives its neighbours new neighbours, so the count starts again.
    for (size_t i = 0, kept = 0; points.size() >= 3 && kept < points.size(); i %= points.size()) {
        const Vec2 before = points[(i + points.size() - 1) % points.size()];
        const Vec2 after = points[(i + 1) % points.size()];
        // The turn is the corner's height above the line from before to after, times that line's
        // length, so this compares the height alone. A repeated point or a spike back to the same
        // point gives 0 and goes too.
        if (std::abs(Turn(before, points[i], after)) > kStraightness * Distance(before, after)) {
            ++i;
            ++kept;
        } else {
            points.erase(points.begin() + static_cast<ptrdiff_t>(i));
            kept = 0;
        }
    }
    if (points.size() < 3) return {};

    // Twice the signed area, summed as a fan about the first point. Only its sign matters:
    // negative means clockwise.
    float area = 0;
    for (size_t i = 2; i < points.size(); ++i) area += Turn(points[0], points[i - 1], points[i]);
    if (area < 0) std::ranges::reverse(points);
    return points;
}

/// Cuts corners off one by one, the shortest cut first, which keeps the triangles plump.
std::vector<Piece> Triangulate(const std::vector<Vec2>& corners) {
    std::vector<int> ring(corners.size());
    std::iota(ring.begin(), ring.end(), 0);
    const auto earAt = [&](size_t i) {
        return Piece{ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
    };
    // The length of the edge that cutting off this corner would leave, or infinity if the corner
    // turns inwards or another lies in or on its triangle.
    const auto cutLength = [&](size_t i) {
        const Piece ear = earAt(i);
        const Vec2 a = corners[ear[0]], b = corners[ear[1]], c = corners[ear[2]];
        const auto isInTheWay = [&](int other) {
            // Corners are compared by position, so that one lying exactly on a corner of the
            // triangle does not block the cut.
            const Vec2 p = corners[other];
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        return Turn(a, b, c) <= 0 || std::ranges::any_of(ring, isInTheWay) ? kInfinity : Distance(a, c);
    };

    std::vector<float> cuts;
    cuts.reserve(ring.size());
    for (size_t i = 0; i < ring.size(); ++i) cuts.push_back(cutLength(i));

    std::vector<Piece> triangles;
    while (ring.size() >= 3) {
        // An outline that crosses itself can run out of clean cuts. It then loses a corner instead.
        const auto best = std::ranges::min_element(cuts) - cuts.begin();
        if (cuts[best] != kInfinity) triangles.push_back(earAt(best));
        ring.erase(ring.begin() + best);
        cuts.erase(cuts.begin() + best);
        // After the erase, `best` is the corner that followed the lost one. It and the one before
        // are the two whose neighbours changed. A square gives two triangles, and the loop ends
        // with two corners left.
        for (const size_t i : {best % ring.size(), (best + ring.size() - 1) % ring.size()}) cuts[i] = cutLength(i);
    }
    return triangles;
}

bool IsConvex(const Piece& piece, const std::vector<Vec2>& corners) {
    const auto at = [&](size_t i) { return corners[piece[i % piece.size()]]; };
    for (size_t i = 0; i < piece.size(); ++i) {
        if (Turn(at(i), at(i + 1), at(i + 2)) <= 0) return false;
    }
    return true;
}

/// The first piece has the edge from-to, and the second has it the other way round.
Piece Joined(Piece first, Piece second, int from, int to) {
    // With the edge 0 to 2, {0, 2, 3} becomes {2, 3, 0} and {0, 1, 2} stays. Adding the second
    // without its ends gives {2, 3, 0, 1}.
    std::ranges::rotate(first, std::ranges::find(first, to));
    std::ranges::rotate(second, std::ranges::find(second, from));
    first.insert(first.end(), second.begin() + 1, second.end() - 1);
    return first;
}

/// Removes every inner edge that the pieces can do without.
std::vector<Piece> Merged(std::vector<Piece> pieces, const std::vector<Vec2>& corners) {
    std::map<std::pair<int, int>, size_t> ownerOfEdge;
    const auto claimEdges = [&](size_t owner) {
        const Piece& piece = pieces[owner];
        for (size_t i = 0; i < piece.size(); ++i) ownerOfEdge[{piece[i], piece[(i + 1) % piece.size()]}] = owner;
    };
    for (size_t i = 0; i < pieces.size(); ++i) claimEdges(i);

    // Joining adds no new edges, so claiming them again only changes owners already in the map and
    // the walk stays valid. `owner` is a reference and shows such changes.
    for (const auto& [edge, owner] : ownerOfEdge) {
        const auto across = ownerOfEdge.find({edge.second, edge.first});
        // Each inner edge is listed both ways round and handled once, from its lower corner. An
        // edge with no partner is on the outline.
        if (edge.first > edge.second || across == ownerOfEdge.end()) continue;

        Piece joined = Joined(pieces[owner], pieces[across->second], edge.first, edge.second);
        if (joined.size() > Outline::kMaxPieceCorners || !IsConvex(joined, corners)) continue;
        pieces[across->second].clear();
        pieces[owner] = std::move(joined);
        claimEdges(owner);
    }
    std::erase(pieces, Piece{});
    return pieces;
}

}  // namespace

std::shared_ptr<const Outline> Outline::Of(const std::vector<Vec2>& points) {
    static std::unordered_map<std::string, std::shared_ptr<const Outline>> remembered;
    // Cleared before the lookup, as a new entry held by the table alone would be dropped as well.
    // Outlines in use elsewhere stay, so the table can outgrow the limit.
    if (remembered.size() >= kMostRemembered) {
        std::erase_if(remembered, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
    const auto bytes = reinterpret_cast<const char*>(points.data());
    auto& outline = remembered[std::string(bytes, bytes + points.size() * sizeof(Vec2))];
    if (!outline) outline = std::make_shared<Outline>(points);
    return outline;
}

Outline::Outline(const std::vector<Vec2>& points)
    : m_Corners(Tidied(points)), m_Pieces(Merged(Triangulate(m_Corners), m_Corners)) {
    for (int first = 0; first < std::ssize(m_Corners); first += kRunEdges) {
        // A run's first edge starts at the corner before it, so the box starts there. With 70
        // corners the runs begin at 0, 32 and 64, and the second box also takes in corner 31.
        Rect& run = m_Runs.emplace_back(Rect{m_Corners[Previous(first)], m_Corners[Previous(first)]});
        for (int corner = first; corner < std::min(first + kRunEdges, static_cast<int>(m_Corners.size())); ++corner) {
            run.min = glm::min(run.min, m_Corners[corner]);
            run.max = glm::max(run.max, m_Corners[corner]);
        }
    }
}

bool Outline::Contains(const Vec2& point) const {
    bool inside = false;
    for (int i = 0; i < std::ssize(m_Corners); ++i) {
        const Vec2 a = m_Corners[i], b = m_Corners[Next(i)];
        // Counts the edges crossed to the right of the point; an odd number means inside. An end
        // level with the point counts as below it, so a line through a corner is not counted twice
        // where the outline passes upwards.
        if ((a.y > point.y) != (b.y > point.y) && (Turn(a, b, point) > 0) == (b.y > a.y)) inside = !inside;
    }
    return inside;
}

}  // namespace torvane
