#pragma once

#include "engine/platform/Localization.h"
#include "engine/ui/text/Lettering.h"
#include "engine/ui/text/TextBlock.h"

namespace torvane {

/// Words in a rectangle: a text given outright, or a term that follows the language.
class Text final : public Lettering {
public:
    static void Describe(Type<Text>& type);
    /// The texts on active nodes that need more room than they have, even at their smallest size.
    static std::vector<Ref<Text>> FindOverflowing();

    /// What it shows, with its tags.
    const std::string& GetText() const { return m_Text; }
    /// It no longer follows a term after this.
    void SetText(std::string text);

    const std::string& Term() const { return m_Term; }
    /// An unknown term shows nothing; an empty one leaves the text as it is.
    void SetTerm(std::string term);
    /// Fills {NAME} in the term, now and whenever the term or the language changes. "0" fills {0}.
    void SetTermParameter(std::string_view name, const TextArgument& value);

    float FontSize() const { return m_Size; }
    void SetFontSize(float size) { Reflow(m_Size, size); }
    Alignment GetAlignment() const { return m_Align; }
    void SetAlignment(Alignment align) { Restyle(m_Align, align); }
    void SetRich(bool rich) { Reflow(m_Rich, rich); }

    /// The lines as they are set now.
    const TextBlock& Block();
    int LineCount() { return static_cast<int>(Block().lines.size()); }
    bool Overflows() { return !Block().FitsIn(GetRect().Size()); }
    /// The part of its rectangle that its lines take, in its own units, from the first line's top to the last line's
    /// foot and across the widest: what it draws, which may be far less than the rectangle. Empty for no text.
    Rect LinesRect();
    Rect DrawnRect() override { return LinesRect(); }

    void OnCreate() override;
    void OnEnable() override { RequestLayout(); }
    void OnResized() override;

private:
    void Build(FlatMesh& mesh, float pixelsPerUnit) override;
    void Arrange() override;

    /// Changes something that the lines depend on.
    template <class T>
    void Reflow(T& setting, T value) {
        if (setting == value) return;
        setting = std::move(value);
        DropBlock();
    }
    void DropBlock();
    void Translate();
    /// Where the first line's room begins, and where a line begins, by the alignment.
    float Top();
    float LineStart(const TextBlock::Line& line) const;
    /// Endless along the axes on which the rectangle follows the text.
    Vec2 Room() const;

    std::string m_Text;
    std::string m_Term;
    TermParameters m_Parameters;
    float m_Size = 32;
    float m_MinSize = 0;  // it shrinks to fit, down to this; 0 for never
    float m_LineHeight = 1.25f;
    Alignment m_Align;
    bool m_Wrap = true;
    bool m_Rich = true;
    Fit m_Fit = Fit::None;

    std::optional<TextBlock> m_Block;
    Vec2 m_BlockRoom{0};
};

}  // namespace torvane
