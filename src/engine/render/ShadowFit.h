#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/Light.h"

namespace torvane {

class Camera;
class Renderer;

/// The sun's view of just that part of the world where a camera can see a shadow.
struct ShadowFit {
    /// Nothing if no shadow can fall on the renderers in view.
    static std::optional<ShadowFit> Find(const Camera& camera, std::span<Renderer* const> inView, const Sunlight& sun,
                                         int mapSize);

    CameraView view;
    /// In world units.
    float texelSize = 0;
    std::vector<Renderer*> casters;
};

}  // namespace torvane
