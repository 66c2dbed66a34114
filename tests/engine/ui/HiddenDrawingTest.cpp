/*
 * Checks that a canvas leaves out what a solid cover over the whole screen would hide, and draws
 * it in doubtful cases. A small picture and a panel are put on the canvas, which is submitted to a
 * draw list; the test then looks in that list for the picture's texture. Nothing has to be
 * rendered, since the list alone tells what would be drawn.
 */
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/ui/graphics/Image.h"
#include "support/CanvasTest.h"

namespace torvane {
namespace {

using HiddenDrawingTest = CanvasTest;

TEST_F(HiddenDrawingTest, OnlyASolidPanelOverTheWholeScreenHidesWhatIsDrawnBeforeIt) {
    struct Case {
        const char* panel;
        bool inFront;
        bool hides;
    };
    const auto picture = std::make_shared<Texture>(Pixels({4, 4}, {255, 0, 0, 255}));
    // The first two cases hide, in one colour and in a blend of two opaque ones. The others change
    // one thing each that lets the picture show: the order, an alpha of 0x80 (128 of 255) at
    // either end of the blend, round corners, a half fill, a faded group, a fixed size or a turn.
    for (const Case& test : {
             Case{"{RectTransform: {anchor: fill}, Image: {color: '#203040'}}", true, true},
             Case{"{RectTransform: {anchor: fill}, Image: {color: '#203040', bottomColor: '#405060'}}", true, true},
             Case{"{RectTransform: {anchor: fill}, Image: {color: '#203040'}}", false, false},
             Case{"{RectTransform: {anchor: fill}, Image: {color: '#20304080'}}", true, false},
             Case{"{RectTransform: {anchor: fill}, Image: {color: '#203040', bottomColor: '#40506080'}}", true, false},
             Case{"{RectTransform: {anchor: fill}, Image: {color: '#203040', radius: 20}}", true, false},
             Case{"{RectTransform: {anchor: fill}, Image: {color: '#203040', fill: 0.5}}", true, false},
             Case{"{RectTransform: {anchor: fill}, CanvasGroup: {alpha: 0.5}, Image: {color: '#203040'}}", true, false},
             Case{"{RectTransform: {size: [700, 1334]}, Image: {color: '#203040'}}", true, false},
             Case{"{RectTransform: {anchor: fill}, rotation: [0, 0, 10], Image: {color: '#203040'}}", true, false},
         }) {
        const Ref<Node> behind = Add("{RectTransform: {size: [100, 100]}, Image: {}}");
        behind->GetComponent<Image>()->SetPicture(picture);
        const Ref<Node> panel = Add(test.panel);
        // Later siblings are drawn over earlier ones. Moving the picture from index 0 to 1 puts it
        // on top, where even a solid panel must not remove it.
        if (!test.inFront) behind->SetSiblingIndex(1);

        DrawList list(CameraView::OfScreen(Screen::Size()));
        m_Canvas->GetComponent<Canvas>()->Submit(list);
        const bool drawn =
            std::ranges::any_of(list.Items(), [&](const auto& item) { return item.texture == picture.get(); });
        EXPECT_EQ(drawn, !test.hides) << test.panel << (test.inFront ? " in front" : " behind");
        // Both go before the next round, so that no earlier panel covers the picture and the
        // sibling indices start afresh.
        DestroyNow(behind);
        DestroyNow(panel);
    }
}

TEST_F(HiddenDrawingTest, APictureOverTheWholeScreenHidesWhatIsBeforeItOnlyWhenItHasNoClearPixel) {
    struct Case {
        const char* panel;
        Color32 corner;
        bool hides;
    };
    const auto behindPicture = std::make_shared<Texture>(Pixels({4, 4}, {255, 0, 0, 255}));
    // The second case differs from the first by one step of alpha in one pixel, 254 for 255, and
    // that is enough to keep the picture behind. With keepAspect the square picture cannot fill a
    // screen that is not square, and a half clear tint weakens even opaque pixels.
    for (const Case& test : {
             Case{"{RectTransform: {anchor: fill}, Image: {}}", {0, 0, 255, 255}, true},
             Case{"{RectTransform: {anchor: fill}, Image: {}}", {0, 0, 255, 254}, false},
             Case{"{RectTransform: {anchor: fill}, Image: {keepAspect: true}}", {0, 0, 255, 255}, false},
             Case{"{RectTransform: {anchor: fill}, Image: {color: '#FFFFFF80'}}", {0, 0, 255, 255}, false},
         }) {
        Pixels pixels({4, 4}, {0, 0, 255, 255});
        // Set before the pixels are moved into the texture, as they are no longer ours to change
        // afterwards.
        pixels.At(0, 0) = test.corner;
        const auto panelPicture = std::make_shared<Texture>(std::move(pixels));
        const Ref<Node> behind = Add("{RectTransform: {size: [100, 100]}, Image: {}}");
        behind->GetComponent<Image>()->SetPicture(behindPicture);
        const Ref<Node> panel = Add(test.panel);
        panel->GetComponent<Image>()->SetPicture(panelPicture);

        DrawList list(CameraView::OfScreen(Screen::Size()));
        m_Canvas->GetComponent<Canvas>()->Submit(list);
        const bool drawn =
            std::ranges::any_of(list.Items(), [&](const auto& item) { return item.texture == behindPicture.get(); });
        // The cast prints the alpha as a number, where a byte could come out as a character.
        EXPECT_EQ(drawn, !test.hides) << test.panel << " with a corner of alpha " << int(test.corner.a);
        DestroyNow(behind);
        DestroyNow(panel);
    }
}

}  // namespace
}  // namespace torvane
