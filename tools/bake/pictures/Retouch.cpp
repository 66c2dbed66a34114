/*
 * Blurs, outlines and stacks pictures in memory, leaving the caller's pictures as they were.
 * Mixing is done in floats on weighted colours, and Unweighted takes the result back to bytes.
 * Blurring and outlining read their neighbours through Nearest, which repeats the border pixels
 * beyond the edge.
 */
#include "bake/pictures/Retouch.h"

namespace torvane::Retouch {
namespace {

/// Colours are mixed multiplied by their alpha, so that clear pixels count for nothing.
Color Weighted(const Color32& pixel) {
    const Color color = pixel.ToColor();
    return color.WithAlpha(1) * color.a;
}

Color32 Unweighted(const Color& color) {
    // A sum without alpha has no colour to restore, and 1 / alpha would be infinite.
    return Color32::From(color.a > 0 ? (color * (1 / color.a)).WithAlpha(color.a) : kClear);
}

const Color32& Nearest(const Pixels& pixels, Vec2i place) {
    place = glm::clamp(place, Vec2i(0), pixels.size - 1);
    return pixels.At(place.x, place.y);
}

Pixels Painted(Vec2i size, const std::function<Color32(Vec2i)>& paint) {
    Pixels pixels(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) pixels.At(x, y) = paint({x, y});
    }
    return pixels;
}

Pixels BlurredAlong(const Pixels& pixels, Vec2i axis, float radius) {
    const int reach = CeilToInt(radius);
    return Painted(pixels.size, [&](Vec2i place) {
        Color sum = kClear;
        float total = 0;
        for (int step = -reach; step <= reach; ++step) {
            // The + 1 keeps the outermost step above zero: radius 2 puts steps 0, 1 and 2 at 0,
            // 1/3 and 2/3 of the fall-off.
            const float weight = SmoothStep(1, 0, std::abs(step) / (radius + 1));
            sum = sum + Weighted(Nearest(pixels, place + axis * step)) * weight;
            total += weight;
        }
        return Unweighted(sum * (1 / total));
    });
}

}  // namespace

Pixels Blurred(const Pixels& pixels, float radius) {
    return BlurredAlong(BlurredAlong(pixels, {1, 0}, radius), {0, 1}, radius);
}

Pixels Outlined(const Pixels& pixels, float width, const Color& color) {
    const int reach = CeilToInt(width);
    return Over(pixels, Painted(pixels.size, [&](Vec2i place) {
                    float cover = 0;
                    for (int y = -reach; y <= reach; ++y) {
                        for (int x = -reach; x <= reach; ++x) {
                            // Full up to the width, then fading over one pixel: at width 2.5, a
                            // distance of 2 gives 1 and a distance of 3 gives 0.5.
                            const float closeness = Clamp01(width + 1 - Length(Vec2(x, y)));
                            cover = std::max(cover, Nearest(pixels, place + Vec2i(x, y)).ToColor().a * closeness);
                        }
                    }
                    return Color32::From(color.WithAlpha(color.a * cover));
                }));
}

Pixels Over(const Pixels& front, Pixels back) {
    for (size_t i = 0; i < back.colors.size(); ++i) {
        const Color upper = Weighted(front.colors[i]);
        // A front alpha of 0.25 over an opaque back gives 0.25 + 1 * 0.75 = 1, so the result stays
        // opaque.
        back.colors[i] = Unweighted(upper + Weighted(back.colors[i]) * (1 - upper.a));
    }
    return back;
}

}  // namespace torvane::Retouch
