/*
 * Draws triangles in software, with a depth buffer and without perspective. Add collects corners
 * in world space, and Draw turns them towards the eye, lights them, fits them into an enlarged
 * picture, fills the triangles and shrinks the result. Light is worked out at the corners and
 * blended across each triangle by Fill.
 */
#include "bake/pictures/Portrait.h"

#include "engine/render/Light.h"
#include "engine/render/Lighting.h"

namespace torvane {
namespace {

constexpr int kSupersampling = 3;
/// The share of the picture that a fitted subject takes.
constexpr float kFill = 0.92f;

/// A corner on the picture: x and y in pixels from its bottom left, z away from the eye.
struct Spot {
    Vec3 place;
    Color color;
};

Color LightOn(const Vec3& normal) {
    if (normal == Vec3(0)) return kWhite;
    const Sunlight sun = Sunlight::Studio();
    const float facing = std::max(Dot(normal, -sun.direction), 0.0f);
    return Lighting::Studio().AmbientFor(normal) + sun.color * (sun.intensity * facing);
}

void Fill(std::span<const Spot> spots, Pixels& pixels, std::vector<float>& depths) {
    const Vec2 a = spots[0].place, b = spots[1].place, c = spots[2].place;
    const float area = Cross(b - a, c - a);
    // Clockwise corners give a negative area: (0, 0), (0, 2), (2, 0) gives -4. Leaving at 0 also
    // keeps the division by the area defined.
    if (area >= 0) return;  // seen from behind

    const Vec2i low = glm::max(glm::min(a, glm::min(b, c)), Vec2(0));
    const Vec2i high = glm::min(glm::max(a, glm::max(b, c)), Vec2(pixels.size - 1));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 p = Vec2(x, y) + 0.5f;
            const Vec3 share = Vec3(Cross(b - p, c - p), Cross(c - p, a - p), Cross(a - p, b - p)) / area;
            const float depth = Dot(share, Vec3(spots[0].place.z, spots[1].place.z, spots[2].place.z));
            float& nearest = depths[y * pixels.size.x + x];
            // A share below 0 means that the point lies outside an edge. At equal depth the later
            // triangle wins.
            if (std::min({share.x, share.y, share.z}) < 0 || depth > nearest) continue;
            nearest = depth;
            const Color color = spots[0].color * share.x + spots[1].color * share.y + spots[2].color * share.z;
            pixels.At(x, pixels.size.y - 1 - y) = Color32::From(color.WithAlpha(1));
        }
    }
}

}  // namespace

void Portrait::Add(const Mesh& mesh, const Mat4& toWorld, const Material& material) {
    const glm::mat3 normalToWorld = material.shader == Shader::Lit ? NormalMatrix(toWorld) : glm::mat3(0);
    std::vector<uint32_t> indices = mesh.Indices();
    // Reversing the whole list turns each triangle round and keeps the threes together: 0 1 2 3 4
    // 5 becomes 5 4 3 2 1 0.
    if (Mirrors(toWorld)) std::ranges::reverse(indices);
    for (const uint32_t i : indices) {
        m_Corners.push_back({toWorld * Vec4(mesh.Positions()[i], 1), Normalized(normalToWorld * mesh.Normals()[i]),
                             mesh.Colors()[i].ToColor() * material.color, material.emission});
    }
}

Pixels Portrait::Draw(const Framing& framing) const {
    const Quat toEye = Inverse(Euler(framing.view.y, -framing.view.x, 0));
    std::vector<Spot> spots;
    Bounds seen;
    for (const Corner& corner : m_Corners) {
        // The normal is turned as well, so the light stays fixed to the eye and falls from the
        // same side in every view.
        spots.push_back({toEye * corner.position, corner.color * LightOn(toEye * corner.normal) + corner.emission});
        seen.Include(spots.back().place);
    }

    Pixels pixels(framing.size * kSupersampling);
    const Vec2 room = Vec2(pixels.size) / XY(seen.Size());
    // A subject 2 by 1 in a square of 960 pixels has room for 480 and 960 pixels per unit; the
    // smaller, times 0.92, makes it 883 pixels wide at zoom 1.
    const float scale = std::min(room.x, room.y) * kFill * framing.zoom;
    const Vec2 focus = XY(seen.min) + XY(seen.Size()) * framing.focus;
    for (Spot& spot : spots) spot.place = (spot.place - WithZ(focus)) * scale + WithZ(pixels.size / 2);

    std::vector depths(pixels.colors.size(), kInfinity);
    for (size_t i = 0; i < spots.size(); i += 3) Fill(std::span(spots).subspan(i, 3), pixels, depths);
    return pixels.Shrunk(kSupersampling);
}

}  // namespace torvane
