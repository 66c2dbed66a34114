#include "engine/render/Lighting.h"

namespace torvane {

Lighting& Lighting::Current() {
    static Lighting lighting;
    return lighting;
}

const Lighting& Lighting::Studio() {
    static const Lighting studio{
        .ambientSky{0.7f, 0.73f, 0.8f}, .ambientEquator{0.64f, 0.66f, 0.74f}, .ambientGround{0.5f, 0.5f, 0.62f}};
    return studio;
}

Color Lighting::AmbientFor(const Vec3& normal) const {
    if (ambientMode == AmbientMode::Flat) return ambientSky;
    return Lerp(ambientEquator, normal.y > 0 ? ambientSky : ambientGround, std::abs(normal.y));
}

RenderQuality& RenderQuality::Current() {
    static RenderQuality quality;
    return quality;
}

}  // namespace torvane
