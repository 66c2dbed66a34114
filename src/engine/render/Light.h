#pragma once

#include "engine/render/ListedComponent.h"

namespace torvane {

enum class ShadowKind { None, Hard, Soft };
ENUM_NAMES(ShadowKind, None, Hard, Soft)

/// What a sun does to a scene. The defaults are a warm key light from the upper left.
struct Sunlight {
    /// Gentler and more from the front, to go with Lighting::Studio.
    static Sunlight Studio() { return {.direction = Normalized(Vec3(0.45f, -0.5f, 0.74f)), .intensity = 0.4f}; }

    /// The way the light travels.
    Vec3 direction = Normalized(Vec3(0.5f, -0.62f, 0.6f));
    Color color{1, 0.93f, 0.8f};
    float intensity = 0.6f;
    ShadowKind shadows = ShadowKind::Hard;
    /// The share of the light that a shadow takes away.
    float shadowStrength = 1;
    /// How far from the camera shadows are drawn.
    float shadowDistance = 90;
};

/// The sun, shining along its node's +Z. Of several, the one enabled last counts.
class Light final : public ListedComponent<Light> {
public:
    static void Describe(Type<Light>& type);
    /// A scene without a light gets the default sun.
    static Sunlight Current();

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    ShadowKind Shadows() const { return m_Shadows; }
    void SetShadows(ShadowKind shadows) { m_Shadows = shadows; }

private:
    Color m_Color = Sunlight().color;
    float m_Intensity = Sunlight().intensity;
    ShadowKind m_Shadows = Sunlight().shadows;
    float m_ShadowStrength = Sunlight().shadowStrength;
    float m_ShadowDistance = Sunlight().shadowDistance;
};

}  // namespace torvane
