/*
 * Checks how 2D bodies move, turn, fall and join, mostly by stepping real frames and comparing the
 * outcome with numbers worked out by hand. A test spawns nodes from short text, changes them
 * through the body or the node, lets time run, and then reads positions, speeds or query results.
 * RockOutline supplies jagged rings to two tests: one throws stones at such a rock, the other cuts
 * rings into pieces and adds up their areas without any scene.
 */
#include "engine/physics/Outline.h"
#include "engine/physics/PhysicsTest.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/WeldJoint2D.h"

namespace torvane {
namespace {

using BodyTest = PhysicsTest;

/// A rough, rounded rock.
std::vector<Vec2> RockOutline(int corners, float radius, float roughness) {
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i) {
        // The radius is also the second noise coordinate, so rocks of different radius read the
        // noise along different rows.
        const float reach = radius * (1 - roughness * PerlinNoise(static_cast<float>(i) * 0.71f, radius));
        // The negative angle winds the corners clockwise, which makes the signed area of a rock
        // negative; the last test flips the sign for that reason.
        points.push_back(Rotated({reach, 0}, -360.0f * static_cast<float>(i) / static_cast<float>(corners)));
    }
    return points;
}

TEST_F(BodyTest, ForcesAndImpulsesGoByTheMassWhateverTheShape) {
    const auto body =
        AddBody("Ball", "RigidBody2D: {mass: 4, gravityScale: 0, angularDrag: 0}, CircleCollider2D: {radius: 3}");
    body->AddImpulse({8, 0});
    // A solid disc's moment of inertia is half its mass times its radius squared, here 18, so this
    // impulse gives 1 radian a second.
    body->AddAngularImpulse(4 * 3 * 3 / 2.0f);
    // A force counts for a single step: 240 / 4 / 60 adds 1 to the y speed. Kept for both frames
    // below, it would add 2.
    body->AddForce({0, 240});
    RunFrames(2);
    EXPECT_LT(Distance(body->Velocity(), Vec2(2, 1)), 1e-4f);
    EXPECT_NEAR(body->AngularVelocity(), ToDegrees(1), 0.01f);
    EXPECT_NEAR(body->Rotation(), ToDegrees(2 * kFrameTime), 0.01f);

    body->SetRotationFrozen(true);
    // The move has to arrive within the next step and leave no trace in the speed, which still
    // reads (2, 1) afterwards.
    body->MoveTo({1, 1});
    RunFrames();
    EXPECT_LT(Distance(body->Position(), Vec2(1, 1)), 1e-4f);
    EXPECT_LT(Distance(body->Velocity(), Vec2(2, 1)), 1e-4f);
    EXPECT_EQ(body->AngularVelocity(), 0);
}

TEST_F(BodyTest, NodeAndBodyFollowEachOtherAndKeepDepthAndTilt) {
    const auto body = AddBody("Rock",
                              "position: [0, 0, 7], rotation: [0, 30, 0], RigidBody2D: {gravityScale: 0, angularDrag: "
                              "0, velocity: [6, 0], angularVelocity: 90}, BoxCollider2D: {}");
    RunSeconds(0.5f);
    // The body has reached x = 3 when its node is moved. The query below has to find it at the new
    // place before any frame runs, and the kept speed then adds another 3 to give 103.
    body->GetNode().SetPosition({100, 50, 7});
    EXPECT_EQ(Physics2D::OverlapPoint({100, 50}).size(), 1u);
    RunSeconds(0.5f);
    EXPECT_LT(Distance(body->GetNode().Position(), Vec3(103, 50, 7)), 0.01f);
    EXPECT_LT(Angle(body->GetNode().Rotation(), Euler(0, 0, 90) * Euler(0, 30, 0)), 0.2f);
}

TEST_F(BodyTest, AMovingParentCarriesAKinematicBodyButNotAFreeOne) {
    const auto cat = AddBody("Cat", "RigidBody2D: {gravityScale: 0, velocity: [10, 0]}");
    const auto prey = AddBody("Prey", "position: [0, 2], RigidBody2D: {kinematic: true}, BoxCollider2D: {}");
    const auto bystander = AddBody("Bystander", "position: [0, 9], RigidBody2D: {gravityScale: 0}", cat->GetNode());
    prey->GetNode().SetParent(cat->GetNode());
    RunSeconds(1);
    EXPECT_EQ(Physics2D::Raycast({10, 5}, {0, -1}).value().body, prey);
    EXPECT_LT(Distance(bystander->Position(), Vec2(0, 9)), 0.01f);
}

TEST_F(BodyTest, AColliderIsPartOfWhicheverBodyComesToBeTheNearestOnOrAboveIt) {
    const auto shape = Add("Shape", "BoxCollider2D: {}", Add("Crate", "position: [0, 10]"));
    // Calling value() demands that the ray hits something, so a null body means a collider without
    // a body, not a miss.
    const auto bodyHit = [] { return Physics2D::Raycast({0, 20}, {0, -1}).value().body; };
    RunFrames();
    EXPECT_FALSE(bodyHit());

    const auto crate = shape->Parent()->AddComponent<RigidBody2D>();
    RunFrames();
    EXPECT_EQ(bodyHit(), crate);

    const auto cart = AddBody("Cart", "position: [0, 10], RigidBody2D: {}");
    // Keeping the local pose puts the shape at the cart's own origin, however far the crate has
    // fallen by now.
    shape->SetParent(cart->GetNode(), Keep::LocalPose);
    RunFrames();
    EXPECT_EQ(bodyHit(), cart);
}

TEST_F(BodyTest, MirroringTurnsTheShapeOverAndKeepsMassAndVelocity) {
    const auto goat = AddBody("Goat",
                              "RigidBody2D: {mass: 5, gravityScale: 0, velocity: [0, 3]}, children: {Shape: {position: "
                              "[1, 0], PolygonCollider2D: {points: [[0, 0], [2, 0], [0, 2]]}}}");
    // The triangle spans (1, 0), (3, 0) and (1, 2), so this point is inside. Mirrored, it spans
    // (-1, 0), (-3, 0) and (-1, 2), and its slanted edge passes through (-2, 1).
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0.5f}).size(), 1u);
    goat->GetNode().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0.5f}).size(), 0u);

    const RayHit2D hit = Physics2D::Raycast({-2, 5}, {0, -1}).value();
    EXPECT_LT(Distance(hit.point, Vec2(-2, 1)), 1e-4f);
    EXPECT_LT(Distance(hit.normal, Normalized(Vec2(-1, 1))), 1e-4f);
    goat->AddImpulseAt({0, 5}, {0, 0});
    EXPECT_NEAR(goat->Velocity().y, 4, 1e-4f);
}

