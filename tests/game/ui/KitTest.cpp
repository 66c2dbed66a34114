/*
 * Judges the kit and its images by what reaches the screen. The gallery test takes one scene
 * through the languages and inspects its texts, draw calls and button heights, while the image
 * tests lay white shapes over a black backing, capture the screen and sample single pixels. The
 * red channel is enough to tell white from black.
 */
#include "engine/base/Files.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/text/Text.h"
#include "support/CanvasTest.h"

namespace torvane {
namespace {

using KitTest = EngineTest;
using ImageTest = CanvasTest;

/// Leaves its pictures in build/shots, for whoever changes the kit to look at.
TEST_F(KitTest, TheGalleryFitsInEveryLanguageAndTakesFewDraws) {
    Scenes::LoadNow("KitGallery");
    std::filesystem::create_directories(BuildFolder() / "shots");
    for (const Language& language : Localization::kLanguages) {
        Localization::SetLanguage(language.code);
        // The texts have to be laid out in the new language before their overflow can be judged.
        RunFrames();
        for (const Ref<Text>& text : Text::FindOverflowing()) ADD_FAILURE() << text->DebugName() << " overflows";
        // The result of Write is false when it succeeds, hence EXPECT_FALSE.
        EXPECT_FALSE(Files::Write(BuildFolder() / fmt::format("shots/kit-{}.png", language.code),
                                  RenderSystem::Current()->CaptureScreen().ToPng()));
        EXPECT_LE(RenderSystem::Current()->Stats().drawCalls, 10);
    }
    for (const Pointers::Control& control : Pointers::PressableControls())
        EXPECT_GE(RectTransform::Of(*control.node).Height(), 88) << control.node->Path();
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::IsEmpty());
}

TEST_F(ImageTest, FillsMasksAndHolesShowOnlyTheirPart) {
    struct Case {
        std::string node;
        // An offset from the middle of a square that runs from -50 to 50, with y upwards. A fill
        // of 0.3 from the left covers -50 to -20, so -30 is lit and -10 is not.
        Vec2 shown;
        Vec2 hidden;
    };
    Add("Image: {color: '#000000'}");
    // Round fills start at the top: 0.7 clockwise is 252 degrees, past the lower left at 225 but
    // short of the upper left at 315. For the circles, (40, 40) lies 56.6 from the centre, outside
    // the radius of 50.
    for (const auto& [yaml, shown, hidden] : std::vector<Case>{
             {"Image: {fill: 0.3}", {-30, 0}, {-10, 0}},
             {"Image: {fill: 0.3, fillFrom: Top}", {0, 30}, {0, 10}},
             {"Image: {fill: 0.7, fillFrom: Clockwise}", {-20, -20}, {-20, 20}},
             {"Image: {fill: 0.2, fillFrom: Anticlockwise}", {-20, 20}, {-20, -20}},
             {"Image: {radius: 50}", {47, 0}, {40, 40}},
             {"Image: {}, Mask: {radius: 50}", {47, 0}, {40, 40}},
             {"Image: {material: {shader: Hole, blend: Alpha, doubleSided: true, parameters: {_Center: [20, 0, 0, 0], "
              "_Silder: 15}}}",
              {0, 0},
              {20, 0}},
         }) {
        const Ref<Node> node = Add("{RectTransform: {size: 100}, " + yaml + "}");
        const Pixels shot = RenderSystem::Current()->CaptureScreen();
        // Picture rows count downwards, so y is subtracted.
        const auto brightness = [&](Vec2 at) { return shot.At(kMiddle.x + at.x, kMiddle.y - at.y).r; };
        EXPECT_EQ(brightness(shown), 255) << yaml;
        EXPECT_EQ(brightness(hidden), 0) << yaml;
        DestroyNow(node);
    }
}

TEST_F(ImageTest, AModelIsDrawnInItsTurnAndCutByItsListOnEitherKindOfCanvas) {
    Spawn("{tag: MainCamera, position: [3, 500, -39], Camera: {}}");
    Add("Image: {color: '#000000'}");
    // The list shows 100 either side of the middle. The cube is wider than that, so the pixel at
    // 150 tests the cut, and Cover, a later sibling placed over the middle, must hide the cube
    // there despite the cube's depth.
    Add(R"(
        use: UI/Kit/HorizontalList
        RectTransform: {anchor: center, size: 200}
        children:
          Viewport/Content/Tile:
            RectTransform: {size: 400}
            children:
              Model: {position: [0, 0, -20], scale: [300, 150, 10], MeshRenderer: {}}
              Cover: {RectTransform: {at: [-108, 0], size: 20}, Image: {color: '#000000'}})");
    Find<MeshRenderer>("Model")->SetMesh(Mesh::Cube());
    for (const CanvasSpace space : EnumValues<CanvasSpace>()) {
        m_Canvas->GetComponent<Canvas>()->SetSpace(space);
        const Pixels shot = RenderSystem::Current()->CaptureScreen();
        EXPECT_GT(shot.At(kMiddle.x + 50, kMiddle.y).r, 100) << EnumName(space);
        EXPECT_EQ(shot.At(kMiddle.x, kMiddle.y).r, 0) << EnumName(space);
        EXPECT_EQ(shot.At(kMiddle.x + 150, kMiddle.y).r, 0) << EnumName(space);
    }
}

}  // namespace
}  // namespace torvane
