// The shaders' source. Software GL pays for every instruction of a fragment shader, so whatever can be worked out at
// the vertices is: light, fog and, without a texture, grading. Fragments leave with their colour multiplied by alpha.
#pragma once

#include "engine/base/Math.h"

namespace torvane {

/// What holds for every draw of one pass. It mirrors the block in kShaderPrelude.
struct PassUniforms {
    Mat4 worldToClip{1};
    Mat4 worldToShadow{1};
    Mat4 worldToCanvas{1};
    Mat4 grading{1};
    /// A position with w = 1, or for an orthographic view the direction towards the eye with w = 0.
    Vec4 eye{0};
    Vec4 depthPlane{0};
    /// Towards the sun; w is how far shadows are looked up off a surface.
    Vec4 toSun{0};
    /// w is the share of it that a shadow takes.
    Vec4 sunColor{0};
    Vec4 ambientSky{0};
    Vec4 ambientEquator{0};
    Vec4 ambientGround{0};
    Vec4 fogColor{0};
    /// The share that fog leaves at depth d is (x + y d) exp(-z d - (w d)^2).
    Vec4 fogCurve{1, 0, 0, 0};
    /// 1 / width and 1 / height of the surface, the vignette's strength, and width over height.
    Vec4 frame{0};
};

/// Added to the level of a picture's mipmap that the surface shader samples, for a sharper look than the nearest level
/// gives. The GPU cache counts on it to tell which levels a drawing can sample.
constexpr float kSharpeningBias = -0.4f;

extern const char* const kShaderPrelude;
extern const char* const kSurfaceShader;
extern const char* const kShadowShader;
extern const char* const kSkyShader;

}  // namespace torvane
