/*
 * Draws the ray on which a particle is born: an origin within or on the chosen shape, and a
 * direction to leave by. Draw takes a ray from DrawUnscaled, scales and then offsets its origin,
 * and strays its direction last. Two caches keep repeated draws cheap: the aim, renewed when the
 * direction's bits change, and the mesh's triangles with their running areas, renewed when the
 * mesh's version changes. Drawing may refresh either, so it changes the shape.
 */
#include "engine/particles/EmitterShape.h"

#include <bit>
#include <cstring>

#include "engine/render/Mesh.h"
#include "engine/scene/Resources.h"

namespace torvane {
namespace {

std::array<Vec3, 3> Corners(const Mesh& mesh, size_t triangle) {
    const auto corner = [&](size_t i) { return mesh.Positions()[mesh.Indices()[3 * triangle + i]]; };
    return {corner(0), corner(1), corner(2)};
}

/// Any direction within so many degrees of the one that this turns ahead to, all equally likely.
Vec3 Stray(const Quat& turn, float degrees, RandomStream& random) {
    // Equal bands of height on a sphere have equal areas, so drawing the cosine evenly, rather
    // than the angle, keeps directions from crowding the middle. 60 degrees draws from 0.5 to 1.
    const float ahead = random.Range(std::cos(ToRadians(degrees)), 1.0f);
    const Vec2 aside = Rotated({std::sqrt(std::max(0.0f, 1 - ahead * ahead)), 0}, random.Range(0.0f, 360.0f));
    return turn * WithZ(aside, ahead);
}

}  // namespace

void EmitterShape::Describe(Type<EmitterShape>& type) {
    type.Field("kind", &EmitterShape::kind);
    type.Field("radius", &EmitterShape::radius);
    type.Field("hollow", &EmitterShape::hollow);
    type.Field("size", &EmitterShape::size);
    type.Field("mesh", &EmitterShape::mesh);
    type.Field("direction", &EmitterShape::direction);
    type.Field("spread", &EmitterShape::spread);
    type.Field("offset", &EmitterShape::offset);
    type.Field("scale", &EmitterShape::scale);
}

Ray EmitterShape::Draw(RandomStream& random) {
    const Ray ray = DrawUnscaled(random);
    // The scale stretches where particles start but never bends their directions.
    if (spread <= 0) return {offset + ray.origin * scale, ray.direction};
    const bool outwards = kind == ShapeKind::Sphere || kind == ShapeKind::Circle;
    // A sphere or circle gives each particle its own direction to stray from; the other shapes
    // share the cached turn.
    const Quat turn = outwards ? FromToRotation(kForward, ray.direction) : GetAim().turn;
    return {offset + ray.origin * scale, Stray(turn, spread, random)};
}

const EmitterShape::Aim& EmitterShape::GetAim() {
    // By its bits, as a turn towards -0 may differ from one towards 0.
    if (!m_AimedAlong || std::memcmp(&*m_AimedAlong, &direction, sizeof direction) != 0) {
        m_AimedAlong = direction;
        m_Aim.ahead = Normalized(direction);
        m_Aim.turn = FromToRotation(kForward, m_Aim.ahead);
    }
    return m_Aim;
}

Ray EmitterShape::DrawUnscaled(RandomStream& random) {
    const auto outwards = [&](const Vec3& point) {
        // The direction is taken before the radius applies, so a radius of 0 still sends particles
        // outwards.
        return Ray{(hollow ? Normalized(point) : point) * radius, Normalized(point)};
    };
    const auto centred = [&] { return random.Range(-0.5f, 0.5f); };
    const auto& [ahead, turn] = GetAim();
    switch (kind) {
        case ShapeKind::Sphere: return outwards(random.InsideUnitSphere());
        case ShapeKind::Circle: return outwards(WithZ(random.InsideUnitCircle()));
        // Only the origin of the disc's ray is kept, so without spread a cone's particles fly
        // parallel.
        case ShapeKind::Cone: return {turn * outwards(WithZ(random.InsideUnitCircle())).origin, ahead};
        case ShapeKind::Box: return {size * Vec3{centred(), centred(), centred()}, ahead};
        case ShapeKind::Mesh: return {PointOnMesh(random), ahead};
    }
    return {};
}

Vec3 EmitterShape::PointOnMesh(RandomStream& random) {
    // This also keeps back() below from meeting an empty list.
    if (!mesh || mesh->TriangleCount() == 0) return Vec3(0);
    if (m_MeasuredVersion != mesh->Version()) MeasureMesh();

    // The first triangle whose area so far reaches the draw. A fraction within a step draws an area between those
    // drawn at the step's ends, so the triangle lies between the two they choose.
    const float fraction = random.Fraction();
    // With areas 1 and 3 the sums are 1 and 4, so a fraction of 0.5 draws 2 and chooses the second
    // triangle.
    const float drawn = fraction * m_Triangles.back().areaSoFar;
    auto from = m_Triangles.begin(), to = m_Triangles.end();
    if (!m_FirstOfStep.empty()) {
        const size_t steps = m_FirstOfStep.size() - 1;
        const size_t step = std::min(static_cast<size_t>(fraction * static_cast<float>(steps)), steps - 1);
        from += m_FirstOfStep[step];
        // The 1 is added because the next step's first triangle may itself be the choice, and the
        // end of a search is exclusive.
        to = m_Triangles.begin() + m_FirstOfStep[step + 1] + 1;
    }
    const auto chosen = std::ranges::lower_bound(from, to, drawn, {}, &Triangle::areaSoFar);
    const auto [a, b, c] = std::min(chosen, m_Triangles.end() - 1)->corners;
    const Vec3 onFarEdge = Lerp(b, c, random.Fraction());
    // The square root makes up for the triangle widening away from a: a quarter of the draws fall
    // in the nearer half, which holds a quarter of the area.
    return Lerp(a, onFarEdge, std::sqrt(random.Fraction()));
}

void EmitterShape::MeasureMesh() {
    m_MeasuredVersion = mesh->Version();
    m_Triangles.clear();
    float area = 0;
    for (int i = 0; i < mesh->TriangleCount(); ++i) {
        const std::array<Vec3, 3> corners = Corners(*mesh, i);
        m_Triangles.push_back({area += Length(FaceNormal(corners[0], corners[1], corners[2])) / 2, corners});
    }

    // Steps of a power of two split the fraction exactly, and draw their ends' areas as a draw does.
    m_FirstOfStep.clear();
    if (!std::isfinite(area)) return;
    const size_t steps = std::bit_ceil(m_Triangles.size());
    // One entry more than there are steps, since each step reads the next one's too: 3 triangles
    // make 4 steps and 5 entries.
    for (size_t step = 0; step <= steps; ++step) {
        const float drawn = static_cast<float>(step) / static_cast<float>(steps) * area;
        m_FirstOfStep.push_back(std::ranges::lower_bound(m_Triangles, drawn, {}, &Triangle::areaSoFar) -
                                m_Triangles.begin());
    }
}

}  // namespace torvane
