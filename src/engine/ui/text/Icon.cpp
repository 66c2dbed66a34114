/*
 * Draws one symbol of the icon font, looking its name up at each build; a name that the font lacks
 * draws nothing.
 */
#include "engine/ui/text/Icon.h"

#include "engine/ui/text/Font.h"

namespace torvane {

REGISTER_COMPONENT(Icon);

void Icon::Describe(Type<Icon>& type) {
    type.Extends<Lettering>();
    StyleField(type, "name", &Icon::m_Name).Names("icon");
}

bool Icon::Exists(std::string_view name) {
    return Font::ForIcons().FindNamed(name).has_value();
}

void Icon::Build(FlatMesh& mesh, float pixelsPerUnit) {
    const std::optional<char32_t> code = Font::ForIcons().FindNamed(m_Name);
    if (!code) return;
    const Rect rect = GetRect().LocalRect();
    const float size = std::min(rect.Width(), rect.Height());
    // In a 40 by 30 rectangle the size is 30, and the origin lies 15 left of and 15 below the
    // centre.
    const PlacedGlyph glyph{*code, size, rect.Center() - size / 2, OpaqueColor()};
    AddGlyphs(mesh, Font::ForIcons(), {&glyph, 1}, pixelsPerUnit);
}

}  // namespace torvane
