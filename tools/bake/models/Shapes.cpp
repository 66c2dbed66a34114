/*
 * Builds the facets of the basic shapes from the keys of a part. All but the rock make a flat
 * outline that Sweep carries through a series of rings: Prism moves it along z, Revolve turns it
 * about y and Tube follows a path. Tidied then drops empty facets and settles which way the rest
 * face, so the builders need only wind theirs consistently. FindShape picks the builder by the key
 * that a part has, and Scatter gives repeatable noise by place.
 */
#include "bake/models/Shapes.h"

#include "bake/Authored.h"
#include "engine/base/Random.h"
#include "engine/physics/Outline.h"
#include "engine/render/Mesh.h"

namespace torvane {
namespace {

using Points = std::vector<Vec2>;
using Facets = std::vector<Facet>;

// Places are rounded to cells of 1/8192, about 0.00012, so that small float errors do not tell
// equal places apart.
constexpr float kCellsPerUnit = 8192;
constexpr float kSmallestArea = 1e-9f;
constexpr float kFullTurn = 360;
constexpr int kMostDivisions = 64;
constexpr int kDefaultSides = 10;
/// A sharp corner of a bevel is drawn in by no more than this many times the bevel.
constexpr float kMitreLimit = 2;

int ReadCount(const Value& value, int fallback, int fewest) {
    const int count = ReadOr(value, fallback);
    if (count < fewest || count > kMostDivisions)
        throw BakeError(value, fmt::format("expected {} to {}", fewest, kMostDivisions));
    return count;
}

int Sides(const Value& part, int fallback = kDefaultSides) {
    return ReadCount(part["sides"], fallback, 3);
}

Outline OutlineOf(const Points& points, const Value& part) {
    Outline outline(points);
    if (outline.Pieces().empty()) throw BakeError(part, "this shape encloses nothing");
    return outline;
}

/// Points along an ellipse, both ends included. Angles run anticlockwise from +x.
Points Arc(Vec2 center, Vec2 radii, float from, float to, int steps) {
    Points points;
    for (int i = 0; i <= steps; ++i)
        points.push_back(center + radii * Rotated({1, 0}, Lerp(from, to, static_cast<float>(i) / steps)));
    return points;
}

/// A regular polygon that stands on a side.
Points Polygon(Vec2 center, Vec2 radii, int sides) {
    // Half a step past straight down, so that the lowest side is level. Four sides give -45, 45,
    // 135 and 225 degrees.
    const float start = kFullTurn / sides / 2 - 90;
    Points points = Arc(center, radii, start, start + kFullTurn, sides);
    // Arc includes both ends, which coincide after a full turn.
    points.pop_back();
    return points;
}

/// Drops facets without area, and turns the rest outwards.
Facets Tidied(Facets facets) {
    // Such facets arise where a ring shrinks to a point, as at the tip of a cone.
    std::erase_if(facets, [](const Facet& f) { return Length(FaceNormal(f[0], f[1], f[2])) < kSmallestArea; });
    float volume = 0;
    // Sums the signed volumes between each facet and the origin, up to a constant factor. A
    // negative sum means that the surface is inside out, and all facets are flipped together. This
    // needs a closed surface that is wound one way throughout.
    for (const auto& [a, b, c] : facets) volume += Dot(a, FaceNormal(a, b, c));
    if (volume < 0) std::ranges::for_each(facets, std::ranges::reverse);
    return facets;
}

/// Skins the places that an outline's corners take in one ring after another.
Facets Sweep(const Outline& outline, int rings, bool capped, const std::function<Vec3(int ring, int corner)>& at) {
    Facets facets;
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int corner = 0; corner < std::ssize(outline.Corners()); ++corner) {
            const int next = outline.Next(corner);
            facets.push_back({at(ring, corner), at(ring, next), at(ring + 1, next)});
            facets.push_back({at(ring, corner), at(ring + 1, next), at(ring + 1, corner)});
        }
    }
    for (const Outline::Piece& piece : outline.Pieces()) {
        // Closes the two ends with fans from the first corner of each piece, wound in opposite
        // order because they face opposite ways.
        for (size_t i = 2; capped && i < piece.size(); ++i) {
            facets.push_back({at(0, piece[0]), at(0, piece[i]), at(0, piece[i - 1])});
            facets.push_back({at(rings - 1, piece[0]), at(rings - 1, piece[i - 1]), at(rings - 1, piece[i])});
        }
    }
    return Tidied(std::move(facets));
}

