/*
 * Holds the GLSL text that programs are assembled from: a prelude for all of them, then one body
 * each for surfaces, shadows and the sky. Each body carries both stages, split by VERTEX, and the
 * features switch parts of it in or out. Surfaces are lit and fogged at their vertices, and the
 * fragments add texture, shadow and the finishing touches. Colour is graded once, at the vertex
 * without a texture and in the fragment with one.
 */
#include "engine/render/gl/Shaders.h"

namespace torvane {

const char* const kShaderPrelude = R"(
precision highp float;

layout(std140) uniform Pass {
    mat4 worldToClip, worldToShadow, worldToCanvas, grading;
    vec4 eye, depthPlane, toSun, sunColor, ambientSky, ambientEquator, ambientGround, fogColor, fogCurve, frame;
};

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
#else
#define VARYING in
out vec4 oColor;

float Vignette() {
#ifdef VIGNETTE
    vec2 fromCentre = gl_FragCoord.xy * frame.xy - 0.5;
    float reach = 2.0 * dot(fromCentre, fromCentre);
    return 1.0 - frame.z * reach * (0.4 + 0.6 * reach);
#else
    return 1.0;
#endif
}
#endif

vec3 Grade(vec3 color, float coverage) {
#ifdef GRADED
    return (grading * vec4(color, coverage)).rgb;
#else
    return color;
#endif
}
)";

// In two-tone colouring a painted 0.5 gives the pure grey colour, 1 the pure main colour, and
// darker paint fades to black. The tiny push on the normal keeps a zero one from being normalized
// into NaN. Every shadowed vertex carries its colour with and without sun, and the fragment mixes
// them by the shadow map. Texels count as already multiplied by their alpha, hence the glow times
// alpha. A hole is empty up to its radius and whole three canvas units further out.
const char* const kSurfaceShader = R"(
VARYING vec4 vLit;
#ifdef SHADOWED
VARYING vec3 vShaded;
VARYING vec3 vShadowPoint;
#endif
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#if defined(TEXTURED) && (defined(LIT) || defined(FOGGED))
#define HAS_GLOW
VARYING vec3 vGlow;
#endif
#ifdef HOLE
VARYING vec2 vFromHole;
uniform vec4 uHole;  // centre, radius
#endif

#ifdef VERTEX
uniform mat4 uToWorld;
uniform mat3 uNormalToWorld;
uniform vec4 uTint, uColor, uGreyColor, uUvTransform;
uniform vec4 uFinish;  // emission, gloss
uniform vec4 uSwitches;  // double-sided, not additive

const float kAmbientLean = 0.14;
const float kGlintSharpness = 14.0;

vec4 Albedo() {
    vec4 painted = aColor * uTint;
    vec3 twoTone = mix(uGreyColor.rgb, uColor.rgb, max(2.0 * painted.rgb - 1.0, 0.0)) * min(2.0 * painted.rgb, 1.0);
    return vec4(mix(painted.rgb * uColor.rgb, twoTone, uGreyColor.a), painted.a * uColor.a);
}

void main() {
    vec4 world = uToWorld * vec4(aPosition, 1.0);
    gl_Position = worldToClip * world;
    vec4 albedo = Albedo();
    vec3 lit = albedo.rgb;
    vec3 shaded = lit;
    vec3 glow = vec3(0.0);

#ifdef LIT
    vec3 toEye = normalize(eye.xyz - world.xyz * eye.w);
    vec3 normal = normalize(uNormalToWorld * aNormal + vec3(0.0, 0.0, -1e-12));
    if (uSwitches.x > 0.0 && dot(normal, toEye) < 0.0) normal = -normal;
    float facing = dot(normal, toSun.xyz);
    vec3 ambient = mix(ambientEquator, normal.y > 0.0 ? ambientSky : ambientGround, abs(normal.y)).rgb;
    // The sky is brighter on the sun's side, which keeps facets apart inside a shadow.
    ambient *= 1.0 + kAmbientLean * facing;
    float glint = pow(max(dot(normal, normalize(toEye + toSun.xyz)), 0.0), kGlintSharpness);
    float rim = 1.0 - abs(dot(normal, toEye));
    vec3 sun = sunColor.rgb * (albedo.rgb * max(facing, 0.0) + uFinish.a * glint);
    lit = albedo.rgb * ambient + sun;
    shaded = lit - sun * sunColor.w;
    glow = uFinish.rgb + ambientSky.rgb * (uFinish.a * rim * rim);
#endif
#ifdef FOGGED
    float depth = max(dot(depthPlane, world), 0.0);
    float squared = fogCurve.w * depth;
    float clarity = clamp(fogCurve.x + fogCurve.y * depth, 0.0, 1.0) * exp(-fogCurve.z * depth - squared * squared);
    lit = min(lit, 1.0) * clarity;
    shaded = min(shaded, 1.0) * clarity;
    glow = mix(fogColor.rgb * uSwitches.y, glow, clarity);
#endif

#ifdef TEXTURED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#else
    lit = Grade(min(lit + glow, 1.0), 1.0);
    shaded = Grade(min(shaded + glow, 1.0), 1.0);
#endif
    vLit = vec4(lit, albedo.a);
#ifdef HAS_GLOW
    vGlow = glow;
#endif
#ifdef SHADOWED
    vShaded = shaded;
    vShadowPoint = (worldToShadow * vec4(world.xyz + normal * toSun.w, 1.0)).xyz * 0.5 + 0.5;
#endif
#ifdef HOLE
    vFromHole = (worldToCanvas * world).xy - uHole.xy;
#endif
}
#else
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;

