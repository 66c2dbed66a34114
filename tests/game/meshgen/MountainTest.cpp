/*
 * Checks the finished sample mountains through the scenes that the game loads: where a tap finds a
 * hold, how level a ledge is, recolouring and the cost of drawing. A test loads an environment and
 * moves the main camera in front of a place, and then casts rays or reads the render statistics.
 * The camera has to be moved before a tap, because a tap starts at the camera's position. The
 * coordinates belong to the authored scenes, so moving a surface there means changing them here.
 */
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Templates.h"
#include "game/meshgen/MeshColour.h"
#include "game/meshgen/MeshGenerationManager.h"
#include "game/meshgen/PolyMesh.h"
#include "game/meshgen/common/MeshColourizer.h"
#include "game/presentation/EnviroType.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

constexpr int kRockLayer = 10;
constexpr int kHardIceLayer = 11;
// The camera stands at z = -39, and a ray through a corner of the view runs longer than one
// straight ahead, so the reach has to exceed 39.
constexpr float kReachOfATap = 60;
/// What the whole view may draw, less the share of figures, hazards and controls.
constexpr int kTriangleBudget = 25'000 - 9'000;

class MountainTest : public EngineTest {
protected:
    static void Load(EnviroType environment) { ASSERT_TRUE(Scenes::LoadNow("Sample" + EnumName(environment))); }

    static void LookAt(Vec2 place) {
        Camera::Main()->GetNode().SetPosition(WithZ(place, -39));
        RunFrames();
    }

    static std::optional<RayHit3D> TapAt(Vec2 viewport) {
        const Vec3 eye = Camera::Main()->GetNode().Position();
        // Only the direction is taken from the camera's ray; the start is moved to the eye, so
        // that the reach is measured from there.
        const Ray ray{eye, Camera::Main()->ViewportToRay(viewport).direction};
        return Physics3D::Raycast(ray, kReachOfATap, ~LayerMask::Of(*FindLayer("IgnoredFromGrappleRaycasts")));
    }

    static std::string KindOf(const RayHit3D& hit) {
        // The collider sits on a child of the node with the mesh component, hence the step to the
        // parent.
        return hit.node->Parent()->GetComponent<PolyMesh>()->m_MeshConfigName;
    }
};

TEST_F(MountainTest, ATapFindsSnowAndIceButNotTheWall) {
    Load(EnviroType::First);
    LookAt({-19, -22});
    const std::optional<RayHit3D> inTheCorner = TapAt({1, 1});
    ASSERT_TRUE(inTheCorner);
    EXPECT_EQ(KindOf(*inTheCorner), "LayerMid_SnowSurface");

    LookAt({6, 71});
    const std::optional<RayHit3D> iceOverSnow = TapAt({0.5f, 0.5f});
    ASSERT_TRUE(iceOverSnow);
    EXPECT_EQ(iceOverSnow->node->Layer(), kHardIceLayer);

    // Here only the back wall is in the middle of the view, and it must not answer a tap.
    LookAt({2, 56});
    EXPECT_FALSE(TapAt({0.5f, 0.5f}));
}

TEST_F(MountainTest, TheWhiteRimOfSnowSeenFromAboveTakesTheHookAtItsEdge) {
    Load(EnviroType::First);
    // Snow4's top edge runs from (9, 134) to (0, 134), and its sides reach back from there.
    LookAt({4.5f, 152});
    // The point lies at depth 4 on the upper side, which is in view because the camera is 18 above
    // the edge. Projecting it gives the place to tap without relying on the field of view.
    const Vec3 onTheRim{4.5f, 134, 4};
    const Vec3 tapped = Camera::Main()->WorldToViewport(onTheRim);
    const std::optional<RayHit3D> hit = TapAt(XY(tapped));
    ASSERT_TRUE(hit) << "a tap on the rim is refused";
    EXPECT_EQ(KindOf(*hit), "LayerMid_SnowSurface");
    // On the upper side, which the outline's roughness leaves a little below where it was drawn.
    EXPECT_GT(hit->normal.y, 0.5f);
    EXPECT_NEAR(hit->point.y, 134, 1);
}

