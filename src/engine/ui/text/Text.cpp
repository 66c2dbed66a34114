/*
 * Shows a string, or the translation of a term, as lines set in a rectangle. Setters that change
 * the lines go through Reflow, which drops the cached block and asks for drawing and layout again;
 * Block sets the lines anew when something next needs them. Arrange, LinesRect and Build all read
 * that one block, so the layout and the picture agree. The alignment only moves finished lines, so
 * changing it keeps the block.
 */
#include "engine/ui/text/Text.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Font.h"

namespace torvane {

REGISTER_COMPONENT(Text);

void Text::Describe(Type<Text>& type) {
    type.Extends<Lettering>();
    type.Property("text", &Text::GetText, &Text::SetText);
    type.Field("parameters", &Text::m_Parameters);
    type.Property("term", &Text::Term, &Text::SetTerm).Names("term");
    type.Property("size", &Text::FontSize, &Text::SetFontSize);
    type.Field("minSize", &Text::m_MinSize);
    type.Field("lineHeight", &Text::m_LineHeight);
    type.Property("align", &Text::GetAlignment, &Text::SetAlignment);
    type.Field("wrap", &Text::m_Wrap);
    type.Field("rich", &Text::m_Rich);
    type.Field("fit", &Text::m_Fit);
    type.Operation("SetText", &Text::SetText);
}

std::vector<Ref<Text>> Text::FindOverflowing() {
    // Sizes must be settled first, since Overflows compares the lines with the rectangle as it
    // stands.
    Canvas::SettleAll();
    std::vector<Ref<Text>> texts = Scenes::FindComponents<Text>();
    std::erase_if(texts, [](const Ref<Text>& text) { return !text->IsLive() || !text->Overflows(); });
    return texts;
}

void Text::SetText(std::string text) {
    // With the term gone, Translate does nothing, so a later change of language cannot replace
    // this text.
    m_Term.clear();
    Reflow(m_Text, std::move(text));
}

void Text::SetTerm(std::string term) {
    m_Term = std::move(term);
    Translate();
}

void Text::SetTermParameter(std::string_view name, const TextArgument& value) {
    m_Parameters[name] = value.text;
    Translate();
}

void Text::Translate() {
    if (!m_Term.empty()) Reflow(m_Text, Localization::Translate(m_Term, m_Parameters));
}

void Text::OnCreate() {
    Lettering::OnCreate();
    Localization::OnLanguageChanged.Subscribe(this, &Text::Translate);
    Translate();
}

void Text::OnResized() {
    Redraw();
    RequestLayout();
}

void Text::DropBlock() {
    m_Block.reset();
    Redraw();
    RequestLayout();
}

Vec2 Text::Room() const {
    // On an axis that the rectangle takes from the text, its present size must not limit the
    // lines: with a fitted width they never wrap, and a change of that width does not make the
    // block stale.
    return glm::mix(GetRect().Size(), Vec2(kInfinity), AxesOf(m_Fit));
}

const TextBlock& Text::Block() {
    // A resize does not drop the block, so the room that it was set for is compared as well.
    if (m_Block && m_BlockRoom == Room()) return *m_Block;

    m_BlockRoom = Room();
    const std::vector<StyledCharacter> characters = m_Rich ? ReadMarkup(m_Text) : ReadPlainText(m_Text);
    TextBlock::Style style{m_Size, 1, m_LineHeight, m_Wrap ? m_BlockRoom.x : kInfinity, &Localization::CurrentWords()};
    // Tries whole steps down from the full size. With a size of 32 and a minimum of 30 it sets the
    // lines at 32, 31 and 30, stopping at the first that fits; the last is kept even if it
    // overflows. Without a minimum the first try stands.
    for (float size = m_Size;; --size) {
        // Sizes given by tags shrink in the same proportion, as the scale applies to them too.
        style.scale = m_Size > 0 ? size / m_Size : 1;
        m_Block = TextBlock::Set(characters, Font::ForText(), style);
        if (m_MinSize <= 0 || size - 1 < m_MinSize || m_Block->FitsIn(m_BlockRoom)) return *m_Block;
    }
}

void Text::Arrange() {
    if (m_Fit != Fit::None) FitRect(m_Fit, Block().size);
}

float Text::Top() {
    const Rect rect = GetRect().LocalRect();
    // Height that the block leaves over is shared out by the alignment. In a rectangle 100 high, a
    // block of 40 aligned at 0.5 starts 30 below the top edge; at 1 it touches the top, at 0 the
    // bottom.
    return rect.max.y - (rect.Height() - Block().size.y) * (1 - m_Align.at.y);
}

float Text::LineStart(const TextBlock::Line& line) const {
    const Rect rect = GetRect().LocalRect();
    return rect.min.x + (rect.Width() - line.width) * m_Align.at.x;
}

Rect Text::LinesRect() {
    const TextBlock& block = Block();
    if (block.lines.empty()) return {};
    const float top = Top() - block.leading / 2;
    // Half of the leading is taken off above and half below. The x bounds start inside out, so the
    // first line sets both.
    Rect lines{Vec2(kInfinity, top - block.size.y + block.leading), Vec2(-kInfinity, top)};
    for (const TextBlock::Line& line : block.lines) {
        lines.min.x = std::min(lines.min.x, LineStart(line));
        lines.max.x = std::max(lines.max.x, LineStart(line) + line.width);
    }
    return lines;
}

void Text::Build(FlatMesh& mesh, float pixelsPerUnit) {
    const TextBlock& block = Block();
    const float top = Top();

    std::vector<PlacedGlyph> placed;
    for (const TextBlock::Line& line : block.lines) {
        // The block measures downwards while the rectangle's y grows upwards, hence the
        // subtraction.
        const Vec2 start(LineStart(line), top - line.baseline);
        for (const TextBlock::Glyph& glyph : line.glyphs)
            placed.push_back({glyph.code, glyph.size, start + Vec2(glyph.x, 0), glyph.color.value_or(OpaqueColor())});
    }
    AddGlyphs(mesh, Font::ForText(), placed, pixelsPerUnit);
}

}  // namespace torvane
