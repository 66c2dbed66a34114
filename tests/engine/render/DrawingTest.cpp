/*
 * Draws small scenes with the running render system and checks single pixels, draw statistics,
 * screen rectangles and the state of textures. Scenes are spawned from text around a camera 20
 * units before the origin, while Overlay and CameraCanvas let a test fill a DrawList by hand. Draw
 * stores a capture in m_Picture, and PixelAt and SeenAt read from it, so a change shows only after
 * another Draw. Many tests therefore draw, change something and draw again, which also checks that
 * the GPU's copies of meshes and textures follow an edit.
 */
#include <GLES3/gl3.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kGreen{0, 255, 0};
constexpr Color32 kBlue{0, 0, 255};
constexpr Color32 kBackground{0, 0, 0};

/// An overlay that draws whatever a test tells it to.
struct Overlay final : CanvasLayer {
    // Without a camera the list is laid out in pixels from the bottom left of the screen, then
    // moved and scaled by the node. On a node left at its defaults, a rectangle from (0, 0) to
    // (50, 50) covers the pixel (25, 25).
    Ref<Camera> DrawingCamera() const override { return {}; }
    int SortingOrder() const override { return 0; }
    void Submit(DrawList& list) override { draw(list); }
    float ScreenPixelsPerUnit() const override { return pixelsPerUnit; }

    // Has to be set before the next drawing, because Submit calls it unchecked and an empty
    // std::function throws when called.
    std::function<void(DrawList&)> draw;
    // Only what the layer reports as its scale. It does not resize what draw adds, so a test that
    // changes it must multiply its own coordinates to match.
    float pixelsPerUnit = 1;
};

/// One that draws whatever a test tells it to through a camera.
struct CameraCanvas final : CanvasLayer {
    Ref<Camera> DrawingCamera() const override { return camera; }
    int SortingOrder() const override { return 0; }
    void Submit(DrawList& list) override { draw(list); }

    Ref<Camera> camera;
    std::function<void(DrawList&)> draw;
};

// Adds one quad whose texture coordinates double as fractions of the rectangle: for {{100, 0},
// {200, 200}}, uv (1, 0) lands on (200, 0). The picture's lower left is thus at rect.min. A
// default Color32 leaves a texture's own colours unchanged.
void AddRect(DrawList& list, const Rect& rect, Color32 color, const Material& material = *Material::Flat(),
             const Texture* texture = nullptr) {
    std::vector<DrawVertex> corners;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        corners.push_back({WithZ(rect.min + uv * rect.Size()), uv, color});
    list.AddQuads(corners, material, texture);
}

// The member initialisers already use the render system and spawn a node, so they rely on
// EngineTest's constructor, which runs before them, having set the engine up.
class DrawingTest : public EngineTest {
protected:
    // Puts both texts into one node description, where doubled braces stand for single ones:
    // "position: [0, 6], scale: 2" with no fields becomes "{MeshRenderer: {}, position: [0, 6],
    // scale: 2}". So pose may also carry other fields of the node, such as a layer or a name. The
    // text names no mesh, so the cube is set afterwards.
    static Ref<MeshRenderer> Box(const std::string& pose, const std::string& fields = "", Ref<Node> parent = {}) {
        const Ref<Node> node = Spawn(fmt::format("{{MeshRenderer: {{{}}}, {}}}", fields, pose), parent);
        node->GetComponent<MeshRenderer>()->SetMesh(Mesh::Cube());
        return node->GetComponent<MeshRenderer>();
    }
    // Unlit, so that a pixel of the box has exactly the tint and can be compared with ==, whatever
    // the lights are.
    static Ref<MeshRenderer> PlainBox(const std::string& pose, Color32 color, Ref<Node> parent = {}) {
        return Box(pose, fmt::format("material: {{shader: Unlit}}, tint: '{}'", color.ToColor().ToHex()), parent);
    }

    // Has to run before PixelAt or SeenAt, and again after each change that they should show.
    void Draw() { m_Picture = m_Render.CaptureScreen(); }
    // Takes y from the bottom, as WorldToScreen gives it, while the capture starts with its top
    // row. In a picture 960 high, y = 959 reads row 0 and y = 0 reads row 959.
    Color32 PixelAt(Vec2 screen) const { return m_Picture.At(screen.x, m_Picture.size.y - 1 - screen.y); }
    // Projects through the camera as it is now, not as it was at the last Draw, so moving the
    // camera in between would read the wrong pixel.
    Color32 SeenAt(const Vec3& world) const { return PixelAt(m_Camera->WorldToScreen(world)); }

    RenderSystem& m_Render = *RenderSystem::Current();
    Ref<Camera> m_Camera = Spawn("{position: [0, 0, -20], Camera: {background: '#000000'}}")->GetComponent<Camera>();
    Pixels m_Picture;
};

