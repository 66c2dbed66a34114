/*
 * Works out how each particle looks at one moment and adds it to a draw list. Submit asks
 * AppearanceOf for its place, size and colour in world space, then either adds a mesh for it or
 * asks HalfAxes how its picture lies and collects four corners. All the pictures go to the list
 * together at the end, while meshes go one by one. Nothing is stored between calls.
 */
#include "engine/particles/ParticleLook.h"

#include "engine/render/DrawList.h"

namespace torvane {
namespace {

/// A smooth, aimless path of reach 1 along each axis, which starts at the origin and differs with the seed.
Vec3 Wander(const Vec3& seed, float turns) {
    // The seed has length 1, so each pace lies between 0.6 and 1.4, and the axes fall out of step
    // with each other.
    const Vec3 pace = 1.0f + 0.4f * Vec3(seed.y, seed.z, seed.x);
    const Vec3 phase = seed * (5 * kPi);
    // Taking away the value at 0 turns makes the path start at the origin; halving brings a
    // difference of up to 2 back to 1.
    return (glm::sin(phase + pace * (2 * kPi * turns)) - glm::sin(phase)) / 2.0f;
}

}  // namespace

/// One particle as it is to be drawn, in world space.
struct ParticleLook::Appearance {
    Vec3 position;
    Vec3 velocity;
    float size;
    float angle;
    Vec3 axis;
    Color color;
};

void ParticleLook::Describe(Type<ParticleLook>& type) {
    type.Field("form", &ParticleLook::m_Form);
    type.Field("picture", &ParticleLook::m_Picture);
    type.Field("mesh", &ParticleLook::m_Mesh);
    type.Field("aspect", &ParticleLook::m_Aspect);
    type.Field("stretch", &ParticleLook::m_Stretch);
    type.Field("noise", &ParticleLook::m_Noise);
    type.Field("noiseRate", &ParticleLook::m_NoiseRate);
    type.Field("size", &ParticleLook::m_Size);
    type.Field("alpha", &ParticleLook::m_Alpha);
    type.Field("tints", &ParticleLook::m_Tints);
}

// Sizes count whole rather than halved, which leaves room for the corners of a picture: those of a
// square lie about 0.71 of its size from the middle.
float ParticleLook::Reach(float size, float speed) const {
    float growth = 0;
    for (const Curve::Key& key : m_Size.Keys()) growth = std::max(growth, key.value);
    return size * growth * std::max(m_Aspect, 1.0f) + m_Noise +
           (m_Form == ParticleForm::Streak ? speed * m_Stretch : 0);
}

Color ParticleLook::TintAt(float progress) const {
    if (m_Tints.empty()) return kWhite;
    // Three tints at progress 0.75 give place 1.5, midway between the second and third. At
    // progress 1 both indices are the last tint's, so neither runs past the end.
    const float place = progress * static_cast<float>(m_Tints.size() - 1);
    return Lerp(m_Tints[FloorToInt(place)], m_Tints[CeilToInt(place)], glm::fract(place));
}

ParticleLook::Appearance ParticleLook::AppearanceOf(const Particle& particle, const Snapshot& snapshot) const {
    const float age = particle.Age(snapshot.now);
    const float progress = particle.Progress(snapshot.now);
    const Color color = particle.color * TintAt(progress);
    Vec3 position = snapshot.toWorld * Vec4(particle.PositionAt(snapshot.now), 1);
    // Only the drawn place wanders; the flight that collisions follow stays as it was.
    if (m_Noise > 0) position += Wander(particle.axis, age * m_NoiseRate) * (m_Noise * snapshot.scale);
    return {.position = position,
            .velocity = snapshot.toWorld * Vec4(particle.VelocityAt(snapshot.now), 0),
            .size = particle.size * m_Size.Evaluate(progress) * snapshot.scale,
            .angle = particle.angle + particle.spin * age,
            .axis = particle.axis,
            .color = color.WithAlpha(color.a * m_Alpha.Evaluate(progress))};
}

std::pair<Vec3, Vec3> ParticleLook::HalfAxes(const Appearance& appearance, const CameraView& view) const {
    const Vec2 half = Vec2(m_Aspect, 1) * (appearance.size / 2);
    if (m_Form == ParticleForm::Streak) {
        const Vec3 sight = view.DirectionTo(appearance.position);
        // This shrinks to nothing as the particle heads along the line of sight, so the streak
        // shortens with it. At exactly 0 it gives no right side, and the particle is drawn as a
        // billboard below.
        const Vec3 across = Cross(appearance.velocity, sight);
        if (const Vec3 right = Normalized(across); right != Vec3(0))
            return {right * half.x, Cross(sight, right) * (half.y + Length(across) * m_Stretch / 2)};
    }
    // A flake turns about its own axis and so shows its edge at times; the others spin flat in the
    // plane of the view.
    const Quat facing =
        view.rotation * AngleAxis(appearance.angle, m_Form == ParticleForm::Flake ? appearance.axis : kForward);
    return {facing * kRight * half.x, facing * kUp * half.y};
}

void ParticleLook::Submit(const Snapshot& snapshot, const Material& material, DrawList& list) const {
    std::vector<DrawVertex> corners;
    corners.reserve(4 * snapshot.particles.size());
    for (const Particle& particle : snapshot.particles) {
        const Appearance shown = AppearanceOf(particle, snapshot);
        if (shown.size <= 0 || shown.color.a <= 0) continue;

        if (m_Form == ParticleForm::Mesh) {
            const Mat4 toWorld = ComposeMatrix(shown.position, AngleAxis(shown.angle, shown.axis), Vec3(shown.size));
            list.AddMesh(m_Mesh ? *m_Mesh : *Mesh::Cube(), toWorld, material, shown.color);
            continue;
        }
        const auto [right, up] = HalfAxes(shown, list.GetView());
        const Color32 color = Color32::From(shown.color);
        // Each uv of 0 or 1 becomes -1 or 1 along a half axis, going round the picture from its
        // lower left.
        for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            corners.push_back({shown.position + right * (2 * uv.x - 1) + up * (2 * uv.y - 1), uv, color});
    }
    if (!corners.empty()) list.AddQuads(corners, material, m_Picture.get());
}

}  // namespace torvane