Facets Stretched(Facets facets, const Vec3& scale) {
    for (Facet& facet : facets) {
        for (Vec3& point : facet) point *= scale;
    }
    // A negative scale can turn the surface inside out and a zero one flattens facets, so it is
    // tidied again.
    return Tidied(std::move(facets));
}

/// Turns an outline of (radius, height) points about the y axis. A part of a turn is centred on the front.
Facets Revolve(const Points& loop, const Value& part) {
    const Outline outline = OutlineOf(loop, part);
    const float sweep = Clamp(ReadOr(part["sweep"], kFullTurn), 1, kFullTurn);
    const int sides = Sides(part);
    // Sides count for a full turn: 12 sides over a sweep of 90 degrees make 3 steps.
    const int steps = std::max(RoundToInt(sides * sweep / kFullTurn), 1);
    const bool whole = sweep == kFullTurn;
    const float start = whole ? kFullTurn / sides / 2 : -sweep / 2;
    return Sweep(outline, steps + 1, !whole, [&](int ring, int corner) {
        const Vec2 point = outline.Corners()[corner];
        // On a full turn the last ring takes the angle of the first, so the surface closes on
        // itself and needs no caps.
        const Vec2 around = Rotated({0, -point.x}, start + sweep * (whole ? ring % steps : ring) / steps);
        return Vec3(around.x, point.y, around.y);
    });
}

/// The same for a profile whose ends are joined to the axis.
Facets RevolveSolid(Points profile, const Value& part) {
    if (profile.empty()) throw BakeError(part, "expected a list of [radius, height]");
    // A profile of {1, 0}, {0.5, 2} goes on to {0, 2} and {0, 0}, and the outline closes along the
    // axis.
    profile.push_back({0, profile.back().y});
    profile.push_back({0, profile.front().y});
    return Revolve(profile, part);
}

/// Along z, centred.
Facets Prism(const Points& points, float depth, float bevel, const Value& part) {
    const Outline outline = OutlineOf(points, part);
    const float half = depth / 2;
    bevel = Clamp(bevel, 0, half);
    // Each pair is how far a ring is drawn in, and its z. Depth 1 with bevel 0.1 gives {0.1,
    // -0.5}, {0, -0.4}, {0, 0.4} and {0.1, 0.5}.
    const Points rings = bevel > 0 ? Points{{bevel, -half}, {0, bevel - half}, {0, half - bevel}, {bevel, half}}
                                   : Points{{0, -half}, {0, half}};
    return Sweep(outline, std::ssize(rings), true, [&](int ring, int corner) {
        const Points& corners = outline.Corners();
        const Vec2 before = Rotated(Normalized(corners[corner] - corners[outline.Previous(corner)]), 90);
        const Vec2 after = Rotated(Normalized(corners[outline.Next(corner)] - corners[corner]), 90);
        const Vec2 between = Normalized(before + after);
        // Lengthens the step at a corner so that both edges move in by the full bevel: at a right
        // angle the dot product is about 0.71 and the length 1.41. The limit keeps sharp corners
        // from shooting across the shape.
        const Vec2 inwards = between / std::max(Dot(between, after), 1 / kMitreLimit);
        return WithZ(corners[corner] + inwards * rings[ring].x, rings[ring].y);
    });
}

Facets Box(const Value& part) {
    const Vec3 half = ReadOr(part["box"], Vec3(1)) * 0.5f;
    // Any wider, and the bevels of two edges would cross.
    const float bevel = std::min(ReadOr(part["bevel"], 0.0f), 0.7f * std::min({half.x, half.y, half.z}));
    Points outline;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // Each corner becomes two points, ordered so that the outline keeps running anticlockwise.
        // With half sizes of 0.5 and a bevel of 0.1, the first corner gives (0.5, 0.4) and (0.4,
        // 0.5).
        const Vec2 first = corner.x == corner.y ? Vec2(0, bevel) : Vec2(bevel, 0);
        outline.push_back(corner * (XY(half) - first));
        outline.push_back(corner * (XY(half) - (bevel - first)));
    }
    return Prism(outline, 2 * half.z, bevel, part);
}

Facets Extrusion(const Value& part) {
    return Prism(ReadOr(part["extrude"], Points()), ReadOr(part["depth"], 0.1f), ReadOr(part["bevel"], 0.0f), part);
}

