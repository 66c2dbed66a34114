/*
 * Gathers what the shaders need to know about a view, its light, its fog and its grading into the
 * settings of one pass. Scenes and canvases start from the same view settings and then add light:
 * the current sun for a scene, a fixed studio for a canvas. The order matters in a scene, where
 * the shadow offset goes into a slot that setting the light resets. The list of programs at the
 * end repeats the combinations of switches that these passes can have, and has to change along
 * with them.
 */
#include "engine/render/gl/Passes.h"

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/PostProcessVolume.h"

namespace torvane::Passes {
namespace {

/// How far off a surface its shadow is looked up, in texels of the map.
constexpr float kShadowOffset = 1.1f;
// Keeps the linear curve from dividing by zero where fog starts and ends at the same depth.
constexpr float kShortestFog = 0.001f;

Pass ForView(const CameraView& view, Vec2 surfaceSize) {
    // The shader takes the eye minus the point times w. With w at 0 that is one direction for the
    // whole orthographic view; with 1 it runs from the point to the eye.
    return {.uniforms = {.worldToClip = view.worldToClip,
                         .eye = view.orthographic ? Vec4(-view.Forward(), 0) : Vec4(view.position, 1),
                         .depthPlane = Vec4(view.Forward(), view.DepthOf(Vec3(0))),
                         .frame = Vec4(1.0f / surfaceSize, 0, surfaceSize.x / surfaceSize.y)}};
}

void SetLight(PassUniforms& uniforms, const Sunlight& sun, const Lighting& lighting) {
    uniforms.toSun = Vec4(-sun.direction, 0);
    // The strength goes in after the multiplication, so the sun's intensity does not scale it.
    uniforms.sunColor = ToVec4((sun.color * sun.intensity).WithAlpha(sun.shadowStrength));
    uniforms.ambientSky = ToVec4(lighting.AmbientFor(kUp));
    uniforms.ambientEquator = ToVec4(lighting.AmbientFor(kRight));
    uniforms.ambientGround = ToVec4(lighting.AmbientFor(-kUp));
}

// The shader computes clamp(x + y * depth) * exp(-z * depth - (w * depth)^2). Linear fog from 10
// to 50 gives x = 1.25 and y = -0.025, so half the clarity is left at depth 30. The other modes
// hold the first factor at 1.
Vec4 FogCurve(const Lighting& lighting) {
    switch (lighting.fogMode) {
        case FogMode::Linear:
            return Vec4(lighting.fogEnd, -1, 0, 0) / std::max(lighting.fogEnd - lighting.fogStart, kShortestFog);
        case FogMode::Exponential: return {1, 0, lighting.fogDensity, 0};
        case FogMode::ExponentialSquared: return {1, 0, 0, lighting.fogDensity};
    }
}

}  // namespace

Pass ForShadows(const ShadowFit& fit) {
    return {.uniforms = {.worldToClip = fit.view.worldToClip}};
}

Pass ForScene(const Camera& camera, Vec2i surfaceSize, const std::optional<ShadowFit>& shadows) {
    Pass pass = ForView(camera.GetView(), surfaceSize);
    PassUniforms& uniforms = pass.uniforms;
    const Lighting& lighting = Lighting::Current();
    SetLight(uniforms, Light::Current(), lighting);
    uniforms.fogColor = ToVec4(lighting.fogColor);
    uniforms.fogCurve = FogCurve(lighting);
    if (shadows) {
        uniforms.worldToShadow = shadows->view.worldToClip;
        // Has to follow SetLight, which writes 0 here. Moving the lookup off the surface keeps it
        // from shading itself; a texel of 0.05 units moves it by 0.055.
        uniforms.toSun.w = shadows->texelSize * kShadowOffset;
    }

    ColorGrading grading = camera.IsGraded() ? PostProcessVolume::BlendAll() : ColorGrading();
    // Greyscale overrides the blended saturation, so it must be settled before the matrix is made.
    if (camera.IsGreyscale()) grading.saturation = ColorGrading::kGrey;
    uniforms.grading = grading.ToMatrix();
    uniforms.frame.z = grading.vignette;

    pass.features = ShaderFeatures()
                        .With(ShaderFeature::Shadowed, shadows.has_value())
                        .With(ShaderFeature::Fogged, lighting.fog)
                        .With(ShaderFeature::Graded)
                        .With(ShaderFeature::Vignette, grading.vignette > 0);
    return pass;
}

Pass ForCanvas(const Node& canvas, const CameraView& view, Vec2i surfaceSize, Vec2i screenSize) {
    Pass pass = ForView(view, surfaceSize);
    Sunlight studioLight = Sunlight::Studio();
    // Turned with the view, the light falls from the same side of the picture wherever the canvas
    // faces.
    studioLight.direction = view.rotation * studioLight.direction;
    SetLight(pass.uniforms, studioLight, Lighting::Studio());
    pass.uniforms.worldToCanvas = glm::inverse(canvas.LocalToWorld());
    // With a surface 960 wide for a screen of 1920, a clip edge at 300 falls on pixel 150.
    pass.clipScale = Vec2(surfaceSize) / Vec2(screenSize);
    return pass;
}

std::vector<PassPainter::ProgramChoice> EveryProgram() {
    // A canvas's pass has none of the switches; a scene's is always graded and may have any of the rest.
    std::vector<PassPainter::ProgramChoice> programs = PassPainter::ProgramsFor({});
    for (const bool shadowed : {false, true}) {
        for (const bool fogged : {false, true}) {
            for (const bool vignette : {false, true}) {
                const ShaderFeatures scene = ShaderFeatures()
                                                 .With(ShaderFeature::Shadowed, shadowed)
                                                 .With(ShaderFeature::Fogged, fogged)
                                                 .With(ShaderFeature::Graded)
                                                 .With(ShaderFeature::Vignette, vignette);
                std::ranges::copy(PassPainter::ProgramsFor(scene), std::back_inserter(programs));
            }
        }
    }
    // Unique drops only neighbours that are equal, so the list is sorted first. The order goes by
    // address and means nothing beyond that.
    std::ranges::sort(programs);
    programs.erase(std::ranges::unique(programs).begin(), programs.end());
    return programs;
}

}  // namespace torvane::Passes
