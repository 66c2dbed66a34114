/*
 * Checks text from the breaking of lines up to the components that show it. The line-breaking
 * tests set a block directly through LinesOf, with no node involved, while the others put a Text
 * on the canvas and ask it for its lines, its string or its drawing. The atlas tests work on the
 * one shared atlas, and fill it with large glyphs until it moves on to a new page.
 */
#include "engine/base/Words.h"
#include "engine/ui/LogViewer.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Text.h"
#include "support/CanvasTest.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using TextTest = CanvasTest;

// Widths are in ems: at size 10 a width of 3 is 30 units, room for three ideographs. The lines are
// rebuilt from the glyphs that were set, so markup and the space at a break do not appear in them.
// Without words, ideographs may part anywhere that punctuation allows.
std::vector<std::string> LinesOf(std::string_view text, float widthInEms, const Words* words = nullptr) {
    std::vector<std::string> lines;
    const TextBlock::Style style{.size = 10, .width = 10 * widthInEms, .words = words};
    for (const auto& line : TextBlock::Set(ReadMarkup(text), Font::ForText(), style).lines) {
        std::u32string codes;
        for (const TextBlock::Glyph& glyph : line.glyphs) codes += glyph.code;
        lines.push_back(EncodeUtf8(codes));
    }
    return lines;
}

TEST_F(TextTest, LinesBreakBetweenWordsAndIdeographsButNotBeforePunctuation) {
    EXPECT_THAT(LinesOf("swing higher\n\nup", 4), ElementsAre("swing", "higher", "", "up"));
    // The comma may not start a line, so 三 goes down with it although three ideographs would fit.
    EXPECT_THAT(LinesOf("一二三，四五六", 3), ElementsAre("一二", "三，四", "五六"));
    // A number and the measure word after it stay on one line.
    EXPECT_THAT(LinesOf("爬升40米 (0米)", 6.5f), ElementsAre("爬升40米", "(0米)"));
    // Known tags are taken out, but <2> is no tag and stays as text.
    EXPECT_THAT(LinesOf("<color=red>a</color><size=5>b</size>1<2>", 99), ElementsAre("ab1<2>"));
}

TEST_F(TextTest, ALineOfIdeographsEndsBetweenWordsWhereItCan) {
    Words words;
    for (const char* word : {"达成", "成就", "完成", "关卡", "登山者"}) words.Add(DecodeUtf8(word));
    // Eleven characters in room for ten leave the last one alone, which splits 关卡.
    EXPECT_THAT(LinesOf("达成成就：完成十个关卡", 10.5f), ElementsAre("达成成就：完成十个关", "卡"));
    // With the words known, the line ends one character early to keep 关卡 whole.
    EXPECT_THAT(LinesOf("达成成就：完成十个关卡", 10.5f, &words), ElementsAre("达成成就：完成十个", "关卡"));
    // The longest word that starts at a place wins, and one wider than the line is broken where the line is full.
    EXPECT_THAT(LinesOf("救登山者", 3.5f, &words), ElementsAre("救", "登山者"));
    EXPECT_THAT(LinesOf("登山者", 2.5f, &words), ElementsAre("登山", "者"));
    // Words are of ideographs only, and leave the breaking of other text as it was.
    EXPECT_THAT(LinesOf("swing higher", 4, &words), ElementsAre("swing", "higher"));
    // Three would fit, but the break falls between the two words, after the second character.
    EXPECT_THAT(LinesOf("关卡关卡", 3, &words), ElementsAre("关卡", "关卡"));
}

TEST_F(TextTest, ItShrinksToFitAndIsReportedWhenItCannot) {
    Add("{name: Fits, RectTransform: {size: [200, 60]}, Text: {text: Mountaineering, size: 48, minSize: 20}}");
    Add("{name: Spills, RectTransform: {size: [200, 60]}, Text: {text: Mountaineering, size: 48, minSize: 44}}");
    // Fits may go down to size 20 and finds room on the way; Spills has to stop at 44, still too
    // big for its rectangle.
    EXPECT_THAT(Text::FindOverflowing(), ElementsAre(Find<Text>("Spills")));
    EXPECT_EQ(Find<Text>("Fits")->LineCount(), 1);
}