TEST_F(MountainTest, ALedgeIsLevelWhereItWasDrawnAndSurroundsItsOrigin) {
    Load(EnviroType::First);
    // Ten rays fall from y = 40 along the ledge, each of which must meet it near y = 32. The
    // overlap at the node's position shows that the origin lies within the collider's outline.
    for (float x = 10; x < 20; ++x) {
        const std::optional<RayHit2D> hit = Physics2D::Raycast({x, 40}, {0, -1});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, 32, 0.2f);
        EXPECT_EQ(hit->node->Layer(), kRockLayer);
        EXPECT_THAT(Physics2D::OverlapPoint(hit->node->Position2D()), testing::Contains(hit->collider));
    }
}

TEST_F(MountainTest, AWallCanBeColouredAgainInPlay) {
    Load(EnviroType::Sand);
    const Ref<PolyMesh> wall = Scenes::FindNode("Wall/Outline")->GetComponent<PolyMesh>();
    Mesh& mesh = MeshGenerationManager::GetGeneratedMeshFromPolyMesh(*wall)->EditMesh();
    // A copy is needed, as the mesh is coloured in place below.
    const std::vector<Color32> baked = mesh.Colors();

    // The sand colours come last, after the other sets have overwritten the mesh, so a match shows
    // that colouring does not depend on what was there before.
    for (const std::string prefix : {"", "Warm_", "Volcano_", "First_", "CNY_", "Frozen_", "Sand_"}) {
        const auto* config =
            MeshGenerationManager::instance()->GetMeshConfigFromName(prefix + "LayerBack_RockBackWall");
        ASSERT_TRUE(config) << prefix;
        MeshColourizer::GenerateVertexColoursForMesh(mesh, config);
        EXPECT_EQ(mesh.Colors() == baked, prefix == "Sand_") << prefix;
    }
}

TEST_F(MountainTest, EveryEnvironmentStaysInBudgetAndKeepsItsDistanceInViewAtAnyHeight) {
    for (const EnviroType environment : EnumValues<EnviroType>()) {
        SCOPED_TRACE(EnumName(environment));
        Load(environment);
        LookAt({0, 20});
        // A capture draws the view, so the triangles read next belong to this camera position.
        RenderSystem::Current()->CaptureScreen();
        EXPECT_LT(RenderSystem::Current()->Stats().triangles, kTriangleBudget);

        // Far above the mountain the whole background must still be in view, while for the clouds
        // one visible piece is enough.
        LookAt({0, 20'000});
        const auto isVisible = [](const Ref<MeshRenderer>& renderer) { return renderer->IsVisible(); };
        EXPECT_TRUE(std::ranges::all_of(Scenes::FindNode("BackgroundScene")->GetComponentsInChildren<MeshRenderer>(),
                                        isVisible));
        EXPECT_TRUE(
            std::ranges::any_of(Scenes::FindNode("Clouds")->GetComponentsInChildren<MeshRenderer>(), isVisible));
    }
}

TEST_F(MountainTest, AColourMarkIsBlueUntilItsAuthorChoosesAnother) {
    const Ref<MeshColour> mark = Node::Create("Marked")->AddComponent<MeshColour>();
    EXPECT_EQ(mark->meshColour, (Color{0, 0, 1, 1}));
    mark->meshColour = kWhite;
    EXPECT_EQ(Instantiate(mark)->meshColour, kWhite) << "the colour is authored, so copies keep it";
    // The list is static and shared by all marks; neither setting a colour nor copying a mark may
    // add to it.
    EXPECT_TRUE(MeshColour::savedColours.empty());
}

}  // namespace
}  // namespace torvane
