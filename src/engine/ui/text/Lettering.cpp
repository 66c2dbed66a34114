#include "engine/ui/text/Lettering.h"

#include "engine/ui/text/Font.h"

namespace torvane {
namespace {

/// Glyphs are painted at up to twice their size on the screen. That keeps small ones sharp wherever they fall between
/// pixels; large ones need it less and would crowd the atlas.
int PaintedSize(float screenPixels) {
    constexpr float kMostExtraPixels = 32;
    constexpr int kLargest = 256;
    return Clamp(RoundToInt(screenPixels + std::min(screenPixels, kMostExtraPixels)), 1, kLargest);
}

}  // namespace

void Lettering::Describe(Type<Lettering>& type) {
    type.Extends<Graphic>();
    StyleField(type, "outline", &Lettering::m_Outline);
    StyleField(type, "shadow", &Lettering::m_Shadow);
}

void Lettering::AddGlyphs(FlatMesh& mesh, Font& font, std::span<const PlacedGlyph> glyphs, float pixelsPerUnit) const {
    const auto addLayer = [&](float outline, Vec2 offset, std::optional<Color> color) {
        for (const PlacedGlyph& glyph : glyphs) {
            if (glyph.size <= 0) continue;
            const int painted = PaintedSize(glyph.size * pixelsPerUnit);
            const float unitsPerPixel = glyph.size / painted;
            const Atlas::Stamp stamp = font.Glyph(glyph.code, painted, outline / unitsPerPixel);
            const Vec2 origin = glyph.origin + offset;
            mesh.AddRect({origin + stamp.pixels.min * unitsPerPixel, origin + stamp.pixels.max * unitsPerPixel},
                         stamp.uv, color.value_or(glyph.color));
        }
    };
    if (m_Shadow.color.a > 0) addLayer(m_Outline.width, m_Shadow.offset, m_Shadow.color);
    if (m_Outline.width > 0) addLayer(m_Outline.width, Vec2(0), m_Outline.color);
    addLayer(0, Vec2(0), std::nullopt);
}

}  // namespace torvane
