/*
 * Fits an orthographic view along the sunlight to what one camera can see shaded. It gathers the
 * seen parts of lit receivers in the sun's space, collects the casters that could shade them, then
 * rounds the size and position of the map so that its texels hold still.
 */
#include "engine/render/ShadowFit.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace torvane {
namespace {

/// The map's reach changes only in these steps, so that the edges of shadows hold still as the camera moves.
constexpr float kSizeStepsPerDoubling = 3;
// Leaves about half a percent on each side, while snapping moves the map by at most half a texel,
// 0.05% of a map 1024 texels wide.
constexpr float kRoomForSnapping = 1.01f;
constexpr float kDepthMargin = 1;

/// The part of a box that the camera may see, no further off than a limit.
Bounds SeenPart(const Bounds& box, const Camera& camera, const CameraView& view, float limit) {
    // Depths run from middle - reach to middle + reach: extents (1, 2, 3) seen along z from 10
    // away span 7 to 13.
    const float middle = view.DepthOf(box.Center());
    const float reach = Dot(glm::abs(view.Forward()), box.Extents());
    if (middle - reach > limit) return {};

    Bounds slice;
    for (const float depth : {std::max(middle - reach, camera.NearClip()), std::min(middle + reach, limit)}) {
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)})
            slice.Include(camera.ViewportToWorld(WithZ(corner, depth)));
    }
    if (!slice.Overlaps(box)) return {};
    return {glm::max(slice.min, box.min), glm::min(slice.max, box.max)};
}

}  // namespace

std::optional<ShadowFit> ShadowFit::Find(const Camera& camera, std::span<Renderer* const> inView, const Sunlight& sun,
                                         int mapSize) {
    const CameraView eye = camera.GetView();
    // Within about 8 degrees of vertical, kUp is too nearly parallel to the light to fix a
    // rotation.
    const Quat rotation = LookRotation(sun.direction, std::abs(sun.direction.y) > 0.99f ? kForward : kUp);
    // Rotation alone, with no position, so the texel grid stays put in the world while the sun
    // does.
    const Mat4 worldToSun = glm::mat4_cast(Inverse(rotation));

    Bounds shaded;
    for (const Renderer* renderer : inView) {
        if (renderer->ReceivesShadows() && renderer->GetMaterial()->shader == Shader::Lit)
            shaded.Include(SeenPart(renderer->WorldBounds(), camera, eye, sun.shadowDistance).Transformed(worldToSun));
    }
    if (shaded.IsEmpty()) return std::nullopt;

    ShadowFit fit;
    float nearest = shaded.min.z;
    // Depth grows along the light, so this box is open towards the sun: a caster out of the
    // camera's view still counts, one wholly beyond the shaded part does not.
    const Bounds towardsSun{WithZ(XY(shaded.min), -kInfinity), shaded.max};
    for (Renderer* renderer : Renderer::AllLive()) {
        if (!renderer->CastsShadows() || renderer->IsOnCanvas() || !camera.Shows(renderer->GetNode().Layer())) continue;
        const Bounds box = renderer->WorldBounds().Transformed(worldToSun);
        if (box.IsEmpty() || !box.Overlaps(towardsSun)) continue;
        fit.casters.push_back(renderer);
        // Draws the near plane back far enough to keep tall casters whole.
        nearest = std::min(nearest, box.min.z);
    }
    if (fit.casters.empty()) return std::nullopt;

    const Vec2 needed = glm::max(XY(shaded.Size()) * kRoomForSnapping, 1.0f);
    // A need of 9 or 10 units gives 10.08, and 10.5 gives 12.70; the least need of 1 keeps the
    // logarithm from falling below zero.
    const Vec2 size = glm::exp2(glm::ceil(glm::log2(needed) * kSizeStepsPerDoubling) / kSizeStepsPerDoubling);
    const Vec2 texel = size / static_cast<float>(mapSize);
    // Moves in whole texels: with a texel of 1/64, 3.01 becomes 193 texels, or 3.015625.
    const Vec2 low = glm::round((XY(shaded.Center()) - size * 0.5f) / texel) * texel;
    const Mat4 projection = glm::orthoLH_NO(low.x, low.x + size.x, low.y, low.y + size.y, nearest - kDepthMargin,
                                            shaded.max.z + kDepthMargin);
    fit.view = {.rotation = rotation, .orthographic = true, .worldToClip = projection * worldToSun};
    fit.texelSize = std::max(texel.x, texel.y);
    return fit;
}

}  // namespace torvane
