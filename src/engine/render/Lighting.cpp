/*
 * Holds the shared lighting and quality settings, each built on first use and handed out by
 * reference.
 */
#include "engine/render/Lighting.h"

namespace torvane {

Lighting& Lighting::Current() {
    static Lighting lighting;
    return lighting;
}

const Lighting& Lighting::Studio() {
    static const Lighting studio{
        .ambientSky{0.76f, 0.78f, 0.84f}, .ambientEquator{0.73f, 0.72f, 0.78f}, .ambientGround{0.68f, 0.6f, 0.66f}};
    return studio;
}

Color Lighting::AmbientFor(const Vec3& normal) const {
    if (ambientMode == AmbientMode::Flat) return ambientSky;
    // Expects a normal of length 1: a y of 0.25 gives three quarters equator and one quarter sky.
    return Lerp(ambientEquator, normal.y > 0 ? ambientSky : ambientGround, std::abs(normal.y));
}

RenderQuality& RenderQuality::Current() {
    static RenderQuality quality;
    return quality;
}

}  // namespace torvane
