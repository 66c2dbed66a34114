/*
 * Measures closed rings of points and roughens them into rock-like outlines. Roughen chips the
 * corners, breaks the edges twice, first coarsely and then finely, and accepts the result only if
 * IsSimple agrees; otherwise it tries again with less depth. Rings may run either way round,
 * because the winding sign is used to find the outside. Most of the work is done in the xy plane,
 * and the last point joins the first.
 */
#include "game/meshgen/authoring/Contour.h"

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "game/meshgen/authoring/Triangulate.h"

namespace torvane::Contour {
namespace {

constexpr float kTolerance = 1e-5f;
/// Edges that come closer than this count as touching.
constexpr float kLeastGap = 0.01f;

/// An edge whose outward normal rises this steeply is a ledge.
constexpr float kLedgeNormalY = 0.9f;
constexpr float kLeastTurnToChip = 50;  // degrees
constexpr float kLargestChip = 0.25f;   // of an edge's length
constexpr float kCragJitter = 0.32f;    // of the distance between crags
/// An edge is first bent in long strokes, and the crags are cut into those.
constexpr float kCragsInABend = 2.6f;
// In depths of a crag
constexpr float kBendDepth = 1.4f;
constexpr float kChipSize = 3;
/// Each attempt that crosses itself is followed by one half as deep.
constexpr int kRoughenAttempts = 4;

// The index wraps, so callers can ask for i + 1 at the end of the ring. The ring must not be
// empty.
Vec2 At(std::span<const Vec3> points, size_t index) {
    return XY(points[index % points.size()]);
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // Clamping keeps the nearest point on the segment. From (0,0) to (4,0), the point (7,4)
    // projects to 28/16, which becomes 1, so the distance is 5. The ends must differ, or this
    // divides by zero.
    return Distance(point, from + along * Clamp01(Dot(point - from, along) / LengthSquared(along)));
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto straddles = [](Vec2 from, Vec2 to, Vec2 p, Vec2 q) {
        // Strictly below zero, so segments that merely touch do not cross. IsSimple catches those
        // by distance.
        return Cross(to - from, p - from) * Cross(to - from, q - from) < 0;
    };
    // Rounding could make two distant pieces of one straight line seem to straddle each other.
    const Rect first{glm::min(a, b), glm::max(a, b)}, second{glm::min(c, d), glm::max(c, d)};
    return first.Overlaps(second) && straddles(a, b, c, d) && straddles(c, d, a, b);
}

/// How far the point is from the ring: positive inside it and negative outside.
float Clearance(std::span<const Vec3> points, Vec2 point) {
    bool inside = false;
    float nearest = kInfinity;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = At(points, i), b = At(points, i + 1);
        nearest = std::min(nearest, DistanceToSegment(point, a, b));
        // Counts the edges to the right of the point, for either winding; an odd number means
        // inside. The uneven comparison counts a corner at exactly this height once. In a square
        // from 0 to 4, (1,1) passes only the right edge and gets 1, while (-1,1) passes two and
        // gets -1.
        if ((a.y > point.y) != (b.y > point.y)) inside ^= (Cross(b - a, point - a) > 0) == (b.y > a.y);
    }
    return inside ? nearest : -nearest;
}

Vec2 Centroid(std::span<const Vec3> points) {
    const Vec2 origin = At(points, 0);
    Vec2 moment{0};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec2 a = At(points, i) - origin, b = At(points, i + 1) - origin;
        moment += (a + b) * Cross(a, b);
    }
    // Sums triangles fanned out from the first point, weighted by area. For (0,0), (3,0), (0,3)
    // the moment is (27,27) and the area 4.5, which gives (1,1). The signed area cancels the
    // winding, but must not be zero.
    return origin + moment / (6 * SignedArea(points));
}

/// Cuts the tip off each blunt outer corner. Spikes and hollows stay as they were drawn.
std::vector<Vec3> ChipCorners(std::span<const Vec3> points, float size, RandomStream& random) {
    const float winding = Sign(SignedArea(points));
    std::vector<Vec3> chipped;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 corner = At(points, i);
        const Vec2 in = corner - At(points, i + points.size() - 1), out = At(points, i + 1) - corner;
        // Positive at outer corners whichever way the ring runs. A square corner turns 90 degrees
        // and is chipped; turns below 50, hollows included, and above 130 are kept.
        const float turn = SignedAngle(in, out) * winding;
        if (turn < kLeastTurnToChip || turn > 180 - kLeastTurnToChip) {
            chipped.push_back(WithZ(corner));
            continue;
        }
        for (const Vec2 edge : {-in, out}) {
            // A chip takes at most a quarter of the edge, so the chips at its two ends cannot
            // meet. With edges of 4 and a size of 3, the reach is 0.5 to 1.
            const float reach = std::min(size, Length(edge) * kLargestChip) * random.Range(0.5f, 1.0f);
            chipped.push_back(WithZ(corner + Normalized(edge) * reach));
        }
    }
    return chipped;
}