Facets Sphere(const Value& part) {
    const Vec2 arc = ReadOr(part["arc"], Vec2(-90, 90));
    // Without a count, the rings follow from the sides and the arc: 12 sides from pole to pole
    // give 7.2, so 8 rings.
    const int rings =
        ReadCount(part["rings"], std::max(CeilToInt(1.2f * Sides(part) * (arc.y - arc.x) / kFullTurn), 2), 1);
    Points profile = Arc(Vec2(0), Vec2(1), arc.x, arc.y, rings);
    // The poles must lie exactly on the axis.
    for (Vec2& point : profile) point.x = std::round(point.x * kCellsPerUnit) / kCellsPerUnit;
    return Stretched(RevolveSolid(profile, part), ReadOr(part["sphere"], Vec3(1)));
}

Facets Cylinder(const Value& part) {
    const Vec2 size = ReadOr(part["cylinder"], Vec2(1));
    const Vec2 low(size.x, -size.y / 2);
    const Vec2 high(ReadOr(part["top"], size.x), size.y / 2);
    // No more than either radius or half the height, so that the bevelled points cross neither the
    // axis nor each other.
    const float bevel = std::min({ReadOr(part["bevel"], 0.0f), low.x, high.x, high.y});
    const Vec2 along = Normalized(high - low) * bevel;
    return RevolveSolid({low - Vec2(bevel, 0), low + along, high - along, high - Vec2(bevel, 0)}, part);
}

Facets Cone(const Value& part) {
    const Vec2 size = ReadOr(part["cone"], Vec2(1));
    return RevolveSolid({{size.x, -size.y / 2}, {0, size.y / 2}}, part);
}

Facets Capsule(const Value& part) {
    const Vec2 size = ReadOr(part["capsule"], Vec2(1));
    const float top = ReadOr(part["top"], size.x);
    const int rings = ReadCount(part["rings"], 2, 1);
    // The height includes both round ends: {0.5, 2} puts their centres at -0.5 and 0.5. The
    // straight side is the gap between the two arcs.
    Points profile = Arc({0, size.x - size.y / 2}, Vec2(size.x), -90, 0, rings);
    std::ranges::copy(Arc({0, size.y / 2 - top}, Vec2(top), 0, 90, rings), std::back_inserter(profile));
    profile.front().x = profile.back().x = 0;
    return RevolveSolid(profile, part);
}

Facets Torus(const Value& part) {
    constexpr int kSidesOfSection = 6;
    const Vec2 radii = ReadOr(part["torus"], Vec2(1));
    // Revolve rather than RevolveSolid, which would join the section to the axis and fill the
    // hole.
    return Revolve(Polygon({radii.x, 0}, Vec2(radii.y), ReadCount(part["rings"], kSidesOfSection, 3)), part);
}

Facets Lathe(const Value& part) {
    const Points profile = ReadOr(part["lathe"], Points());
    return ReadOr(part["hollow"], false) ? Revolve(profile, part) : RevolveSolid(profile, part);
}

/// A smooth line through the points, with so many steps between each two.
std::vector<Vec3> Curved(const std::vector<Vec3>& points, int steps) {
    const auto at = [&](int i) { return points[Clamp(i, 0, std::ssize(points) - 1)]; };
    std::vector<Vec3> curve{points.front()};
    for (int i = 0; i + 1 < std::ssize(points); ++i) {
        const Vec3 leaving = at(i) + (at(i + 1) - at(i - 1)) / 6.0f;
        const Vec3 arriving = at(i + 1) - (at(i + 2) - at(i)) / 6.0f;
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const float s = 1 - t;
            // The curve passes through every given point, as t = 1 leaves just at(i + 1). Three
            // points with 4 steps between them make 9.
            curve.push_back(s * s * s * at(i) + 3 * s * t * (s * leaving + t * arriving) + t * t * t * at(i + 1));
        }
    }
    return curve;
}

