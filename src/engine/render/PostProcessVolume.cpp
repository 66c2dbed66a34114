/*
 * Works out one colour grading for the scene from the live volumes and turns gradings into
 * matrices. BlendAll starts from a neutral grading and mixes in the volumes from low to high
 * priority. ToMatrix covers saturation, contrast, exposure and tint; the vignette depends on the
 * place on the screen and stays a separate number.
 */
#include "engine/render/PostProcessVolume.h"

namespace torvane {
namespace {

constexpr Vec3 kLuminance{0.299f, 0.587f, 0.114f};
constexpr float kMidGrey = 0.5f;
constexpr float kPercent = 0.01f;

// A weight of 0 keeps the first grading and 1 gives the second. The enabled flag is not mixed and
// takes its default, true.
ColorGrading Mix(const ColorGrading& from, const ColorGrading& to, float weight) {
    return {.saturation = Lerp(from.saturation, to.saturation, weight),
            .contrast = Lerp(from.contrast, to.contrast, weight),
            .exposure = Lerp(from.exposure, to.exposure, weight),
            .tint = Lerp(from.tint, to.tint, weight),
            .vignette = Lerp(from.vignette, to.vignette, weight)};
}

}  // namespace

REGISTER_COMPONENT(PostProcessVolume);

void ColorGrading::Describe(Type<ColorGrading>& type) {
    type.Field("enabled", &ColorGrading::enabled);
    type.Field("saturation", &ColorGrading::saturation);
    type.Field("contrast", &ColorGrading::contrast);
    type.Field("exposure", &ColorGrading::exposure);
    type.Field("tint", &ColorGrading::tint);
    type.Field("vignette", &ColorGrading::vignette);
}

Mat4 ColorGrading::ToMatrix() const {
    const float vividness = std::max(1 + saturation * kPercent, 0.0f);
    // Blends a colour with its own luminance. The weights add up to 1, so greys stay as they are.
    // A saturation of -100 gives a vividness of 0 and leaves luminance alone; the clamp above
    // keeps lower values from inverting colours.
    const Mat4 saturate(glm::outerProduct(Vec3(1 - vividness), kLuminance) + glm::mat3(vividness));
    const float steepness = 1 + contrast * kPercent;
    // Scales around mid grey: a contrast of 50 gives a steepness of 1.5 and an offset of -0.25, so
    // 0.5 stays 0.5 and 0.7 becomes 0.8.
    const Mat4 steepen = ComposeMatrix(Vec3(kMidGrey * (1 - steepness)), kNoRotation, Vec3(steepness));
    const Mat4 expose = ComposeMatrix(Vec3(0), kNoRotation, Vec3(tint.r, tint.g, tint.b) * std::exp2(exposure));
    // Applied from right to left: contrast, then exposure and tint, then saturation. Thus a full
    // loss of saturation greys the tint as well.
    return saturate * expose * steepen;
}

void PostProcessProfile::Describe(Type<PostProcessProfile>& type) {
    type.Field("colorGrading", &PostProcessProfile::colorGrading);
}

void PostProcessVolume::Describe(Type<PostProcessVolume>& type) {
    type.Order(kEngineOrder);
    type.Field("profile", &PostProcessVolume::m_Profile);
    type.Field("weight", &PostProcessVolume::m_Weight);
    type.Field("priority", &PostProcessVolume::m_Priority);
}

ColorGrading PostProcessVolume::BlendAll() {
    // A copy, because sorting must not disturb the shared list. The sort is stable, so volumes of
    // equal priority blend in the order they were enabled.
    std::vector<PostProcessVolume*> volumes = AllLive();
    std::ranges::stable_sort(volumes, {}, &PostProcessVolume::m_Priority);
    ColorGrading blend;
    for (const PostProcessVolume* volume : volumes) {
        // At weight 1 a volume replaces the whole blend so far, the values it left at their
        // defaults included. A saturation of -100 followed by 0 at weight 0.5 ends at -50.
        if (volume->m_Profile && volume->m_Profile->colorGrading.enabled)
            blend = Mix(blend, volume->m_Profile->colorGrading, volume->m_Weight);
    }
    return blend;
}

}  // namespace torvane