TEST_F(DrawingTest, ALivePictureThatFillsTheWindowIsDrawnStraightIntoItNearThingsInFront) {
    // Near things are drawn first, so the wall behind shows through the box unless the window keeps depth.
    PlainBox("position: [0, 0, 5], scale: [30, 30, 1]", kGreen);
    PlainBox("position: [0, 0, 0], scale: [4, 4, 1]", kRed);
    // Drawing straight into the window is only put to the test while the picture and the window
    // have the same size.
    ASSERT_EQ(Screen::RenderSize(), Screen::WindowSize());
    m_Render.DrawToWindow();

    const Vec2i size = Screen::WindowSize();
    std::vector<Color32> window(static_cast<size_t>(size.x) * size.y);
    // Framebuffer 0 is the window's own, so this reads what DrawToWindow left there rather than a
    // separate capture.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, window.data());
    const auto seen = [&](const Vec3& world) {
        const Vec2i pixel(m_Camera->WorldToScreen(world));
        // OpenGL hands rows over from the bottom up, as WorldToScreen counts them, so there is no
        // flip here as there is in PixelAt.
        const Color32 color = window.at(static_cast<size_t>(pixel.y) * size.x + pixel.x);
        // The window's alpha is left out of the comparison by setting it to 255.
        return Color32{color.r, color.g, color.b, 255};
    };
    EXPECT_EQ(seen(Vec3(0)), kRed);
    // Off to the side of the red box, which reaches only 2 units from the middle, but still on the
    // wall, which reaches 15.
    EXPECT_EQ(seen({6, 6, 5}), kGreen);
}

TEST_F(DrawingTest, ThingsAppearWhereTheCameraSaysAndFilesAreTopRowFirst) {
    PlainBox("position: [3, 6]", kRed);
    Spawn("LineRenderer: {points: [[-4, -5], [0, -5], [0, -9]], startColor: '#0000FF', endColor: '#0000FF'}");
    Draw();
    const Vec3 screen = m_Camera->WorldToScreen({3, 6, 0});
    // The middle of the screen is (270, 480), so a point with positive x and y must land to the
    // right of it and above it.
    EXPECT_GT(screen.x, 270);
    EXPECT_GT(screen.y, 480);
    EXPECT_EQ(PixelAt(screen), kRed);
    // The mirror image of the box's place. A picture drawn upside down would show red here.
    EXPECT_EQ(SeenAt({3, -6, 0}), kBackground);
    // This point lies past the end of the first stretch, which stops at x = 0, and above the start
    // of the second, at y = -5. Only a filled corner covers it.
    EXPECT_EQ(SeenAt({0.4f, -4.6f, 0}), kBlue) << "a line keeps its width round a corner";
    const Ray ray = m_Camera->ScreenToRay(screen);
    EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, Vec3(3, 6, 0))), Vec3(3, 6, 0)), 1e-3f);

    // PNG loses nothing, so the colours must match exactly. The JPEG below is lossy, and its red
    // is only held to be above 240.
    EXPECT_EQ(Pixels::Decode(m_Picture.ToPng())->colors, m_Picture.colors);
    const Pixels enlarged = Pixels::Decode(m_Render.CaptureScreen(2).ToJpeg()).value();
    ASSERT_EQ(enlarged.size, Vec2i(1080, 1920));
    // Both coordinates double with the scale, and y is turned over by hand because At counts rows
    // from the top.
    EXPECT_GT(enlarged.At(2 * screen.x, 1920 - 2 * screen.y).r, 240);
}

TEST_F(DrawingTest, ANarrowerFieldOfViewDrawsThingsFurtherOutWhereTheCameraSays) {
    PlainBox("position: [3, 6]", kRed);
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
    const Vec3 wide = m_Camera->WorldToScreen({3, 6, 0});
    m_Camera->SetFieldOfView(40);
    Draw();
    const Vec3 narrow = m_Camera->WorldToScreen({3, 6, 0});
    // Distance from the middle goes with 1 / tan of half the vertical angle. Going from 60 to 40
    // degrees gives tan 30 / tan 20, or 0.577 / 0.364, about 1.59 times as far out.
    EXPECT_NEAR(Distance(XY(narrow), middle) / Distance(XY(wide), middle),
                std::tan(ToRadians(30.0f)) / std::tan(ToRadians(20.0f)), 1e-3f);
    EXPECT_EQ(PixelAt(narrow), kRed);
    // The z of a screen point carries its depth, which is what lets ScreenToWorld find the same
    // point again.
    EXPECT_LT(Distance(m_Camera->ScreenToWorld(narrow), Vec3(3, 6, 0)), 1e-3f);
}