std::vector<Vec3> BreakEdges(std::span<const Vec3> points, const Crags& crags, RandomStream& random) {
    const float winding = Sign(SignedArea(points));
    std::vector<Vec3> broken;
    float side = 1;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = At(points, i), edge = At(points, i + 1) - from;
        const Vec2 outward = Normalized(Vec2(edge.y, -edge.x)) * winding;
        const float depth = crags.depth * (outward.y > kLedgeNormalY ? crags.depthOnLedges : 1);
        // An edge of 10 with crags 2.5 apart makes four pieces and so gains three points. One
        // piece or none leaves the edge as it is.
        const int pieces = RoundToInt(Length(edge) / crags.length);

        broken.push_back(WithZ(from));
        for (int piece = 1; piece < pieces; ++piece) {
            // Changing sides more often than not keeps an edge from running straight, and from looking like a saw.
            if (random.Range(0, 3) > 0) side = -side;
            // Neighbours can each shift by 0.32 of a piece, so at least 0.36 remains between them
            // and the points stay in order. With four pieces the first lands between 0.17 and
            // 0.33.
            const float along = (piece + random.Range(-kCragJitter, kCragJitter)) / pieces;
            broken.push_back(WithZ(from + edge * along + outward * (side * depth * random.Range(0.2f, 1.0f))));
        }
    }
    return broken;
}

}  // namespace

// Triangles that turn the other way subtract, which makes hollows come out right. Fewer than three
// points give 0.
float SignedArea(std::span<const Vec3> points) {
    float twice = 0;
    for (size_t i = 1; i + 1 < points.size(); ++i)
        twice += Cross(At(points, i) - At(points, 0), At(points, i + 1) - At(points, 0));
    return twice / 2;
}

bool IsRightTurn(std::span<const Vec3> points, size_t a, size_t b, size_t c) {
    return Cross(XY(points[b] - points[a]), XY(points[c] - points[b])) < 0;
}

bool LinesIntersect(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
    const auto same = [](const Vec3& a, const Vec3& b) { return LengthSquared(a - b) < kTolerance * kTolerance; };
    // Tested first, so a new line may start or end at a corner of the ring.
    if (same(p1, p3) || same(p1, p4) || same(p2, p3) || same(p2, p4)) return false;

    const Vec2 first = XY(p2 - p1), second = XY(p4 - p3), between = XY(p1 - p3);
    const float denominator = Cross(first, second);
    const float alongFirst = Cross(second, between), alongSecond = Cross(first, between);
    if (std::abs(denominator) <= kTolerance)
        return std::abs(alongFirst) <= kTolerance && std::abs(alongSecond) <= kTolerance;

    // For (0,0)-(4,4) and (0,4)-(4,0) the denominator is -32 and both numerators are -16, so they
    // meet halfway along each. Dividing before comparing makes the sign of the denominator
    // irrelevant.
    const auto isOnSegment = [&](float along) { return along / denominator >= 0 && along / denominator <= 1; };
    return isOnSegment(alongFirst) && isOnSegment(alongSecond);
}

bool IntersectsExistingLines(std::span<const Vec3> points, const Vec3& a, const Vec3& b) {
    for (size_t i = 0; i < points.size(); ++i) {
        if (LinesIntersect(a, b, points[i], points[(i + 1) % points.size()])) return true;
    }
    return false;
}

bool IsSimple(std::span<const Vec3> points) {
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = At(points, i), b = At(points, i + 1);
        if (Distance(a, b) < kLeastGap) return false;
        // Visits every point except the edge's own two ends. Checking the points' distance as well
        // as crossings also rejects rings that only brush against themselves.
        for (size_t j = i + 2; j < i + count; ++j) {
            if (DistanceToSegment(At(points, j), a, b) < kLeastGap) return false;
            if (SegmentsCross(a, b, At(points, j), At(points, j + 1))) return false;
        }
    }
    return count >= 3;
}

Vec2 InnerPoint(std::span<const Vec3> points) {
    Vec2 best = Centroid(points);
    float bestClearance = Clearance(points, best);
    if (bestClearance > kLeastGap) return best;

    // The centroid lies outside or on the rim, so the triangle centre with the most room around it
    // is taken instead.
    const std::vector<uint32_t> triangles = Triangulate::Points(points);
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const Vec2 centre = XY(points[triangles[i]] + points[triangles[i + 1]] + points[triangles[i + 2]]) / 3.0f;
        if (const float clearance = Clearance(points, centre); clearance > bestClearance) {
            best = centre;
            bestClearance = clearance;
        }
    }
    return best;
}

std::vector<Vec3> Roughen(std::span<const Vec3> points, const Crags& crags, int seed) {
    Crags attempted = crags;
    for (int attempt = 0; attempt < kRoughenAttempts && crags.length > 0 && crags.depth > 0; ++attempt) {
        // Seeded anew for each attempt, so the same outline, crags and seed give the same result.
        // Adding or reordering random draws changes the shapes.
        RandomStream random(seed);
        const Crags bends{attempted.length * kCragsInABend, attempted.depth * kBendDepth, attempted.depthOnLedges};
        std::vector<Vec3> rough = ChipCorners(points, attempted.depth * kChipSize, random);
        rough = BreakEdges(BreakEdges(rough, bends, random), attempted, random);
        if (IsSimple(rough)) return rough;
        // A depth of 0.4 is followed by 0.2, 0.1 and 0.05, and chips and bends shrink with it. If
        // all four fail, the ring is returned as it was drawn.
        attempted.depth /= 2;
    }
    return {points.begin(), points.end()};
}

}  // namespace torvane::Contour
