#include "engine/particles/EmitterShape.h"

#include "engine/render/Mesh.h"
#include "engine/scene/Resources.h"

namespace torvane {
namespace {

std::array<Vec3, 3> Corners(const Mesh& mesh, size_t triangle) {
    const auto corner = [&](size_t i) { return mesh.Positions()[mesh.Indices()[3 * triangle + i]]; };
    return {corner(0), corner(1), corner(2)};
}

/// Any direction within so many degrees of this one, all equally likely.
Vec3 Stray(const Vec3& direction, float degrees, RandomStream& random) {
    const float ahead = random.Range(std::cos(ToRadians(degrees)), 1.0f);
    const Vec2 aside = Rotated({std::sqrt(std::max(0.0f, 1 - ahead * ahead)), 0}, random.Range(0.0f, 360.0f));
    return FromToRotation(kForward, direction) * WithZ(aside, ahead);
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
    return {offset + ray.origin * scale, spread > 0 ? Stray(ray.direction, spread, random) : ray.direction};
}

Ray EmitterShape::DrawUnscaled(RandomStream& random) {
    const auto outwards = [&](const Vec3& point) {
        return Ray{(hollow ? Normalized(point) : point) * radius, Normalized(point)};
    };
    const auto centred = [&] { return random.Range(-0.5f, 0.5f); };
    const Vec3 ahead = Normalized(direction);
    switch (kind) {
        case ShapeKind::Sphere: return outwards(random.InsideUnitSphere());
        case ShapeKind::Circle: return outwards(WithZ(random.InsideUnitCircle()));
        case ShapeKind::Cone:
            return {FromToRotation(kForward, ahead) * outwards(WithZ(random.InsideUnitCircle())).origin, ahead};
        case ShapeKind::Box: return {size * Vec3{centred(), centred(), centred()}, ahead};
        case ShapeKind::Mesh: return {PointOnMesh(random), ahead};
    }
    return {};
}

Vec3 EmitterShape::PointOnMesh(RandomStream& random) {
    if (!mesh || mesh->TriangleCount() == 0) return Vec3(0);
    if (m_MeasuredVersion != mesh->Version()) MeasureMesh();

    const auto chosen = std::ranges::lower_bound(m_AreaSoFar, random.Fraction() * m_AreaSoFar.back());
    const auto [a, b, c] = Corners(*mesh, std::min<size_t>(chosen - m_AreaSoFar.begin(), m_AreaSoFar.size() - 1));
    const Vec3 onFarEdge = Lerp(b, c, random.Fraction());
    return Lerp(a, onFarEdge, std::sqrt(random.Fraction()));
}

void EmitterShape::MeasureMesh() {
    m_MeasuredVersion = mesh->Version();
    m_AreaSoFar.clear();
    float area = 0;
    for (int i = 0; i < mesh->TriangleCount(); ++i) {
        const auto [a, b, c] = Corners(*mesh, i);
        m_AreaSoFar.push_back(area += Length(FaceNormal(a, b, c)) / 2);
    }
}

}  // namespace torvane