TEST_F(DrawingTest, AMirroredMeshShowsItsLitFrontWhetherJoinedOrDrawnAlone) {
    MeshData padded = Mesh::Cube()->Data();
    // Lengthens only the positions, not the triangles, so the mesh looks like the cube but is too
    // large to be joined with others.
    padded.positions.resize(5000);
    const auto large = std::make_shared<Mesh>(padded);
    Box("position: [0, 6], scale: 2");
    // A negative scale on one axis turns the winding of the triangles round. Unless that is
    // allowed for, the front would be culled or lit from the wrong side.
    Box("position: [0, 0], scale: [-2, 2, 2]");
    Box("position: [0, -6], scale: [-2, 2, 2]")->SetMesh(large);
    RenderQuality::Current().shadows = false;
    Draw();
    // The two plain cubes share one call although one of them is mirrored, and the large mesh
    // takes the other.
    EXPECT_EQ(m_Render.Stats().drawCalls, 2);
    EXPECT_EQ(SeenAt({0, 0, -1}), SeenAt({0, 6, -1}));
    EXPECT_EQ(SeenAt({0, -6, -1}), SeenAt({0, 6, -1}));

    // One colour for each of the 5000 positions. Red vertex colours take all green out of the lit
    // surface, so any green left would come from the old copy.
    large->SetColors(std::vector(5000, kRed));
    Draw();
    EXPECT_EQ(SeenAt({0, -6, -1}).g, 0) << "the GPU's copy follows a change";
}

TEST_F(DrawingTest, ACasterOutOfViewShadesTheWallUntilShadowsAreSwitchedOff) {
    Spawn("{rotation: [0, 60, 0], Light: {}}");
    Box("position: [0, 0, 0.5], scale: [40, 40, 1]");
    // The light goes along (sin 60, 0, cos 60). From z = -6 to the wall's face at z = 0 it moves 6
    // * tan 60 = 10.4 to the right, so the shadow falls at x = 0. The caster itself stays left of
    // the view, which at its depth reaches about 4.6 units to the side.
    const Ref<MeshRenderer> caster = Box("position: [-10.4, 0, -6], scale: 2");
    const auto darkening = [&] {
        Draw();
        // The caster reaches from y = -1 to 1, so its shadow covers (0, 0) and leaves (0, 5) lit.
        return SeenAt({0, 5, 0}).r - SeenAt({0, 0, 0}).r;
    };
    EXPECT_GT(darkening(), 50);
    EXPECT_EQ(SeenAt({0, 5, 0}), SeenAt({3, -7, 0})) << "the wall does not shade itself";
    caster->SetCastShadows(false);
    EXPECT_EQ(darkening(), 0);
    caster->SetCastShadows(true);
    RenderQuality::Current().shadows = false;
    EXPECT_EQ(darkening(), 0);
}

TEST_F(DrawingTest, GradingFollowsItsWeightAndSparesTheInterface) {
    PlainBox("scale: 2", kRed);
    Spawn("{}")->AddComponent<Overlay>()->draw = [](DrawList& list) { AddRect(list, {{0, 0}, {50, 50}}, kRed); };
    const auto volume =
        Spawn("PostProcessVolume: {profile: {colorGrading: {saturation: -100}}}")->GetComponent<PostProcessVolume>();
    Draw();
    // Red without saturation becomes grey by its share of brightness: 0.299 * 255 = 76.
    EXPECT_EQ(SeenAt(Vec3(0)), (Color32{76, 76, 76}));
    EXPECT_EQ(PixelAt({25, 25}), kRed);
    volume->SetWeight(0.5f);
    Draw();
    // At half weight green goes half the way from 0 to 76, which is 38.
    EXPECT_NEAR(SeenAt(Vec3(0)).g, 38, 1);
    volume->GetProfile()->colorGrading.enabled = false;
    Draw();
    EXPECT_EQ(SeenAt(Vec3(0)), kRed);
}

TEST_F(DrawingTest, FogThickensWithDepthAndTheSkyFillsTheRest) {
    Lighting::Current() = {.fog = true,
                           .fogColor = kBlue.ToColor(),
                           .fogMode = FogMode::Linear,
                           .fogStart = 20,
                           .fogEnd = 60,
                           .skybox = std::make_shared<Material>(
                               Material{.sky = {.top = kGreen.ToColor(), .horizon = kWhite, .stars = kWhite}})};
    PlainBox("position: [0, 0, 20.5]", kRed);
    Draw();
    // The front of the box is at z = 20, 40 units from the camera. Fog is then (40 - 20) / (60 -
    // 20) = 0.5, so red and blue each come to half of 255.
    EXPECT_NEAR(SeenAt({0, 0, 20}).r, 128, 1);
    EXPECT_NEAR(SeenAt({0, 0, 20}).b, 128, 1);
    // A default Color32 is white, the horizon's colour, which also fills the sky below the
    // horizon. The top row has the top's colour.
    EXPECT_EQ(PixelAt({0, 0}), Color32());
    EXPECT_EQ(PixelAt({0, 959}), kGreen);
}