TEST_F(BodyTest, AWeldHoldsUntilEitherSideGoes) {
    const auto climber = AddBody("Climber", "RigidBody2D: {kinematic: true}, WeldJoint2D: {}");
    const auto cat = AddBody("Cat", "position: [0, -2], RigidBody2D: {}, BoxCollider2D: {}");
    const auto joint = climber->GetComponent<WeldJoint2D>();
    joint->SetConnectedBody(cat);
    RunSeconds(1);
    EXPECT_NEAR(cat->Position().y, -2, 0.02f);

    // Without the joint the cat falls about 5 in a second, from -2 to near -7.
    joint->SetEnabled(false);
    RunSeconds(1);
    EXPECT_LT(cat->Position().y, -6);

    joint->SetEnabled(true);
    RunFrames();
    // The joint is switched on when its other body goes. The frames after that have nothing to
    // compare; they have to run through without a crash.
    DestroyNow(cat->GetNode());
    RunFrames();
}

TEST_F(BodyTest, ABoxSlidesOverTheSeamsOfASplitOutline) {
    // A faintly wavy top over a toothed underside, which makes a seam at every corner.
    std::vector<Vec2> points;
    for (int x = 0; x <= 60; ++x) points.emplace_back(x, x % 2 == 0 ? -1 : -2);
    for (int x = 60; x >= 0; --x) points.emplace_back(x, x % 2 == 0 ? 0 : 0.0003f);
    Add("Ledge", "PolygonCollider2D: {friction: 0}")->GetComponent<PolygonCollider2D>()->SetPoints(points);

    // The box starts 0.01 above the ledge and would cover 9 in 30 seconds, ending at 10. A seam
    // that caught it would show as a shorter way or as further lines in the diary.
    const auto box = AddBody(
        "Box", "position: [1, 0.51], RigidBody2D: {rotationFrozen: true, velocity: [0.3, 0]}, BoxCollider2D: {}");
    const auto diary = box->GetNode().AddComponent<ContactDiary>();
    RunSeconds(30);  // slowly enough to meet each seam within the skin that the solver keeps around shapes
    EXPECT_GT(box->Position().x, 8);
    EXPECT_THAT(diary->Take(), testing::ElementsAre("hit Ledge"));
}

