#pragma once

#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Atlas.h"

namespace torvane {

/// A typeface, with another behind it for the characters that it lacks. Measures are in ems.
class Font {
public:
    static constexpr std::string_view kResourceKind = "fonts";

    static std::shared_ptr<Font> FromValue(const Value& value, ReadContext& context);
    /// These two are read once and kept. They throw if the baked data has no such font.
    static Font& ForText();
    static Font& ForIcons();

    ~Font();

    float Advance(char32_t character);
    /// What to add to the first character's advance when the second follows it.
    float Kerning(char32_t first, char32_t second);
    /// The character's picture in the atlas, grown on all sides by the outline.
    Atlas::Stamp Glyph(char32_t character, int pixelSize, float outlinePixels);
    /// The same picture on its own, for drawing where there is no GL to hold the atlas.
    Atlas::Coverage Paint(char32_t character, int pixelSize);
    /// The character that an icon font keeps under a name.
    std::optional<char32_t> FindNamed(std::string_view name) const;

private:
    class Face;

    Font();
    Face& FaceFor(char32_t character);

    std::unique_ptr<Face> m_Face;
    std::string m_FallbackPath;
    std::shared_ptr<Font> m_Fallback;
    std::map<std::string, char32_t, std::less<>> m_Names;
};

}  // namespace torvane