TEST_F(DrawingTest, LookAlikesShareOneCallAndWhatIsOutOfViewIsNotDrawn) {
    RenderQuality::Current().shadows = false;
    std::vector<Ref<MeshRenderer>> boxes;
    // Alternate boxes get gloss 0 and 1, so the 40 boxes have two distinct looks and need two
    // calls.
    for (int i = 0; i < 40; ++i)
        boxes.push_back(Box(fmt::format("position: [0, 0, {}]", i), fmt::format("material: {{gloss: {}}}", i % 2)));
    const Ref<MeshRenderer> aside = Box("position: [30, 0]");
    const Ref<MeshRenderer> masked = Box("layer: UI");
    m_Camera->SetCullingMask(LayerMask::Of(0));

    RunFrames();
    EXPECT_TRUE(boxes[0]->IsVisible());
    EXPECT_FALSE(aside->IsVisible());
    EXPECT_FALSE(masked->IsVisible());
    Draw();
    EXPECT_EQ(m_Render.Stats().drawCalls, 2);
    // A cube has 12 triangles. One box drawn too many, aside or masked, would show in this count.
    EXPECT_EQ(m_Render.Stats().triangles, 40 * 12);
}

TEST_F(DrawingTest, ARenderersRectangleOnTheScreenFollowsEveryChangeToItOrToTheCamera) {
    const Ref<MeshRenderer> box = Box("position: [3, 6, 4], rotation: [0, 30, 0]");
    Node& eye = m_Camera->GetNode();
    // Asks for the projection anew at each call, so that changes to the camera reach ScreenRect.
    const auto seen = [&] { return box->ScreenRect(m_Camera->Projection()); };
    const struct {
        std::string change;
        std::function<void()> make;
    } changes[]{
        {"the box moved", [&] { box->GetNode().SetPosition({-2, 5, 4}); }},
        {"the box scaled", [&] { box->GetNode().SetLocalScale(Vec3(2, 1, 3)); }},
        {"its mesh edited", [&] { box->EditMesh().SetPositions(std::vector(24, Vec3(0.2f, 0.1f, 0.3f))); }},
        {"another mesh", [&] { box->SetMesh(Mesh::Cube()); }},
        {"the camera moved", [&] { eye.SetPosition({1, 2, -25}); }},
        {"the camera turned", [&] { eye.SetEulerAngles({5, -10, 0}); }},
        {"a wider view", [&] { m_Camera->SetFieldOfView(75); }},
        {"a smaller picture", [&] { m_Camera->SetTargetTexture(Texture::CreateTarget({270, 480})); }},
        {"a picture of another shape", [&] { m_Camera->SetTargetTexture(Texture::CreateTarget({480, 480})); }},
        {"orthographic", [&] { m_Camera->SetOrthographic(true); }},
        {"a larger orthographic view", [&] { m_Camera->SetOrthographicSize(8); }},
    };
    std::optional<Rect> before = seen();
    ASSERT_EQ(before, m_Camera->BoxToScreen(box->WorldBounds()));
    // The changes build on one another, so their order matters: the orthographic size, for one,
    // has an effect only once the camera is orthographic. Each result must equal a fresh
    // calculation and differ from the one before, so neither a stale rectangle nor a change
    // without effect passes.
    for (const auto& [change, make] : changes) {
        make();
        const std::optional<Rect> after = seen();
        EXPECT_EQ(after, m_Camera->BoxToScreen(box->WorldBounds())) << change;
        EXPECT_NE(after, before) << change;
        before = after;
    }
    box->SetMesh(nullptr);
    EXPECT_EQ(seen(), std::nullopt);
}

TEST_F(DrawingTest, AnEditTouchesNeitherTheOriginalNorACopy) {
    const Ref<MeshRenderer> original = Box("name: Box");
    original->SetColor(kRed.ToColor());
    // Copied while the original is red, so the copy must stay red when the original turns blue on
    // the next line.
    const Ref<MeshRenderer> copy = Instantiate(original);
    original->SetColor(kBlue.ToColor());
    copy->EditMesh().SetColors(std::vector(24, kRed));
    // Colour and mesh start out shared. An edit has to go to a copy of the renderer's own, or it
    // would show in the other box, in the default material or in the shared cube.
    EXPECT_EQ(copy->GetColor(), kRed.ToColor());
    EXPECT_EQ(Material::Default()->color, kWhite);
    EXPECT_TRUE(original->GetMesh()->Colors().empty());
}

