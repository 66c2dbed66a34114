#pragma once

#include "engine/render/ListedComponent.h"

namespace torvane {

/// A change to the colours of the whole scene. The defaults change nothing.
struct ColorGrading {
    static constexpr float kGrey = -100;

    static void Describe(Type<ColorGrading>& type);

    /// The affine map from a colour to its graded self.
    Mat4 ToMatrix() const;

    bool enabled = true;
    /// -100 is grey, 100 twice as vivid.
    float saturation = 0;
    /// -100 to 100.
    float contrast = 0;
    /// In stops: -1 halves the brightness.
    float exposure = 0;
    Color tint = kWhite;
    /// 0 to 1: how much the corners darken.
    float vignette = 0;
};

/// The look that a volume gives. A loaded one is shared, so change a copy of it.
struct PostProcessProfile {
    static constexpr std::string_view kResourceKind = "profiles";

    static void Describe(Type<PostProcessProfile>& type);

    ColorGrading colorGrading;
};

/// Lays its profile over the scene, as strongly as its weight says. Canvases are left as they are.
class PostProcessVolume final : public ListedComponent<PostProcessVolume> {
public:
    static void Describe(Type<PostProcessVolume>& type);
    /// Every live volume, blended in by rising priority.
    static ColorGrading BlendAll();

    /// 0 to 1.
    void SetWeight(float weight) { m_Weight = weight; }
    const std::shared_ptr<PostProcessProfile>& GetProfile() const { return m_Profile; }
    void SetProfile(std::shared_ptr<PostProcessProfile> profile) { m_Profile = std::move(profile); }

private:
    std::shared_ptr<PostProcessProfile> m_Profile;
    float m_Weight = 1;
    int m_Priority = 0;
};

}  // namespace torvane
