#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace torvane {

class Font;

/// A graphic made of a font's glyphs, with an outline and a shadow if it wants them. The pointer passes through it
/// unless told otherwise.
class Lettering : public Graphic {
public:
    static void Describe(Type<Lettering>& type);

protected:
    struct PlacedGlyph {
        char32_t code;
        float size;
        Vec2 origin;
        Color color;
    };

    Lettering() : Graphic(false) {}
    void AddGlyphs(FlatMesh& mesh, Font& font, std::span<const PlacedGlyph> glyphs, float pixelsPerUnit) const;

private:
    Stroke m_Outline;
    DropShadow m_Shadow;
};

}  // namespace torvane