TEST_F(BodyTest, NothingThrownAtRoughRockGetsIntoIt) {
    const auto rock = Add("Rock", "scale: [-1, 1], PolygonCollider2D: {}")->GetComponent<PolygonCollider2D>();
    rock->SetPoints(RockOutline(90, 20, 0.4f));
    for (const char* shape : {"CircleCollider2D: {}", "BoxCollider2D: {size: [1, 2]}"}) {
        const auto body = AddBody("Stone", fmt::format("RigidBody2D: {{gravityScale: 0}}, {}", shape));
        for (float angle = 0; angle < 360; angle += 7) {
            body->SetPosition(Rotated({23, 0}, angle));
            // At 100 a second the stone covers about 1.7 in a frame, more than the circle is wide,
            // so a test of its end positions alone could miss the surface.
            body->SetVelocity(Rotated({-100, 0}, angle + 20));
            for (int frame = 0; frame < 40; ++frame) {
                // The pull grows with the distance from the centre and brings the stone back for
                // more hits.
                body->AddForce(body->Position() * -5.0f);
                RunFrames();
                ASSERT_FALSE(rock->Contains(body->Position())) << shape << " from " << angle;
            }
        }
        DestroyNow(body->GetNode());
    }
}

TEST_F(BodyTest, DegenerateShapesAreHarmless) {
    Add("Ground", "position: [0, -3], BoxCollider2D: {size: [50, 1]}");
    for (const char* points : {"[]", "[[0, 0], [1, 1]]", "[[0, 0], [1, 1], [2, 2]]", "[[1, 1], [1, 1], [1, 1]]",
                               "[[0, 0], [0.002, 0], [0, 0.002]]", "[[0, 0], [5, 0], [5, 0.001]]",
                               "[[9, 9], [9.01, 9], [9, 9.01]]", "[[0, 0], [2, 2], [2, 0], [0, 2]]"}) {
        for (const float scale : {1.0f, 0.0f, -0.001f}) {
            const auto body = AddBody(
                "Shard",
                fmt::format("scale: [{}, 1], RigidBody2D: {{}}, PolygonCollider2D: {{points: {}}}", scale, points));
            RunSeconds(1);
            // A mass or centre divided by an area of zero would show here as a NaN or an infinity.
            EXPECT_TRUE(std::isfinite(body->Position().y)) << points;
            DestroyNow(body->GetNode());
        }
    }
}

TEST(OutlineTest, ThePiecesFillTheOutlineExactly) {
    const auto areaOf = [](const std::vector<Vec2>& points) {
        float area = 0;
        for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]) / 2;
        return area;
    };
    for (const int corners : {3, 9, 40, 700}) {
        const std::vector<Vec2> points = RockOutline(corners, 30, 0.8f);
        const auto outline = Outline::Of(points);
        EXPECT_EQ(outline, Outline::Of(points));

        float filled = 0;
        for (const Outline::Piece& piece : outline->Pieces()) {
            std::vector<Vec2> shape;
            for (const int corner : piece) shape.push_back(outline->Corners()[corner]);
            EXPECT_LE(shape.size(), Outline::kMaxPieceCorners);
            // Taking the size of each piece makes its winding irrelevant. A gap makes the sum too
            // small, an overlap too large.
            filled += std::abs(areaOf(shape));
        }
        EXPECT_NEAR(filled, -areaOf(points), 0.05f) << corners;
    }
}

}  // namespace
}  // namespace torvane
