/*
 * Turns font files into measurements in ems and painted glyphs. A Font owns one Face and may name
 * a fallback, which is loaded when a character is first found missing. Glyph looks in the shared
 * atlas and has the face paint only what is not there yet, while Paint goes straight to the face.
 * Advance, Glyph and Paint choose the face in the same way, so that a character is measured and
 * painted by the same one.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace torvane {
namespace {

constexpr int kSubpixels = 64;    // FreeType counts in these
constexpr int kOutlineSteps = 4;  // to a pixel

// Made on first use and never released, so a face can still be closed late in the program's exit.
FT_Library FreeType() {
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return library;
}

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(FreeType(), &stroker);
    FT_Stroker_Set(stroker, RoundToInt(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its outer border, freeing the old one. The border is filled, so the
    // result covers the letter as well as the line around it.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

/// With a clear pixel all round, so that the edges stay soft wherever the glyph lands.
Atlas::Coverage CoverageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    // A space, for one, has no pixels.
    if (bitmap.width == 0) return {};
    const Vec2i size(bitmap.width + 2, bitmap.rows + 2);
    // The offset is that of the lower left corner, clear pixel included. With the top at 10 and 12
    // rows, the size is 14 high and the offset 10 + 1 - 14 = -3.
    Atlas::Coverage coverage{size, Vec2(glyph.left - 1, glyph.top + 1 - size.y),
                             std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y)};
    // The source steps by its pitch, since a row can take more bytes than it has pixels.
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y)
        std::copy_n(bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch, bitmap.width,
                    &coverage.alphas[(y + 1) * size.x + 1]);
    return coverage;
}

std::shared_ptr<Font> LoadRequired(std::string_view path) {
    std::shared_ptr<Font> font = Resources::Load<Font>(path);
    if (!font) throw std::runtime_error(fmt::format("the font {} is missing from the baked data", path));
    return font;
}

}  // namespace

/// One font file: HarfBuzz measures it and FreeType paints it.
class Font::Face {
public:
    // Neither library copies the bytes, so m_Bytes must stay unchanged for as long as the face
    // lives. That is also why a Face can't be copied. The destructor's body closes both handles
    // before the bytes go.
    Face(std::string bytes, float weight) : m_Bytes(std::move(bytes)), m_Weight(weight) {
        FT_New_Memory_Face(FreeType(), reinterpret_cast<const FT_Byte*>(m_Bytes.data()), std::ssize(m_Bytes), 0,
                           &m_Painter);
        hb_blob_t* blob = hb_blob_create(m_Bytes.data(), m_Bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        hb_face_t* face = hb_face_create(blob, 0);
        m_Shaper = hb_font_create(face);
        // The font keeps its own reference to the face, and the face to the blob, so only the
        // creator's references are dropped here.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    Face(const Face&) = delete;
    ~Face() {
        hb_font_destroy(m_Shaper);
        FT_Done_Face(m_Painter);
    }

    bool IsValid() const { return m_Painter != nullptr; }
    uint64_t Id() const { return m_Id; }
    bool Has(char32_t character) const { return IndexOf(character) != 0; }
    float Advance(char32_t character) const { return ToEms(hb_font_get_glyph_h_advance(m_Shaper, IndexOf(character))); }

    // Shaping a pair is slow next to a lookup, so each result is kept, zeros included. The order
    // of the two characters matters.
    float Kerning(char32_t first, char32_t second) {
        const auto [entry, isNew] = m_Kerning.try_emplace({first, second});
        if (isNew) entry->second = ShapePair(first, second);
        return entry->second;
    }

    Atlas::Coverage Paint(char32_t character, int pixelSize, float outlinePixels) const {
        FT_Glyph glyph = nullptr;
        FT_Set_Pixel_Sizes(m_Painter, 0, pixelSize);
        // Emboldening and stroking need an outline, so bitmaps embedded in the font are passed
        // over. Without hinting the shape keeps to the proportions that the advances are measured
        // in.
        if (FT_Load_Glyph(m_Painter, IndexOf(character), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        const int extra = RoundToInt(m_Weight * pixelSize * kSubpixels);
        FT_Outline_Embolden(&m_Painter->glyph->outline, extra);
        // Emboldening grows the outline up and to the right, so half of it is taken back to keep
        // the glyph centred. A weight of 0.02 at 50 pixels adds 64 units, one pixel, and moves it
        // back by 32.
        FT_Outline_Translate(&m_Painter->glyph->outline, -extra / 2, -extra / 2);
        if (FT_Get_Glyph(m_Painter->glyph, &glyph) != 0) return {};

        if (outlinePixels > 0) Grow(glyph, outlinePixels);
        // On success the bitmap takes the place of the outline, which is freed; on failure the
        // outline stays. Either way one glyph is left to release below.
        const bool painted = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
        const Atlas::Coverage coverage =
            painted ? CoverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Atlas::Coverage{};
        FT_Done_Glyph(glyph);
        return coverage;
    }

private:
    FT_UInt IndexOf(char32_t character) const { return FT_Get_Char_Index(m_Painter, character); }
    // HarfBuzz measures in the font's design units unless it is given another scale, and none is
    // set here.
    float ToEms(hb_position_t units) const { return static_cast<float>(units) / m_Painter->units_per_EM; }

    float ShapePair(char32_t first, char32_t second) const {
        const std::array<uint32_t, 2> pair{first, second};
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf32(buffer, pair.data(), pair.size(), 0, pair.size());
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(m_Shaper, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        // Kerning is how far the first advance changes beside its neighbour: 0.55 in the pair
        // against 0.6 alone gives -0.05. If the two merge into one glyph there is nothing to
        // compare, and it is 0.
        const float kerning = count == pair.size() ? ToEms(positions[0].x_advance) - Advance(first) : 0;
        hb_buffer_destroy(buffer);
        return kerning;
    }

    static inline uint64_t s_LastId = Atlas::kShapePainter;

    // Ids start just above the one that painted shapes use, so glyph keys can't collide with
    // theirs in the atlas.
    uint64_t m_Id = ++s_LastId;
    std::string m_Bytes;
    float m_Weight;  // ems added to every stroke
    FT_Face m_Painter = nullptr;
    hb_font_t* m_Shaper = nullptr;
    std::map<std::pair<char32_t, char32_t>, float> m_Kerning;
};

Font::Font() = default;
Font::~Font() = default;

std::shared_ptr<Font> Font::FromValue(const Value& value, ReadContext& context) {
    std::shared_ptr<Font> font(new Font);
    font->m_Face = std::make_unique<Face>(value["bytes"].AsText(), value["weight"].AsFloat());
    font->m_FallbackPath = value["fallback"].AsText();
    for (const auto& [name, code] : value["names"].AsMap()) font->m_Names[name] = code.AsInt();
    if (font->m_Face->IsValid()) return font;

    context.Fail(value, "this is not a font");
    return nullptr;
}

Font& Font::ForText() {
    // If loading throws, the static stays unset and the next call tries again.
    [[clang::no_destroy]] static const std::shared_ptr<Font> font = LoadRequired("Text");
    return *font;
}

Font& Font::ForIcons() {
    [[clang::no_destroy]] static const std::shared_ptr<Font> font = LoadRequired("Icons");
    return *font;
}

// Follows the fallbacks until a face has the character. The last font answers even without it, and
// then shows its glyph for missing characters. The chain has to end in a font without a fallback.
Font::Face& Font::FaceFor(char32_t character) {
    if (m_FallbackPath.empty() || m_Face->Has(character)) return *m_Face;
    if (!m_Fallback) m_Fallback = LoadRequired(m_FallbackPath);
    return m_Fallback->FaceFor(character);
}

float Font::Advance(char32_t character) {
    return FaceFor(character).Advance(character);
}

float Font::Kerning(char32_t first, char32_t second) {
    // Only this font's own pairs are kerned; once either character comes from a fallback the
    // result is 0.
    return m_Face->Has(first) && m_Face->Has(second) ? m_Face->Kerning(first, second) : 0;
}

Atlas::Stamp Font::Glyph(char32_t character, int pixelSize, float outlinePixels) {
    const Face& face = FaceFor(character);
    // Rounds up to quarter pixels, so that nearly equal outlines share a stamp: 1.1 becomes 5
    // steps, painted as 1.25. Key and painter use the same rounded value.
    const int outline = CeilToInt(outlinePixels * kOutlineSteps);
    return Atlas::Shared().Find({face.Id(), character, pixelSize, outline}, [&] {
        return face.Paint(character, pixelSize, static_cast<float>(outline) / kOutlineSteps);
    });
}

Atlas::Coverage Font::Paint(char32_t character, int pixelSize) {
    return FaceFor(character).Paint(character, pixelSize, 0);
}

std::optional<char32_t> Font::FindNamed(std::string_view name) const {
    const auto found = m_Names.find(name);
    return found == m_Names.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace torvane