TEST_F(DrawingTest, ACanvasPaintsGraphicsAndModelsInItsOwnOrder) {
    const Ref<Node> canvas = Spawn("{}");
    const Ref<MeshRenderer> nearModel = PlainBox("position: [100, 100, -200], scale: 100", kRed, canvas);
    const Ref<MeshRenderer> farModel = PlainBox("position: [140, 100, 200], scale: 20", kBlue, canvas);
    canvas->AddComponent<Overlay>()->draw = [&](DrawList& list) {
        // The order of the list decides, not depth. The near box covers x from 50 to 150, yet the
        // green rectangle from x = 100 hides its right half, and the far box is painted over the
        // green.
        list.AddRenderer(*nearModel);
        AddRect(list, {{100, 0}, {200, 200}}, kGreen);
        // Applies to what is added after it. The far box reaches from y = 90 to 110, and only its
        // part above 100 is left, so (140, 95) stays green.
        list.SetClip(Rect{{0, 100}, {kInfinity, 200}});
        list.AddRenderer(*farModel);
    };
    Draw();
    EXPECT_EQ(PixelAt({80, 100}), kRed);
    EXPECT_EQ(PixelAt({110, 100}), kGreen);
    EXPECT_EQ(PixelAt({140, 105}), kBlue);
    EXPECT_EQ(PixelAt({140, 95}), kGreen);
    // Now straight in front of the camera, but still below a canvas, so the camera must not count
    // it among its own.
    nearModel->GetNode().SetPosition(Vec3(0, 0, 100));
    EXPECT_TRUE(m_Camera->RenderersInView().empty());
}

TEST_F(DrawingTest, AHoleIsMeasuredInItsCanvassOwnUnits) {
    Material shade{.shader = Shader::Hole, .blend = Blend::Alpha};
    // In canvas units: the centre goes to 270 + 50 * 2 = 370 on the screen, and 20 units become 40
    // pixels. So 35 pixels above the centre is in the hole, while 50 above it or 50 to its left is
    // not. Taken as pixels, the centre would be at 320, which must be red.
    shade.SetVector("_Center", {50, 0, 0, 0});
    shade.SetFloat("_Silder", 20);
    Spawn("{position: [270, 480], scale: 2}")->AddComponent<Overlay>()->draw = [&](DrawList& list) {
        AddRect(list, {{0, 0}, {540, 960}}, kRed, shade);
    };
    Draw();
    EXPECT_EQ(PixelAt({370, 515}), kBackground);
    EXPECT_EQ(PixelAt({370, 530}), kRed);
    EXPECT_EQ(PixelAt({320, 480}), kRed);
}

TEST_F(DrawingTest, TexturesAndCameraTargetsAreTheRightWayUp) {
    // Covers y from 1 to 11, the upper half of the view only, so that a target drawn upside down
    // shows.
    PlainBox("position: [0, 6], scale: [30, 10, 1]", kRed);
    m_Camera->SetTargetTexture(Texture::CreateTarget({64, 64}));
    const auto picture = std::make_shared<Texture>(Pixels({1, 2}, kGreen));
    Spawn("{}")->AddComponent<Overlay>()->draw = [&](DrawList& list) {
        AddRect(list, {{0, 0}, {100, 100}}, {}, *Material::Flat(), m_Camera->TargetTexture().get());
        AddRect(list, {{100, 0}, {200, 100}}, {}, *Material::Flat(), picture.get());
    };
    Draw();
    // Changed after the first Draw, when the GPU already has the green picture, so the second Draw
    // has to hand it over again. Row 0 is the top one.
    picture->EditPixels().At(0, 0) = kBlue;
    Draw();
    EXPECT_EQ(PixelAt({50, 75}), kRed);
    EXPECT_EQ(PixelAt({50, 25}), kBackground);
    // Near the outer edges, beyond the centres of the two texels at 75 and 25, where filtering
    // does not blend one into the other.
    EXPECT_EQ(PixelAt({150, 95}), kBlue);
    EXPECT_EQ(PixelAt({150, 5}), kGreen);
    EXPECT_EQ(m_Render.CaptureCamera(*m_Camera).At(32, 16), kRed);
}