Facets Tube(const Value& part) {
    constexpr int kSidesOfTube = 6;
    const auto points = ReadOr(part["tube"], std::vector<Vec3>());
    const auto radii = ReadOr(part["radius"], std::vector{0.1f});
    if (points.size() < 2 || radii.empty()) throw BakeError(part, "a tube needs two points and a radius");
    const std::vector<Vec3> path = Curved(points, ReadCount(part["curve"], 1, 1));
    const int last = std::ssize(path) - 1;

    // Each ring is turned as little as possible from the one before, so the tube never twists.
    std::vector<Quat> turns;
    for (int i = 0; i <= last; ++i) {
        const Vec3 heading = Normalized(Normalized(path[std::min(i + 1, last)] - path[i]) +
                                        Normalized(path[i] - path[std::max(i - 1, 0)]));
        const Quat before = turns.empty() ? kNoRotation : turns.back();
        turns.push_back(FromToRotation(before * kForward, heading) * before);
    }
    const Outline section(Polygon(Vec2(0), Vec2(1), Sides(part, kSidesOfTube)));
    return Sweep(section, last + 1, true, [&](int ring, int corner) {
        // Spreads the radii evenly over the rings, whatever the distance between those. Radii of
        // 0.2 and 0.1 over five rings give 0.15 at the middle one.
        const float along = static_cast<float>(ring * (radii.size() - 1)) / last;
        const float radius = Lerp(radii[FloorToInt(along)], radii[CeilToInt(along)], along - std::floor(along));
        return path[ring] + turns[ring] * WithZ(section.Corners()[corner] * radius);
    });
}

Facets Icosahedron() {
    constexpr int kAround = 5;
    const auto rim = [](int i) {
        // Ten points that alternate between an upper and a lower ring of five. The index wraps, so
        // rim(i + 3) also works at the end of the loop.
        const Vec2 around = Rotated({1, 0}, i % (2 * kAround) * kFullTurn / (2 * kAround));
        return Normalized(Vec3(around.x, i % 2 == 0 ? 0.5f : -0.5f, around.y));
    };
    Facets facets;
    for (int i = 0; i < 2 * kAround; i += 2) {
        facets.push_back({kUp, rim(i + 2), rim(i)});
        facets.push_back({rim(i), rim(i + 2), rim(i + 1)});
        facets.push_back({rim(i + 1), rim(i + 2), rim(i + 3)});
        facets.push_back({-kUp, rim(i + 1), rim(i + 3)});
    }
    return facets;
}

Facets Rock(const Value& part) {
    constexpr int kMostDetail = 3;
    Facets facets = Icosahedron();
    for (int level = std::min(ReadOr(part["detail"], 0), kMostDetail); level > 0; --level) {
        // Splits each facet into four at the middles of its edges, pushed out to the unit sphere:
        // 20 facets become 80, 320 and at most 1280. The exchange empties the list for the new
        // facets while the old ones are walked.
        for (const auto& [a, b, c] : std::exchange(facets, {})) {
            const Vec3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
            facets.insert(facets.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
        }
    }
    const float roughness = ReadOr(part["roughness"], 0.2f);
    const int seed = ReadOr(part["seed"], 0);
    for (Facet& facet : facets) {
        for (Vec3& point : facet) point += Scatter(point, seed) * roughness;
    }
    return Stretched(std::move(facets), ReadOr(part["rock"], Vec3(1)));
}

// BuildBody accepts the options listed here beside the keys of any part, so an option that a
// builder starts to read has to be named here too.
constexpr Shape kShapes[]{
    {"box", "bevel", Box},
    {"sphere", "sides rings arc sweep", Sphere},
    {"cylinder", "top bevel sides sweep", Cylinder},
    {"cone", "sides sweep", Cone},
    {"capsule", "top sides rings sweep", Capsule},
    {"torus", "sides rings sweep", Torus},
    {"lathe", "hollow sides sweep", Lathe},
    {"extrude", "depth bevel", Extrusion},
    {"tube", "radius sides curve", Tube},
    {"rock", "detail roughness", Rock},
};

}  // namespace

const Shape* FindShape(const Value& part) {
    // A part with the keys of two shapes gets the first in the table, and BuildBody then refuses
    // the other key as unknown.
    const auto found = std::ranges::find_if(kShapes, [&](const Shape& shape) { return part.Has(shape.name); });
    return found == std::end(kShapes) ? nullptr : found;
}

std::array<int, 3> GridCell(const Vec3& place) {
    const Vec3 scaled = place * kCellsPerUnit;
    return {RoundToInt(scaled.x), RoundToInt(scaled.y), RoundToInt(scaled.z)};
}

Vec3 Scatter(const Vec3& place, int seed) {
    RandomStream stream(seed);
    // Each coordinate reseeds the stream together with bits drawn from the one before, so that a
    // place with x and y swapped is not seeded alike.
    for (const int coordinate : GridCell(place)) stream = RandomStream(uint64_t{stream.Bits()} << 32 ^ coordinate);
    // Braces evaluate from left to right, so the draws go to x, y and z in a fixed order.
    return {stream.Range(-1.0f, 1.0f), stream.Range(-1.0f, 1.0f), stream.Range(-1.0f, 1.0f)};
}

}  // namespace torvane
