/*
 * Checks where rectangles end up on a canvas 750 wide and 1334 high. The tests build nodes from
 * short YAML texts, run frames where a layout or a camera has to catch up, and then compare
 * corners, sizes or centres with the expected values. On an overlay canvas, world positions count
 * in pixels from the bottom-left corner, with y upwards.
 */
#include "engine/render/Camera.h"
#include "engine/ui/text/Text.h"
#include "support/CanvasTest.h"

namespace torvane {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, AnchorsPlaceARectangleAndItsCopyAlike) {
    struct Case {
        std::string fields;
        Rect expected;
    };
    // Margins run left, bottom, right, top: 750 - 30 = 720 and 1334 - 40 = 1294, and the size of 9
    // has no say on a filled axis. Without a pivot of its own a rectangle is held by its anchored
    // side; with pivot 0.5 it straddles the right edge, from 740 to 760.
    for (const auto& [fields, expected] : std::vector<Case>{
             {"{anchor: top, at: [0, -40], size: [600, 88]}", {{75, 1206}, {675, 1294}}},
             {"{anchor: fill, size: [9, 9], margin: [10, 20, 30, 40]}", {{10, 20}, {720, 1294}}},
             {"{anchor: fill-bottom, at: [0, 5], size: [0, 50], margin: {left: 100}}", {{100, 5}, {750, 55}}},
             {"{anchor: right, pivot: 0.5, size: 20}", {{740, 657}, {760, 677}}},
         }) {
        const Ref<Node> node = Add("RectTransform: " + fields);
        for (const Ref<Node>& placed : {node, Instantiate(node, m_Canvas)}) {
            const std::array corners = RectTransform::Of(*placed).WorldCorners();
            EXPECT_THAT(corners[0], IsAt(expected.min.x, expected.min.y)) << fields;
            EXPECT_THAT(corners[1], IsAt(expected.min.x, expected.max.y)) << fields;
            EXPECT_THAT(corners[2], IsAt(expected.max.x, expected.max.y)) << fields;
        }
    }
}

TEST_F(LayoutTest, MovingOrReparentingTheNodeKeepsTheRectangleTrue) {
    Add("{name: Box, RectTransform: {size: 200}, children: {Pin: {RectTransform: {anchor: right, size: 10}}}}");
    const Ref<RectTransform> pin = Find("Pin");
    // Box's right edge lies 100 from its centre, so a local x of 70 is an anchored x of 70 - 100 =
    // -30.
    pin->GetNode().SetLocalPosition({70, 5, -20});
    EXPECT_THAT(pin->AnchoredPosition(), IsAt(-30, 5));

    Find("Box")->SetWidth(400);
    // The edge has moved out to 200, and 200 - 30 = 170. The depth is not the layout's to change.
    EXPECT_EQ(pin->GetNode().LocalPosition(), Vec3(170, 5, -20));

    pin->GetNode().SetParent(m_Canvas, Keep::LocalPose);
    EXPECT_THAT(pin->AnchoredPosition(), IsAt(-30, 5));
    // The same offset from the canvas's right edge: 750 - 30 = 720 and 1334 / 2 + 5 = 672.
    EXPECT_THAT(pin->GetNode().Position(), IsAt(720, 672));

    Find("Box")->SetAnchoredPosition({10, 10});
    pin->GetNode().SetParent(Find("Box")->GetNode(), Keep::WorldPose);
    EXPECT_THAT(pin->GetNode().Position(), IsAt(720, 672));
}

TEST_F(LayoutTest, ACameraCanvasAgreesWithItsCameraAndFallsBackToAnOverlay) {
    Screen::Reset();
    m_Canvas->GetComponent<Canvas>()->SetSpace(CanvasSpace::Camera);
    const RectTransform& rect = RectTransform::Of(*Add("RectTransform: {anchor: top-left, at: [40, -300]}"));
    const Ref<Node> eye = Spawn("{tag: MainCamera, position: [5, 80, -39], rotation: [10, 20, 0], Camera: {}}");
    RunFrames();
    const Vec2 onScreen = rect.ScreenCenter();
    EXPECT_THAT(Camera::Main()->WorldToScreen(rect.WorldCenter()), IsAt(onScreen.x, onScreen.y));

    DestroyNow(eye);
    RunFrames();
    // With no camera left, world units are screen pixels again.
    EXPECT_THAT(rect.WorldCenter(), IsAt(onScreen.x, onScreen.y));
}

TEST_F(LayoutTest, AListFollowsItsRowsOrderActivityAndText) {
    Add(R"(
        name: List
        RectTransform: {anchor: top, size: [300, 0]}
        VerticalLayout: {spacing: 10, padding: 5, stretch: true, fit: Height}
        children:
          A: {RectTransform: {size: 100}}
          B: {RectTransform: {size: 50}}
          Words: {RectTransform: {}, Text: {text: Hi, size: 40, fit: Height}})");
    RunFrames();
    // A line of size 40 takes 50, so 5 + 100 + 10 + 50 + 10 + 50 + 5 = 230.
    EXPECT_THAT(Find("List")->Size(), IsAt(300, 230));
    EXPECT_THAT(Find("B")->Size(), IsAt(290, 50));

    Find("B")->GetNode().SetSiblingIndex(0);
    RunFrames();
    // B now comes first: 1334 - 5 - 50 / 2 = 1304.
    EXPECT_THAT(Find("B")->ScreenCenter(), IsAt(375, 1304));

    Find("A")->GetNode().SetActive(false);
    Destroy(Find("B")->GetNode());
    Find<Text>("Words")->SetText("Too long for one line");
    RunFrames(2);
    // Only Words still counts, now on two lines: 5 + 2 * 50 + 5 = 110.
    EXPECT_THAT(Find("List")->Size(), IsAt(300, 110));
}

TEST_F(LayoutTest, AGridWrapsAndARowSharesWhatIsLeft) {
    Add(R"(
        name: Grid
        RectTransform: {anchor: top-left, size: [250, 0]}
        GridLayout: {cell: 100, spacing: 10, align: top-left, fit: Height}
        children: {A: {RectTransform: {}}, B: {RectTransform: {}}, C: {RectTransform: {}}})");
    Add(R"(
        RectTransform: {size: [500, 100]}
        HorizontalLayout: {spacing: 20}
        children: {Fixed: {RectTransform: {}}, Flexible: {RectTransform: {}, LayoutItem: {flex: 1}}})");
    RunFrames();
    // Two cells and their gap take 210 of the 250 and a third would need 320, so C starts a second
    // row.
    EXPECT_FLOAT_EQ(Find("Grid")->Height(), 210);
    EXPECT_THAT(Find("C")->ScreenCenter(), IsAt(50, 1174));
    // Fixed keeps the default width of 100, which leaves 500 - 20 - 100 = 380.
    EXPECT_FLOAT_EQ(Find("Flexible")->Width(), 380);
}

}  // namespace
}  // namespace torvane