TEST_F(DrawingTest, APictureFromAFileCanStillBeReadAndEditedOnceTheGpuHasIt) {
    Pixels stripes({2, 2}, kGreen);
    // Row 1 is the lower one, so blue belongs at the bottom of the square.
    stripes.At(0, 1) = stripes.At(1, 1) = kBlue;
    const std::shared_ptr<Texture> picture = Texture::FromFile(stripes.ToPng(), {});
    ASSERT_TRUE(picture);
    Spawn("{}")->AddComponent<Overlay>()->draw = [&](DrawList& list) {
        AddRect(list, {{0, 0}, {100, 100}}, {}, *Material::Flat(), picture.get());
    };
    Draw();
    EXPECT_EQ(PixelAt({50, 95}), kGreen);
    EXPECT_EQ(PixelAt({50, 5}), kBlue);
    // Handed to the GPU, and decoded again when asked for.
    EXPECT_EQ(picture->PixelSize(), Vec2i(2, 2));
    EXPECT_FALSE(picture->IsTarget());
    EXPECT_EQ(picture->GetPixels().colors, stripes.colors);

    picture->EditPixels().At(0, 0) = kRed;
    Draw();
    EXPECT_EQ(PixelAt({2, 98}), kRed);
    EXPECT_EQ(PixelAt({98, 2}), kBlue);
    // An edited picture no longer matches its file, so it keeps its pixels through the next drawing.
    Draw();
    EXPECT_EQ(picture->GetPixels().At(0, 0), kRed);
}

TEST_F(DrawingTest, APictureOfWhiteWithAlphaDrawsItsAlphaInTheTintAndShowsEachEdit) {
    // Left half opaque, right half clear.
    Pixels coverage({2, 1}, {255, 255, 255, 0});
    coverage.At(0, 0).a = 255;
    const auto picture = std::make_shared<Texture>(coverage, Texture::Options{.whiteWithAlpha = true});
    Spawn("{}")->AddComponent<Overlay>()->draw = [&](DrawList& list) {
        AddRect(list, {{0, 0}, {100, 100}}, kRed, *Material::Flat(), picture.get());
    };
    Draw();
    EXPECT_EQ(PixelAt({5, 50}), kRed);
    EXPECT_EQ(PixelAt({95, 50}), kBackground);

    // One byte a pixel, in rows, so index 1 is the right-hand pixel. The change has to reach the
    // screen although the picture was already drawn.
    picture->EditAlphas()[1] = 255;
    Draw();
    EXPECT_EQ(PixelAt({95, 50}), kRed);
}

TEST_F(DrawingTest, APictureOfWhiteWithAlphaIsClearPastItsAlphasAndHandsOverOnlyTheRowsEdited) {
    // Two across and four down, of which only the top row is kept, opaque on the left.
    const std::shared_ptr<Texture> picture = Texture::WhiteWithAlpha({2, 4}, {255, 0});
    Spawn("{}")->AddComponent<Overlay>()->draw = [&](DrawList& list) {
        AddRect(list, {{0, 0}, {100, 100}}, kRed, *Material::Flat(), picture.get());
    };
    // At the centre of each row, from the top, on the left or right.
    const auto seen = [&](int row, bool right) { return PixelAt({right ? 95 : 5, 87 - 25 * row}); };
    Draw();
    EXPECT_EQ(seen(0, false), kRed);
    EXPECT_EQ(seen(0, true), kBackground);
    EXPECT_EQ(seen(3, false), kBackground);

    // The third row is edited, and the top one too behind the picture's back: only the third is handed over.
    std::vector<uint8_t>& alphas = picture->EditAlphaRows(2, 3);
    EXPECT_EQ(alphas.size(), 6u);
    // Index 5 is row 2, right: 2 * 2 + 1. Asking for rows up to 3 has grown the two alphas to 3
    // rows of 2, and the end of the range is not included.
    alphas[5] = 255;
    alphas[1] = 255;
    Draw();
    EXPECT_EQ(seen(2, true), kRed);
    EXPECT_EQ(seen(2, false), kBackground);
    // Still clear although alphas[1] is now 255, because row 0 was not named in the edit.
    EXPECT_EQ(seen(0, true), kBackground);
    EXPECT_EQ(seen(0, false), kRed);

    // After more edits than the picture remembers, the rows of the earliest are handed over all the same.
    picture->EditAlphaRows(0, 1);
    // Index 6 is row 3, left. The call above named row 0 without writing to it, so what shows
    // there afterwards is the 255 written earlier.
    for (int edit = 0; edit < 40; ++edit) picture->EditAlphaRows(3, 4)[6] = 255;
    Draw();
    EXPECT_EQ(seen(0, true), kRed);
    EXPECT_EQ(seen(3, false), kRed);
    EXPECT_EQ(seen(1, false), kBackground);
}

