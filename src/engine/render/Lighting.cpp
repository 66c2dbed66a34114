#include "engine/render/Lighting.h"

namespace torvane {

Lighting& Lighting::Current() {
    static Lighting lighting;
    return lighting;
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
