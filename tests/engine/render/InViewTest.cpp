/*
 * Checks that looking up the renderers in view gives the same answer as testing them one at a
 * time. The fixture fills a grid with boxes, and OneByOne works out the expected list from the
 * live renderers. The tests then move, switch, edit and reparent renderers step by step and
 * compare after each step, so an index that misses a change is caught at that change. One test
 * checks the frustum by itself, and the last checks the list shared by the cameras against what
 * the frame marked visible.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

/// A field of boxes, most of them out of the camera's view, switched on in no order of where they stand.
class InViewTest : public EngineTest {
protected:
    static constexpr int kSide = 21;
    static constexpr float kStep = 4;

    // The members declared further down are initialised before this body runs, so the camera is
    // ready to use here.
    InViewTest() {
        m_Camera->SetCullingMask(LayerMask::Of(0));
        for (int i = 0; i < kSide * kSide; ++i) {
            // 100 and 441 have no common factor, so each i gets a different cell and the grid is
            // filled exactly once. For i = 1 this is cell 100, column 16 and row 4, at (24, -24).
            const int shuffled = i * 100 % (kSide * kSide);
            m_Boxes.push_back(Box(GridPoint(shuffled % kSide, shuffled / kSide)));
        }
    }

    // Centres the grid on the origin: columns 0 to 20 give x from -40 to 40. The values are whole
    // multiples of 4, so BoxAt can compare them exactly.
    static Vec2 GridPoint(int column, int row) { return (Vec2(column, row) - (kSide - 1) / 2.0f) * kStep; }

    static Ref<MeshRenderer> Box(Vec2 position, Ref<Node> parent = {}) {
        const Ref<Node> node =
            Spawn(fmt::format("{{position: [{}, {}], MeshRenderer: {{}}}}", position.x, position.y), parent);
        node->GetComponent<MeshRenderer>()->SetMesh(Mesh::Cube());
        return node->GetComponent<MeshRenderer>();
    }

    // Scales first and then moves, in a mesh of its own, so that the cube shared by the other
    // boxes stays as it is.
    static std::shared_ptr<Mesh> Cube(const Vec3& offset, float scale) {
        std::vector<Vec3> positions = Mesh::Cube()->Positions();
        for (Vec3& position : positions) position = position * scale + offset;
        auto mesh = std::make_shared<Mesh>(*Mesh::Cube());
        mesh->SetPositions(std::move(positions));
        return mesh;
    }

    /// What a camera would find by testing every live renderer in turn.
    static std::vector<Renderer*> OneByOne(const Camera& camera) {
        const Frustum frustum(camera.GetView().worldToClip);
        std::vector<Renderer*> inView;
        for (Renderer* renderer : Renderer::AllLive()) {
            if (!renderer->IsOnCanvas() && camera.Shows(renderer->GetNode().Layer()) &&
                frustum.Touches(renderer->WorldBounds()))
                inView.push_back(renderer);
        }
        return inView;
    }

    // Looks by present position among the grid's boxes only. One has to stand exactly there, since
    // the result of the search is dereferenced unchecked. A box that is switched off is still
    // found, but one that has moved is not found at its old place.
    Ref<MeshRenderer> BoxAt(Vec2 position) const {
        return *std::ranges::find(m_Boxes, position,
                                  [](const Ref<MeshRenderer>& box) { return box->GetNode().Position2D(); });
    }
    static bool IsInView(const Renderer& renderer, const Camera& camera) {
        const std::vector<Renderer*> inView = camera.RenderersInView();
        return std::ranges::find(inView, &renderer) != inView.end();
    }

    Ref<Camera> m_Camera = Spawn("{position: [0, 0, -20], Camera: {}}")->GetComponent<Camera>();
    std::vector<Ref<MeshRenderer>> m_Boxes;
};

TEST_F(InViewTest, ACameraFindsWhatTestingEveryRendererWouldInTheSameOrderWhateverChanges) {
    const Ref<Node> carrier = Spawn("{position: [1, 1]}");
    const Ref<MeshRenderer> carried = Box({0, 0}, carrier);
    const Ref<MeshRenderer> edited = Box({16, 0});
    // Held on to so that the mesh can be edited later without going through its renderer, which
    // must be noticed all the same.
    Mesh& editedMesh = edited->EditMesh();
    const Ref<MeshRenderer> regrown = Box({0, 16});
    // Reaches 10 units each way, so a box at y = 16 comes down to y = 6 and into view.
    const std::shared_ptr<Mesh> larger = Cube({0, 0, 0}, 20);
    const Ref<MeshRenderer> twiceMoved = Box({30, 0});
    const Ref<ParticleSystem> sparks =
        Spawn("{position: [-2, 2], ParticleSystem: {playOnEnable: false}}")->GetComponent<ParticleSystem>();
    // Enough to have the tree built again once they are all switched on, the first of them in view.
    std::vector<Ref<MeshRenderer>> spares;
    for (int i = 0; i < 40; ++i) {
        spares.push_back(Box(GridPoint(i % kSide, i / kSide * 7 + 3) + Vec2(1, 1)));
        // Switched off at once, so that they are not live until the case that switches them on
        // together.
        spares.back()->SetEnabled(false);
    }
    spares.front()->GetNode().SetPosition({-1, 1, 0});
    const Ref<Node> canvas = Spawn("{Canvas: {}}");
    // It shows only a layer that nothing is on yet.
    const Ref<Camera> second = Spawn("{position: [0, 0, -20], Camera: {cullingMask: [5]}}")->GetComponent<Camera>();
    // A first look before the changes, so that the later ones have to bring an earlier result up
    // to date.
    EXPECT_EQ(m_Camera->RenderersInView(), OneByOne(*m_Camera));
    EXPECT_GT(OneByOne(*m_Camera).size(), 10u);

    struct Case {
        std::string change;
        Ref<Renderer> renderer;
        bool inViewAfter;
        std::function<void()> make;
        Ref<Camera> camera = {};
    };
    const std::vector<Case> cases{
        {"one moved into view", BoxAt({40, 40}), true,
         [&] { BoxAt({40, 40})->GetNode().SetPosition({0.5f, 0.5f, 0}); }},
        {"one carried out of view by its parent", carried, false, [&] { carrier->SetPosition({100, 0, 0}); }},
        {"one moved out and back before a look", twiceMoved, true,
         [&] {
             twiceMoved->GetNode().SetPosition({100, 0, 0});
             twiceMoved->GetNode().SetPosition({2, -2, 0});
         }},
        {"one whose own mesh is edited to reach into view", edited, true,
         [&] { editedMesh.SetPositions(Cube({-16, 0, 0}, 1)->Positions()); }},
        {"one given a larger mesh", regrown, true, [&] { regrown->SetMesh(larger); }},
        {"sparks that first show", sparks, true, [&] { sparks->Emit(3); }},
        {"one switched off", BoxAt({0, 0}), false, [&] { BoxAt({0, 0})->SetEnabled(false); }},
        {"one switched on again, now last of the live", BoxAt({0, 0}), true, [&] { BoxAt({0, 0})->SetEnabled(true); }},
        {"many switched on, for the tree to be built again", spares.front(), true,
         [&] {
             for (const Ref<MeshRenderer>& spare : spares) spare->SetEnabled(true);
         }},
        {"one put on a canvas", BoxAt({-4, -4}), false, [&] { BoxAt({-4, -4})->GetNode().SetParent(canvas); }},
        {"one put on a layer the camera leaves out", BoxAt({4, 4}), false,
         [&] { BoxAt({4, 4})->GetNode().SetLayer(5); }},
        {"one put on the layer that only the second camera shows", BoxAt({4, -4}), true,
         [&] { BoxAt({4, -4})->GetNode().SetLayer(5); }, second},
        {"the camera turned to a far corner", BoxAt({-40, 40}), true,
         [&] { m_Camera->GetNode().LookAt({-40, 40, 0}); }},
    };
    // Changes add up from case to case, so the order matters: the box at (0, 0) must be off before
    // it can be switched on again.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        const Camera& camera = test.camera ? *test.camera : *m_Camera;
        // The renderer has to start on the other side, or the case would pass without its change
        // doing anything.
        ASSERT_NE(IsInView(*test.renderer, camera), test.inViewAfter);
        test.make();
        EXPECT_EQ(IsInView(*test.renderer, camera), test.inViewAfter);
        EXPECT_EQ(m_Camera->RenderersInView(), OneByOne(*m_Camera));
        // Compared in every case, as a change meant for one camera must not upset what the other
        // finds.
        EXPECT_EQ(second->RenderersInView(), OneByOne(*second));
    }
    // Comes last because m_Boxes keeps its Ref to the destroyed box, which a later BoxAt could run
    // into.
    DestroyNow(BoxAt({-4, 4})->GetNode());
    EXPECT_EQ(m_Camera->RenderersInView(), OneByOne(*m_Camera));
}

TEST_F(InViewTest, ABoxIsInViewOnceItReachesInsideEverySideOfTheView) {
    const Frustum frustum(m_Camera->GetView().worldToClip);
    // Two units clear of each side of the view, and then grown along the axis across that side to reach over it.
    const Vec2 half = m_Camera->ViewSizeAt(20) / 2.0f;
    const Vec3 eye = m_Camera->GetNode().Position();
    struct Case {
        std::string side;
        Vec3 center;
        int axis;
    };
    const std::vector<Case> cases{
        {"left", {-half.x - 3, 0, 0}, 0},
        {"right", {half.x + 3, 0, 0}, 0},
        {"bottom", {0, -half.y - 3, 0}, 1},
        {"top", {0, half.y + 3, 0}, 1},
        {"behind the eye", eye - Vec3(0, 0, 3), 2},
        {"beyond the far clip", eye + Vec3(0, 0, m_Camera->FarClip() + 3), 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.side);
        Vec3 size(2);
        EXPECT_FALSE(frustum.Touches(Bounds::Around(test.center, size)));
        // Half of 8 is 4, and the centre is 3 beyond the side, so the box now reaches 1 unit
        // inside. At size 2 it stopped 2 units short.
        size[test.axis] = 8;
        EXPECT_TRUE(frustum.Touches(Bounds::Around(test.center, size)));
        // A box twice the size holds the one that touches, so the coarser test must not rule it
        // out.
        EXPECT_TRUE(frustum.MayTouchWhatIsIn(Bounds::Around(test.center, size * 2.0f)));
    }
}

TEST_F(InViewTest, TheRenderersInViewAreThoseVisibleOffTheCanvasesWhateverIsSwitchedOrMovedBetweenFrames) {
    // Both cameras find what is in the middle, which is listed once all the same.
    Spawn("{position: [0, 0, -20], Camera: {cullingMask: [0]}}");
    const Ref<Node> canvas = Spawn("{Canvas: {}}");
    const Ref<MeshRenderer> onCanvas = Box({0, 0}, canvas);
    const Ref<MeshRenderer> middle = BoxAt({0, 0});
    RunFrames(1);
    const auto expected = [] {
        // Worked out afresh at each call from the marks left by the last frame and from where each
        // renderer is now.
        std::vector<Renderer*> visible;
        for (Renderer* renderer : Renderer::AllLive()) {
            if (renderer->IsVisible() && !renderer->IsOnCanvas()) visible.push_back(renderer);
        }
        return visible;
    };
    const auto listed = [](const Renderer& renderer) {
        // Exactly once: a renderer found by both cameras and listed twice would not count as
        // listed.
        return std::ranges::count(Renderer::AllInView(), &renderer) == 1;
    };
    ASSERT_GT(expected().size(), 10u);
    // Fewer than half the boxes, so that a list of everything could not pass for the right one.
    ASSERT_LT(expected().size(), m_Boxes.size() / 2);
    // Visible and yet not listed, which shows that the list goes by more than this mark.
    EXPECT_TRUE(onCanvas->IsVisible());

    struct Case {
        std::string change;
        Ref<Renderer> renderer;
        bool listedAfter;
        std::function<void()> make;
    };
    const std::vector<Case> cases{
        {"one switched off", middle, false, [&] { middle->SetEnabled(false); }},
        {"one switched on again, visible still until the next frame", middle, true, [&] { middle->SetEnabled(true); }},
        {"one put on a canvas", middle, false, [&] { middle->GetNode().SetParent(canvas); }},
        {"one taken off the canvas again", middle, true, [&] { middle->GetNode().SetParent({}); }},
        {"one from the canvas put in view", onCanvas, true, [&] { onCanvas->GetNode().SetParent({}); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        ASSERT_NE(listed(*test.renderer), test.listedAfter);
        // No frame runs between the cases, so the list has to follow from the change itself. The
        // order of the list is left open here, unlike for a single camera.
        test.make();
        EXPECT_EQ(listed(*test.renderer), test.listedAfter);
        EXPECT_THAT(Renderer::AllInView(), testing::UnorderedElementsAreArray(expected()));
    }
    // A new frame works out visibility again, and the list has to agree with that as well.
    RunFrames(1);
    EXPECT_THAT(Renderer::AllInView(), testing::UnorderedElementsAreArray(expected()));
}

}  // namespace
}  // namespace torvane