TEST_F(DrawingTest, APngIsDecodedOnlyWhenItIsDrawnAndADamagedOneShowsClear) {
    Pixels stripes({3, 2}, kGreen);
    stripes.At(0, 1) = kBlue;
    const std::string png = stripes.ToPng();
    EXPECT_EQ(Pixels::PngSize(png), Vec2i(3, 2));
    // A PNG's height ends at byte 24, so 20 bytes are too few to tell the size.
    for (const std::string& notPng : {png.substr(0, 20), stripes.ToJpeg(), std::string("\x89PNG")})
        EXPECT_EQ(Pixels::PngSize(notPng), std::nullopt) << notPng.size() << " bytes";

    // The size comes from the header alone; what follows it is read only when the picture is.
    std::string damaged = png;
    // The signature and the header chunk take up the first 33 bytes, so the size can still be read
    // and only the pixels are lost.
    std::fill(damaged.begin() + 40, damaged.end(), 'x');
    const std::shared_ptr<Texture> picture = Texture::FromFile(damaged, {});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->PixelSize(), Vec2i(3, 2));
    // Nothing has asked for the pixels yet, so the damage is not reported until the Draw below,
    // and then just once.
    EXPECT_TRUE(TakeLog(LogLevel::Error).empty());
    Spawn("{}")->AddComponent<Overlay>()->draw = [&](DrawList& list) {
        AddRect(list, {{0, 0}, {100, 100}}, {}, *Material::Flat(), picture.get());
    };
    Draw();
    EXPECT_EQ(PixelAt({50, 50}), kBackground);
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("damaged")));

    // A JPEG has no such header to read, and is decoded at once, opaque.
    const std::shared_ptr<Texture> photo = Texture::FromFile(stripes.ToJpeg(100), {});
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->PixelSize(), Vec2i(3, 2));
    EXPECT_EQ(photo->GetPixels().At(2, 1).a, 255);
}

/// Every pixel a colour of its own, so that each level of its mipmap looks unlike the others.
Pixels Speckled(Vec2i size) {
    Pixels speckled(size);
    uint32_t seed = 12345;
    for (Color32& color : speckled.colors) {
        // Unsigned arithmetic wraps round by definition, and the seed is fixed, so the picture is
        // the same on every run. The colour comes from the upper bytes because the low bits of
        // such a sequence repeat soon.
        seed = seed * 1664525 + 1013904223;
        color = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16), static_cast<uint8_t>(seed >> 8)};
    }
    return speckled;
}

/// A square of this side, turned by this many degrees about its centre.
void AddTurnedSquare(DrawList& list, Vec2 centre, float side, float degrees, const Texture& texture) {
    std::vector<DrawVertex> corners;
    const glm::mat2 turn = glm::mat2(glm::rotate(Mat4(1), glm::radians(degrees), kForward));
    // Moving uv by -0.5 puts the square's middle at the origin, so that the turn leaves the centre
    // where it is.
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        corners.push_back({WithZ(centre + turn * ((uv - 0.5f) * side)), uv, Color32{255, 255, 255}});
    list.AddQuads(corners, *Material::Flat(), &texture);
}

// Adds up mipmap levels at 4 bytes a pixel, both ends included. For a side of 64, levels 2 to 4
// are 16, 8 and 4 across: 1024 + 256 + 64 = 1344 bytes.
int64_t BytesOfLevels(int side, int first, int last) {
    int64_t bytes = 0;
    for (int level = first; level <= last; ++level) bytes += int64_t{4} * (side >> level) * (side >> level);
    return bytes;
}

TEST_F(DrawingTest, APictureKeepsOnlyTheLevelsThatItsDrawingsSoFarCouldSample) {
    Draw();
    // Taken before the picture exists, so that its own share can be told from the rest.
    const int64_t others = m_Render.Stats().pictureBytes;
    // 16 units of 4 pixels each, red on the left and blue on the right, drawn over 14 pixels of the screen: only its
    // quarter-size level can be sampled, and none larger.
    Pixels halves({64, 64}, kRed);
    for (int y = 0; y < 64; ++y) {
        for (int x = 32; x < 64; ++x) halves.At(x, y) = kBlue;
    }
    const auto picture = std::make_shared<Texture>(halves, Texture::Options{.density = 4, .mipmaps = true});
    float side = 16;
    const Ref<Overlay> overlay = Spawn("{}")->AddComponent<Overlay>();
    // Agrees with the size drawn: 16 units over 14 pixels. That is 64 / 14 = 4.6 texels a pixel,
    // and the base-2 logarithm of it, 2.2, is nearest to level 2.
    overlay->pixelsPerUnit = 14.0f / 16;
    overlay->draw = [&](DrawList& list) {
        AddTurnedSquare(list, Vec2(side / 2) * overlay->pixelsPerUnit, side * overlay->pixelsPerUnit, 0, *picture);
    };
    Draw();
    EXPECT_EQ(m_Render.Stats().pictureBytes, others + BytesOfLevels(64, 2, 2));
    EXPECT_EQ(PixelAt({4, 7}), kRed);
    EXPECT_EQ(PixelAt({10, 7}), kBlue);

    // Drawn smaller, it gains the smaller levels that such a drawing may sample, and keeps them.
    side = 4;
    Draw();
    EXPECT_EQ(m_Render.Stats().pictureBytes, others + BytesOfLevels(64, 2, 4));
    side = 16;
    Draw();
    EXPECT_EQ(m_Render.Stats().pictureBytes, others + BytesOfLevels(64, 2, 4));
    EXPECT_EQ(PixelAt({4, 7}), kRed);
    EXPECT_EQ(PixelAt({10, 7}), kBlue);

    // Through a camera it may come as close as it likes, and gets all its levels back.
    const Ref<CameraCanvas> near = Spawn("{}")->AddComponent<CameraCanvas>();
    near->camera = m_Camera;
    near->draw = [&](DrawList& list) { AddRect(list, {{-1, -1}, {1, 1}}, {}, *Material::Flat(), picture.get()); };
    Draw();
    EXPECT_EQ(m_Render.Stats().pictureBytes, others + BytesOfLevels(64, 0, 6));
    EXPECT_EQ(PixelAt({4, 7}), kRed);
    EXPECT_EQ(PixelAt({10, 7}), kBlue);
}