const float kHoleEdgeWidth = 3.0;

void main() {
    vec4 color = vec4(vLit.rgb, 1.0);
#ifdef SHADOWED
    color.rgb = mix(vShaded, color.rgb, texture(uShadowMap, vShadowPoint));
#endif
#ifdef TEXTURED
    color *= texture(uTexture, vUv, SHARPENING_BIAS);
#ifdef HAS_GLOW
    color.rgb += vGlow * color.a;
#endif
    color.rgb = Grade(color.rgb, color.a);
#endif
#ifdef GREY
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#ifdef HOLE
    color *= clamp((length(vFromHole) - uHole.z) / kHoleEdgeWidth, 0.0, 1.0);
#endif
    color.rgb *= Vignette();
#ifdef BLENDED
    oColor = color * vLit.a;
#else
    oColor = vec4(color.rgb, 1.0);
#endif
}
#endif
)";

// Only depth is wanted, so the fragment stage is empty. The Pass block's worldToClip is the
// light's view here.
const char* const kShadowShader = R"(
#ifdef VERTEX
uniform mat4 uToWorld;

void main() {
    gl_Position = worldToClip * (uToWorld * vec4(aPosition, 1.0));
}
#else
void main() {}
#endif
)";

// Vertex numbers 0, 1 and 2 become the clip corners (-1,-1), (3,-1) and (-1,3), one triangle that
// covers the screen without any buffer. With z equal to w it lies at the far depth, behind
// everything drawn. The horizon height must stay below 1, since the rest of the screen divides by
// what is left above it. Stars sit in a grid of 46 cells up the screen: a third of the cells hold
// one, between 0.15 and 0.85 of the cell and 0.1 in radius, so none is cut at an edge.
const char* const kSkyShader = R"(
VARYING vec2 vScreen;

#ifdef VERTEX
void main() {
    vScreen = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vScreen * 2.0 - 1.0, 1.0, 1.0);
}
#else
uniform sampler2D uTexture;  // noise: cloud, the same a little higher up, and the aurora's curtains
uniform vec4 uTop, uHorizon, uClouds, uAurora, uStars;
uniform vec4 uLayout;  // horizon height, cloud threshold, time
uniform vec4 uDrift;

const vec2 kCloudScale = vec2(0.55, 1.25);
const float kStarsUpTheScreen = 46.0;

void main() {
    float height = clamp((vScreen.y - uLayout.x) / (1.0 - uLayout.x), 0.0, 1.0);
    vec3 color = mix(uHorizon.rgb, uTop.rgb, height * (1.5 - 0.5 * height));
    vec2 place = vec2((vScreen.x - 0.5) * frame.w, vScreen.y);

#ifdef STARS
    vec2 cell = floor(place * kStarsUpTheScreen);
    vec3 chance = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yzz) * chance.zyx);
    float fromStar = length(place * kStarsUpTheScreen - cell - 0.15 - 0.7 * chance.xy);
    float star = clamp(1.0 - fromStar * 10.0, 0.0, 1.0) * max(chance.z * 6.0 - 4.0, 0.0);
    color += uStars.rgb * (uStars.a * star * height);
#endif
#ifdef AURORA
    float wave = sin(place.x * 7.0 + uLayout.z * 0.21) * 0.05 + sin(place.x * 17.0 - uLayout.z * 0.33) * 0.018;
    float aboveHem = vScreen.y - 0.62 - wave - place.x * 0.22;
    float curtain = texture(uTexture, vec2(place.x + aboveHem * 0.15, uLayout.z * 0.008)).b;
    float fading = clamp(1.0 - aboveHem / (0.14 + 0.34 * curtain), 0.0, 1.0);
    color = mix(color, uAurora.rgb, uAurora.a * smoothstep(-0.02, 0.02, aboveHem) * fading * fading);
#endif
#ifdef CLOUDS
    vec2 density = texture(uTexture, place * kCloudScale + uDrift.xy).rg - uLayout.y;
    float underside = smoothstep(0.0, 0.14, density.y - density.x * 0.6);
    vec3 cloud = mix(uClouds.rgb, color, 0.4 * underside);
    color = mix(color, cloud, uClouds.a * smoothstep(0.0, 0.06, density.x) * (0.45 + 0.55 * height));
#endif

    oColor = vec4(Grade(color, 1.0) * Vignette(), 1.0);
}
#endif
)";

}  // namespace torvane
