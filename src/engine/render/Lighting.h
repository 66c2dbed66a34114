#pragma once

#include "engine/render/Material.h"

namespace torvane {

enum class FogMode { Linear, Exponential, ExponentialSquared };
ENUM_NAMES(FogMode, Linear, Exponential, ExponentialSquared)

enum class AmbientMode {
    /// The sky colour from above, the equator colour from the sides and the ground colour from below.
    Trilight,
    /// The sky colour from everywhere.
    Flat,
};
ENUM_NAMES(AmbientMode, Trilight, Flat)

/// The air and the ambient light of the whole scene.
struct Lighting {
    /// What is drawn with. It stays as it was set until it is set again, whatever scenes come and go.
    static Lighting& Current();
    /// Bright and nearly neutral, for models on a canvas and in portraits.
    static const Lighting& Studio();

    /// The ambient light on a surface that faces that way.
    Color AmbientFor(const Vec3& normal) const;

    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStart = 0;
    float fogEnd = 300;

    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientSky{0.66f, 0.68f, 0.82f};
    Color ambientEquator{0.62f, 0.6f, 0.76f};
    Color ambientGround{0.5f, 0.45f, 0.6f};

    /// A material with the Sky shader, or null.
    std::shared_ptr<const Material> skybox;

    // Kept for whoever sets them; nothing draws halos or flares.
    float haloStrength = 0.5f;
    float flareStrength = 1;
};

/// What the device can afford.
struct RenderQuality {
    static RenderQuality& Current();

    /// Overrules the sun when off.
    bool shadows = true;
};

}  // namespace torvane