TEST_F(DrawingTest, APictureFirstDrawnAtItsSizeLooksAsWithEveryLevelWhenDrawnAgainSmallerOrTurned) {
    // One copy is drawn at its size and then as each case says; its twin got every level at once, through a
    // camera, and is drawn just the same in the next frame. Any level that the first lacks shows.
    struct Case {
        float density;
        float side;  // on the screen
        float degrees;
    };
    // clang-format off
    const std::vector<Case> cases{
        {1, 64, 0}, {1, 50, 0}, {1, 44, 0}, {1, 40, 30}, {1, 36, 45}, {1, 30, 0}, {1, 23, 0}, {1, 20, 10},
        {1, 16, 0}, {1, 11, 45}, {1, 8, 0}, {1, 5, 20}, {1, 2, 0},
        // At its size its largest level is sampled at up to about 1.9 texels a pixel, turned or not.
        {1.6f, 40, 0}, {1.6f, 28, 0}, {1.87f, 64 / 1.87f, 0}, {1.87f, 64 / 1.87f, 30}, {2, 32, 45}, {2, 20, 45},
        {3.76f, 64 / 3.76f, 0}, {4, 16, 0}, {4, 6, 0},
    };
    // clang-format on
    const Pixels speckled = Speckled({64, 64});
    // With this centre the squares keep clear of the camera's rectangle in the middle of the
    // screen, and even the largest, 64 across, fits into the region of 100 by 100.
    const Vec2 centre(100, 100);
    const auto region = [&] {
        std::vector<Color32> seen;
        for (int y = -50; y < 50; ++y) {
            for (int x = -50; x < 50; ++x) seen.push_back(PixelAt(centre + Vec2(x, y)));
        }
        return seen;
    };
    const auto differing = [](const std::vector<Color32>& a, const std::vector<Color32>& b) {
        int count = 0;
        for (size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
        return count;
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(
            fmt::format("{} texels a unit over {} pixels turned {} degrees", test.density, test.side, test.degrees));
        const Texture::Options options{.density = test.density, .mipmaps = true};
        const auto picture = std::make_shared<Texture>(speckled, options);
        const auto twin = std::make_shared<Texture>(speckled, options);
        const Ref<CameraCanvas> near = Spawn("{}")->AddComponent<CameraCanvas>();
        near->camera = m_Camera;
        near->draw = [&](DrawList& list) { AddRect(list, {{-1, -1}, {1, 1}}, {}, *Material::Flat(), twin.get()); };
        const Texture* drawn = picture.get();
        // The picture's own size on the screen, as the overlay has one pixel a unit: a density of
        // 1.6 gives 64 / 1.6 = 40 pixels.
        float side = 64 / test.density, degrees = 0;
        const Ref<Overlay> overlay = Spawn("{}")->AddComponent<Overlay>();
        overlay->draw = [&](DrawList& list) { AddTurnedSquare(list, centre, side, degrees, *drawn); };
        Draw();
        DestroyNow(near);

        side = test.side;
        degrees = test.degrees;
        Draw();
        const std::vector<Color32> seen = region();
        // The overlay's function reads this pointer when it is called, so the next Draw shows the
        // twin with the same side and turn.
        drawn = twin.get();
        Draw();
        EXPECT_EQ(differing(seen, region()), 0);
        // Needed before the case ends: the function holds references to side, degrees and drawn,
        // which are gone in the next round, when Draw would call it again.
        DestroyNow(overlay);
    }
}

}  // namespace
}  // namespace torvane
