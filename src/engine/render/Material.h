#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace torvane {

enum class Shader {
    Lit,
    Unlit,
    /// Unlit, and drained of colour.
    Grey,
    /// Unlit, with a circle of radius "_Silder" cut out around "_Center". On a canvas both are in its own units.
    Hole,
    /// What a camera shows behind everything, described by the material's `sky`.
    Sky,
};
ENUM_NAMES(Shader, Lit, Unlit, Grey, Hole, Sky)

enum class Blend { Opaque, Alpha, Additive };
ENUM_NAMES(Blend, Opaque, Alpha, Additive)

/// A gradient up the screen, with drifting clouds, an aurora and stars. The alpha of those three is their strength.
struct SkyLook {
    static void Describe(Type<SkyLook>& type);
    bool operator==(const SkyLook&) const = default;

    Color top{0.29f, 0.64f, 0.94f};
    Color horizon{0.85f, 0.94f, 1};
    /// The share of the screen's height that lies below the gradient.
    float horizonHeight = 0.2f;
    Color clouds = kClear;
    /// Roughly the share of the sky that the clouds take.
    float cloudCover = 0.4f;
    Color aurora = kClear;
    Color stars = kClear;
};

/// How a surface looks. Its colour is the product of the vertex colour, `color` and the texture.
struct Material {
    static constexpr std::string_view kResourceKind = "materials";

    static void Describe(Type<Material>& type);
    bool operator==(const Material&) const = default;

    /// Lit and opaque: what a renderer without a material uses.
    static const std::shared_ptr<const Material>& Default();
    /// Unlit, blended, double-sided and free of fog: for controls, lines and particles.
    static const std::shared_ptr<const Material>& Flat();

    /// A parameter that was never set reads as zero.
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vec4& value) { parameters[name] = value; }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }

    Shader shader = Shader::Lit;
    Blend blend = Blend::Opaque;
    Color color = kWhite;
    /// With this, vertex colours only choose between two colours: mid grey gives this one, and white gives `color`.
    std::optional<Color> greyColor;
    /// Added to the lit colour.
    Color emission = kBlack;
    /// 0 to 1: the glint and the bright rim of ice.
    float gloss = 0;
    std::shared_ptr<const Texture> texture;
    Vec2 uvOffset{0};
    Vec2 uvScale{1};
    bool fog = true;
    bool doubleSided = false;
    OrderedMap<Vec4> parameters;
    SkyLook sky;
};

}  // namespace torvane
