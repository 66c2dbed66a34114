#include "engine/ui/graphics/RoundedRect.h"

#include "engine/ui/graphics/Atlas.h"

namespace torvane {
namespace {

/// Corners are painted finer than the screen, so that they stay smooth when a panel grows in an animation.
constexpr float kOversampling = 1.5f;
constexpr float kLargestCorner = 200;  // pixels; larger ones are stretched
/// Pixels beyond each end of the curve: clear ones outside it, and inside those that the straight parts repeat.
constexpr int kMargin = 2;

/// A bottom left corner, in whole pixels.
struct Corner {
    int radius;
    int rim;
    int blur;

    int Outside() const { return blur + kMargin; }
    int Inside() const { return std::max({radius, rim, blur}) + kMargin; }

    float CoverageAt(Vec2 fromCorner) const {
        const Vec2 beyondCenter = Vec2(radius) - fromCorner;
        const float depth =
            radius - Length(glm::max(beyondCenter, 0.0f)) - std::min(std::max(beyondCenter.x, beyondCenter.y), 0.0f);
        if (blur > 0) return glm::smoothstep<float>(-blur, blur, depth);
        return Clamp01(depth + 0.5f) - (rim > 0 ? Clamp01(depth - rim + 0.5f) : 0);
    }

    Atlas::Coverage Paint() const {
        const int side = Outside() + Inside();
        Atlas::Coverage coverage{Vec2i(side)};
        for (int y = side - 1; y >= 0; --y) {
            for (int x = 0; x < side; ++x)
                coverage.alphas.push_back(RoundToInt(255 * CoverageAt(Vec2(x, y) + (0.5f - Outside()))));
        }
        return coverage;
    }
};

void AddRounded(const RoundedRect& shape, FlatMesh& mesh, float pixelsPerUnit) {
    const Vec2 half = shape.rect.Size() * 0.5f;
    const float radius = std::min({shape.radius, half.x, half.y});
    const float density =
        std::min(pixelsPerUnit * kOversampling, kLargestCorner / (std::max(radius, shape.rim) + 2 * shape.blur));
    const Corner corner{FloorToInt(radius * density), CeilToInt(shape.rim * density), CeilToInt(shape.blur * density)};
    const Atlas::Stamp stamp = Atlas::Shared().Find({Atlas::kShapePainter, corner.radius, corner.rim, corner.blur},
                                                    [&] { return corner.Paint(); });

    // The slices stop a pixel short of the stamp's inner sides, and sooner in a shape too small for them.
    const float outside = corner.Outside() / density;
    const Vec2 reach = glm::min(Vec2((corner.Inside() - 1) / density), half) + outside;
    const Vec2 innerUv = stamp.uv.min + stamp.uv.Size() * reach * density / stamp.pixels.Size();
    mesh.AddSlices({shape.rect.min - outside, shape.rect.max + outside}, {reach.x, reach.y, reach.x, reach.y},
                   {stamp.uv.min, stamp.uv.min}, {innerUv, innerUv}, kWhite, shape.rim == 0);
}

}  // namespace

void RoundedRect::AddTo(FlatMesh& mesh, float pixelsPerUnit, Color top, Color bottom) const {
    if (rect.Width() <= 0 || rect.Height() <= 0 || (top.a <= 0 && bottom.a <= 0)) return;

    const size_t first = mesh.vertices.size();
    if (radius > 0 || rim > 0 || blur > 0) {
        AddRounded(*this, mesh, pixelsPerUnit);
    } else {
        const Vec2 white = Atlas::Shared().WhiteUv();
        mesh.AddRect(rect, {white, white}, kWhite);
    }
    for (FlatMesh::Vertex& vertex : std::span(mesh.vertices).subspan(first))
        vertex.color = Lerp(bottom, top, InverseLerp(rect.min.y, rect.max.y, vertex.position.y));
}

}  // namespace torvane