TEST_F(TextTest, ItsLinesTakeThePartOfItsRectangleThatTheyAreAlignedTo) {
    const Ref<Text> centred =
        Add("RectTransform: {size: [600, 200]}\nText: {text: Summit, size: 40}")->GetComponent<Text>();
    // The rectangle is measured from the pivot in the middle, so here x runs from -300 to 300 and
    // y from -100 to 100.
    const Rect lines = centred->LinesRect();
    EXPECT_NEAR(lines.Center().x, 0, 1);
    EXPECT_NEAR(lines.Center().y, 0, 1);
    EXPECT_NEAR(lines.Height(), 40, 1);
    EXPECT_GT(lines.Width(), 80);
    EXPECT_LT(lines.Width(), 200);

    const Ref<Text> atTopRight =
        Add("RectTransform: {size: [600, 200]}\nText: {text: \"Summit\\nreached\", size: 40, align: top-right}")
            ->GetComponent<Text>();
    const Rect twoLines = atTopRight->LinesRect();
    EXPECT_NEAR(twoLines.max.x, 300, 1);
    EXPECT_NEAR(twoLines.max.y, 100 - 5, 1);  // half the room between lines is above the first
    // The first line counts its size of 40, and a further line the full step of 50.
    EXPECT_NEAR(twoLines.Height(), 40 + 50, 1);
    EXPECT_GT(twoLines.min.x, -300 + 300);

    EXPECT_EQ(Add("Text: {text: \"\"}")->GetComponent<Text>()->LinesRect().Width(), 0);
}

TEST_F(TextTest, ATermFollowsTheLanguageUntilATextReplacesIt) {
    const Ref<Text> text = Add("Text: {term: Gallery/Climb}")->GetComponent<Text>();
    text->SetTermParameter("HEIGHT", 12);
    EXPECT_EQ(text->GetText(), "Climb 12 m");
    Localization::SetLanguage("zh-CN");
    EXPECT_EQ(text->GetText(), "攀登12米");
    // A plain text lets go of the term, so the next change of language must leave it alone.
    text->SetText("42");
    Localization::SetLanguage("en");
    EXPECT_EQ(text->GetText(), "42");
}

TEST_F(TextTest, TextSurvivesTheAtlasFillingUp) {
    const Ref<Text> text = Add("Text: {text: Summit}")->GetComponent<Text>();
    const auto firstPage = text->GetDrawing().texture;
    // Each new code stamps another large glyph; the loop ends when one no longer fits and the
    // atlas changes its page.
    for (char32_t code = U'一'; Atlas::Shared().Page() == firstPage; ++code) Font::ForText().Glyph(code, 256, 0);
    EXPECT_EQ(text->GetDrawing().texture, Atlas::Shared().Page());
    // The six letters of Summit, with six vertices each: the text is drawn whole from the new
    // page.
    EXPECT_EQ(text->GetDrawing().mesh.vertices.size(), 6u * 6);
}

TEST_F(TextTest, EachPageOfTheAtlasHoldsOnlyTheRowsThatItsStampsReach) {
    const auto rowsHeld = [] {
        const std::shared_ptr<Texture>& page = Atlas::Shared().Page();
        EXPECT_EQ(page->Alphas().size() % page->PixelSize().x, 0u);
        // One alpha is held for each pixel, so dividing by the width gives the rows.
        return static_cast<int>(page->Alphas().size() / page->PixelSize().x);
    };
    const auto lowestRow = [](const Atlas::Stamp& stamp) {
        // The v coordinate runs upwards and rows count down from the top: on a page 1024 high, a v
        // of 0.75 is row 256.
        return RoundToInt((1 - stamp.uv.min.y) * Atlas::Shared().Page()->PixelSize().y);
    };
    const Atlas::Stamp summit = Font::ForText().Glyph(U'S', 40, 0);
    EXPECT_GE(rowsHeld(), lowestRow(summit));
    EXPECT_LT(rowsHeld(), lowestRow(summit) + 40);

    // This must be a copy: a reference would follow the atlas to its new page, and the loop below
    // would not end.
    const auto firstPage = Atlas::Shared().Page();
    Atlas::Stamp last;
    for (char32_t code = U'一'; Atlas::Shared().Page() == firstPage; ++code) last = Font::ForText().Glyph(code, 256, 0);
    EXPECT_GT(Atlas::Shared().Page()->PixelSize().x, firstPage->PixelSize().x);
    // The last glyph is the one that opened the new page, so the page ends exactly where that
    // stamp does.
    EXPECT_EQ(rowsHeld(), lowestRow(last));
}

TEST_F(TextTest, TheLogViewerShowsNewLinesWhileItIsEnabled) {
    const Ref<Node> host = Spawn("{LogReceiver: {}, LogViewer: {}}");
    Log::Warning("thin ice");
    RunFrames();
    EXPECT_EQ(host->GetComponentInChildren<Text>()->GetText(), "<color=yellow>thin ice</color>");
    host->GetComponent<LogViewer>()->SetEnabled(false);
    // The viewer's text is looked for only after a frame has passed since it was disabled.
    RunFrames();
    EXPECT_FALSE(host->GetComponentInChildren<Text>());
}

}  // namespace
}  // namespace torvane
