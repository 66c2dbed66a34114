#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Component.h"

namespace torvane {

/// A scene's fog, ambient light and sky, which it hands to the renderer as it wakes.
class RenderSettings final : public Component {
public:
    static void Describe(Type<RenderSettings>& type);

    void OnCreate() override;

    /// For the level's camera to copy.
    std::shared_ptr<const PostProcessProfile> m_PostProcessingProfileRef;

private:
    static constexpr Color kDefaultAmbient{0.2f, 0.2f, 0.2f};

    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float linearFogStart = 0;
    float linearFogEnd = 300;
    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientColourSky = kDefaultAmbient;
    Color ambientColourEquator = kDefaultAmbient;
    Color ambientColourGround = kDefaultAmbient;
    std::shared_ptr<const Material> skyboxMaterial;
    float haloStrength = 0.5f;
    float flareStrength = 1;
};

}  // namespace torvane
