/*
 * Checks ray, overlap, trigger box and picking queries, for the most part against a second answer:
 * numbers worked out by hand, a plain loop over all edges, triangles or colliders, or the same
 * query asked another way. Random scenes use fixed seeds, and many tests also demand a least
 * number of hits, so that agreeing on nothing does not pass. The fan tests record their answers
 * before a fan is opened, then ask the same questions while it is open and something in the scene
 * changes.
 */
#include <set>

#include "engine/base/Random.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsTest.h"
#include "engine/physics/Picker.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody3D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using QueryTest = PhysicsTest;

TEST_F(QueryTest, ARayHitsOnlyWhereItEntersThroughTheOutline) {
    const Ref<Node> cup = Add("Cup", kCup);
    // An entry without a hit expects a miss. The rays with a hit travel to the right and enter
    // through a face that looks left, so one normal, (-1, 0), serves for them all.
    const struct {
        const char* what;
        Vec2 from, to;
        std::optional<Vec2> hit;
    } cases[] = {
        {"from outside", {-9, 2}, {9, 2}, Vec2(-3, 2)},
        {"falling short", {-9, 2}, {-3.1f, 2}},
        {"within the rock, across its seams", {-2.9f, 0.5f}, {9, 0.5f}},
        {"down through a wall and the floor", {2.5f, 3.5f}, {2.5f, -5}},
        {"out of one wall and into the other", {-2.5f, 2}, {9, 2}, Vec2(2, 2)},
        {"from the very surface", {-3, 2}, {9, 2}, Vec2(2, 2)},
        {"of no length", {0, 0}, {0, 0}},
    };
    // The cup is symmetric about x = 0, so mirroring it must not change a single answer, though it
    // reverses the order in which its corners run.
    for (const float mirror : {1.0f, -1.0f}) {
        cup->SetLocalScale({mirror, 1, 1});
        for (const auto& c : cases) {
            const auto hit = Physics2D::Linecast(c.from, c.to);
            ASSERT_EQ(hit.has_value(), c.hit.has_value()) << c.what;
            // The sum of both errors has to stay under the limit, so point and normal are checked
            // together.
            if (hit) EXPECT_LT(Distance(hit->point, *c.hit) + Distance(hit->normal, Vec2(-1, 0)), 1e-4f) << c.what;
        }
    }
}

TEST_F(QueryTest, ALineMeetsALongJaggedOutlineWhereItFirstCrossesItsEdgesHoweverItIsPlaced) {
    // A ridge of some hundreds of corners, crossed by lines of every length from the open above it.
    std::vector<Vec2> points{{50, -10}, {-50, -10}};
    // The top runs from x = -50 to 50 in steps of a third and stays between -3 and 3. The lines
    // start at a height of 4 or more, so the first edge they cross is one where they enter.
    for (int i = 0; i <= 300; ++i) {
        const float x = static_cast<float>(i) / 3 - 50;
        points.emplace_back(x, 2 * std::sin(x) + std::sin(3.7f * x));
    }
    const Ref<Node> ridge = Add("Ridge", "position: [3, -2], PolygonCollider2D: {}");
    ridge->GetComponent<PolygonCollider2D>()->SetPoints(points);

    const auto firstCrossing = [&](const Vec2& from, const Vec2& to) {
        std::optional<float> nearest;
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec2 a = XY(ridge->PointToWorld(WithZ(points[i]))),
                       b = XY(ridge->PointToWorld(WithZ(points[(i + 1) % points.size()])));
            // Solves from + t (to - from) = a + s (b - a). Both t, the share of the line, and s,
            // the share of the edge, have this cross product as their divisor; when it is zero the
            // two are parallel and the edge is skipped.
            const float across = Cross(to - from, b - a);
            if (across == 0) continue;
            const float along = Cross(a - from, b - a) / across, onEdge = Cross(a - from, to - from) / across;
            if (along >= 0 && along <= 1 && onEdge >= 0 && onEdge <= 1 && (!nearest || along < *nearest))
                nearest = along;
        }
        // The share of the line times its length gives a distance that can be compared with the
        // one in the hit.
        return nearest ? std::optional(*nearest * Distance(from, to)) : std::nullopt;
    };
    RandomStream random(11);
    for (const Vec3 scale : {Vec3(1), Vec3(-1.5f, 0.7f, 1)}) {
        ridge->SetLocalScale(scale);
        // The two rounds turn the ridge by 70 and by -105 degrees, the second one mirrored and
        // stretched unevenly as well.
        ridge->SetRotation(Euler({0, 0, scale.x * 70}));
        int hits = 0;
        for (int i = 0; i < 1000; ++i) {
            const Vec2 from = XY(ridge->PointToWorld({random.Range(-45.0f, 45.0f), random.Range(4.0f, 20.0f), 0}));
            const Vec2 to = XY(ridge->PointToWorld({random.Range(-55.0f, 55.0f), random.Range(-15.0f, 20.0f), 0}));
            const std::optional<float> expected = firstCrossing(from, to);
            const std::optional<RayHit2D> hit = Physics2D::Linecast(from, to);
            ASSERT_EQ(hit.has_value(), expected.has_value()) << "scaled by " << scale.x << ", line " << i;
            if (hit) EXPECT_NEAR(hit->distance, *expected, 1e-3f) << "scaled by " << scale.x << ", line " << i;
            hits += hit.has_value();
        }
        // Without this, a scene in which nearly every line misses would pass without testing much.
        EXPECT_GT(hits, 300) << "scaled by " << scale.x;
    }
}

TEST_F(QueryTest, QueriesPassTriggersAndSeeChangesAtOnce) {
    const Ref<Node> far = Add("Far", "position: [9, 0], RigidBody2D: {}, children: {Shape: {CircleCollider2D: {}}}");
    const Ref<Node> near = Add("Near", "position: [5, 0], BoxCollider2D: {}");
    Add("Zone", "position: [2, 0], BoxCollider2D: {trigger: true}");
    const auto namesHit = [](Triggers triggers = Triggers::Ignore) {
        std::vector<std::string> names;
        // The direction has length 3 and the range is infinite, so the hits depend on where the
        // ray points and not on how long the vector is.
        for (const RayHit2D& hit : Physics2D::RaycastAll({0, 0}, {3, 0}, kInfinity, LayerMask::Of(0), triggers))
            names.push_back(hit.node->Name());
        return names;
    };
    // The far collider sits on a child named Shape, yet the hit gives Far, the node that holds the
    // body.
    EXPECT_THAT(namesHit(), ElementsAre("Near", "Far"));
    EXPECT_THAT(namesHit(Triggers::Include), ElementsAre("Zone", "Near", "Far"));
    // The near box ends at 5.5 and the far circle begins at 8.5, both 1.5 away from x = 7. A
    // radius of 1.6 therefore reaches the two of them and 1.4 neither.
    EXPECT_EQ(Physics2D::OverlapCircle({7, 0}, 1.6f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircle({7, 0}, 1.4f).size(), 0u);

    // No frame runs between a change and the query after it, so the query itself has to notice the
    // new layer and the collider that is switched off.
    near->SetLayer(1);
    EXPECT_THAT(namesHit(), ElementsAre("Far"));
    far->GetComponentInChildren<Collider2D>()->SetEnabled(false);
    EXPECT_THAT(namesHit(), IsEmpty());
}

TEST_F(QueryTest, ARayMeetsFirstTheNearestOfAllThatItCrosses) {
    // A field of cups, turned and mirrored, with a rolling ball and a trigger or two among them, crossed every which
    // way from outside them, from within their rock and from their very surfaces.
    RandomStream random(7);
    for (int i = 0; i < 30; ++i) {
        const Ref<Node> cup = Add(fmt::format("Cup{}", i), kCup);
        cup->SetPosition({random.Range(-20.0f, 20.0f), random.Range(-20.0f, 20.0f), 0});
        cup->SetRotation(Euler({0, 0, random.Range(0.0f, 360.0f)}));
        cup->SetLocalScale({i % 3 == 0 ? -1.0f : 1.0f, random.Range(0.5f, 2.0f), 1});
        if (i % 7 == 0) cup->SetLayer(1);
        if (i % 5 == 0) cup->GetComponent<Collider2D>()->SetTrigger(true);
    }
    Add("Ball", "position: [0, 0], RigidBody2D: {}, children: {Shape: {CircleCollider2D: {radius: 3}}}");
    // The box lies wholly inside the ball of radius 3, so a ray that comes from outside towards
    // the middle crosses two colliders with the same centre, and the ball has to win.
    Add("Twin", "position: [0, 0], BoxCollider2D: {size: [2, 2]}");

    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vec2 from{random.Range(-25.0f, 25.0f), random.Range(-25.0f, 25.0f)};
        // Every fourth ray ends within 1 of the origin, where the ball and its twin are, since
        // rays with random ends would seldom cross both.
        const Vec2 to = i % 4 == 0 ? Vec2(0, random.Range(-1.0f, 1.0f))
                                   : Vec2(random.Range(-25.0f, 25.0f), random.Range(-25.0f, 25.0f));
        // The layer choice has a cycle of two and the trigger choice one of three, so all four
        // pairings come up. Cups on layer 1 and cups that are triggers make the pairings differ.
        const LayerMask layers = i % 2 == 0 ? kDefaultRayLayers : LayerMask::Of(0);
        const Triggers triggers = i % 3 == 0 ? Triggers::Include : Triggers::Ignore;
        const std::vector<RayHit2D> all = Physics2D::RaycastAll(from, to - from, Distance(from, to), layers, triggers);
        const std::optional<RayHit2D> first = Physics2D::Linecast(from, to, layers, triggers);
        ASSERT_EQ(first.has_value(), !all.empty()) << "ray " << i;
        if (!first) continue;
        ++hits;
        EXPECT_EQ(first->collider, all.front().collider) << "ray " << i;
        // Exact equality is meant here: both queries have to arrive at the very same numbers, not
        // merely at close ones.
        EXPECT_EQ(first->distance, all.front().distance) << "ray " << i;
        EXPECT_EQ(first->point, all.front().point) << "ray " << i;
    }
    EXPECT_GT(hits, 1000);
}

/// Rays from a fan meet what the search of the world met, ray by ray, at the very same point.
template <class Hit>
void ExpectSameHits(const std::vector<std::optional<Hit>>& fanned, const std::vector<std::optional<Hit>>& searched,
                    const std::string& what) {
    // The length is taken from the searched list, so the fanned one must be at least as long. A
    // failed assertion leaves this helper alone, and the calling test goes on.
    for (size_t i = 0; i < searched.size(); ++i) {
        ASSERT_EQ(fanned[i].has_value(), searched[i].has_value()) << what << ", ray " << i;
        if (!searched[i]) continue;
        EXPECT_EQ(fanned[i]->collider, searched[i]->collider) << what << ", ray " << i;
        EXPECT_EQ(fanned[i]->point, searched[i]->point) << what << ", ray " << i;
    }
}

TEST_F(QueryTest, RaysFromAFanMeetWhatTheyWouldWithoutOneEvenAfterSomethingHasMoved) {
    RandomStream random(5);
    std::vector<Ref<Node>> cups;
    for (int i = 0; i < 40; ++i) {
        cups.push_back(Add(fmt::format("Cup{}", i), kCup));
        cups.back()->SetPosition({random.Range(-30.0f, 30.0f), random.Range(-30.0f, 30.0f), 0});
        cups.back()->SetRotation(Euler({0, 0, random.Range(0.0f, 360.0f)}));
        if (i % 6 == 0) cups.back()->GetComponent<Collider2D>()->SetTrigger(true);
        if (i % 2 == 0) cups.back()->SetLayer(kIgnoreRaycastLayer);
    }
    const Ref<RigidBody2D> ball =
        AddBody("Ball", "position: [1, 1], RigidBody2D: {}, children: {Shape: {CircleCollider2D: {radius: 2}}}");

    // The rays are plain linecasts that are not handed any fan. An open fan has to be picked up
    // behind the scenes, which is why the same lambda serves for both sides of the comparison.
    const auto rays = [](Vec2 from, const std::vector<Vec2>& ends, Triggers triggers) {
        std::vector<std::optional<RayHit2D>> hits;
        for (const Vec2& end : ends) hits.push_back(Physics2D::Linecast(from, end, kDefaultRayLayers, triggers));
        return hits;
    };
    // From the open, from within rock and from a cup's very corner, to points all about.
    std::vector<Vec2> origins{XY(cups[3]->PointToWorld({-3, 4, 0})), XY(cups[4]->PointToWorld({0, 0.5f, 0}))};
    for (int i = 0; i < 10; ++i) origins.emplace_back(random.Range(-30.0f, 30.0f), random.Range(-30.0f, 30.0f));
    int hits = 0;
    for (const Vec2& from : origins) {
        std::vector<Vec2> ends;
        // Three hundred steps of 0.021 radians come to 6.3, almost exactly one full turn.
        for (int i = 0; i < 300; ++i)
            ends.push_back(from + random.Range(1.0f, 40.0f) * Vec2(std::cos(i * 0.021f), std::sin(i * 0.021f)));
        // Stopped by the triggers, and passing through them.
        for (const Triggers triggers : {Triggers::Include, Triggers::Ignore}) {
            // These answers have to be taken while no fan is open. Taken later, they would compare
            // a fan with itself.
            const auto searched = rays(from, ends, triggers);
            hits += static_cast<int>(std::ranges::count_if(searched, [](const auto& hit) { return hit.has_value(); }));
            const Vec3 was = ball->GetNode().Position();
            const auto moveBall = [&](Vec3 to) {
                ball->GetNode().SetPosition(to);
                ball->SetVelocity(Vec2(0));
            };
            // The ball has a radius of 2, so with its centre 4 to the right its near side is 2
            // away from the origin, in the way of the first rays.
            moveBall(WithZ(from + Vec2(4, 0)));
            const auto searchedOnceMoved = rays(from, ends, triggers);
            moveBall(was);
            // Every other cup taken off the layer that the rays pass by.
            const auto meetCups = [&](bool done) {
                // The step of two picks the same even cups that were put on the ignored layer at
                // the start, so passing false restores the scene exactly.
                for (size_t i = 0; i < cups.size(); i += 2) cups[i]->SetLayer(done ? 0 : kIgnoreRaycastLayer);
            };
            meetCups(true);
            const auto searchedMeetingCups = rays(from, ends, triggers);
            meetCups(false);

            // One for rays of every length, and one for the shorter ones, which the longer search past.
            for (const float reach : {kInfinity, 15.0f}) {
                // The fan is open until the end of this loop body. The changes below are therefore
                // made and undone under it, and the next fan starts from the unchanged scene.
                const Physics2D::RayFan fan(from, reach);
                ExpectSameHits(rays(from, ends, triggers), searched, fmt::format("from a fan of reach {}", reach));
                // What moves or changes its layer while the fan is open is met as it is now.
                meetCups(true);
                ExpectSameHits(rays(from, ends, triggers), searchedMeetingCups, "once more cups count");
                meetCups(false);
                moveBall(WithZ(from + Vec2(4, 0)));
                ExpectSameHits(rays(from, ends, triggers), searchedOnceMoved, "once the ball has moved");
                moveBall(was);
            }
        }
    }
    // Counts the hits of the first search for each origin and trigger setting, 12 origins with 300
    // rays taken twice, which makes 7200 rays in all.
    EXPECT_GT(hits, 2000);
}

TEST_F(QueryTest, AnOverlapAmongSomeCollidersListsWhatTheSearchOfTheWorldWouldOfThem) {
    // Turned cups and balls on every layer, triggers among them, one on a body that is switched off, and one that is
    // switched off itself.
    RandomStream random(11);
    std::vector<Collider2D*> some;
    std::vector<Vec2> within;  // a point inside each
    for (int i = 0; i < 24; ++i) {
        const Ref<Node> node = i % 2 == 0 ? Add(fmt::format("Cup{}", i), kCup)
                                          : Add(fmt::format("Ball{}", i),
                                                "RigidBody2D: {}, children: {Shape: {CircleCollider2D: {radius: 2}}}");
        node->SetPosition({random.Range(-12.0f, 12.0f), random.Range(-12.0f, 12.0f), 0});
        node->SetRotation(Euler({0, 0, random.Range(0.0f, 360.0f)}));
        node->SetLayer(i % 4);
        // Cups have even numbers and balls odd ones, so number 5 is a ball with a body to switch
        // off and number 8 is a cup whose collider is switched off. Both are on the list that is
        // handed over, and both have to be left out of the results.
        Collider2D& collider = *node->GetComponentInChildren<Collider2D>();
        if (i % 3 == 0) collider.SetTrigger(true);
        if (i == 5) node->GetComponent<RigidBody2D>()->SetSimulated(false);
        if (i == 8) collider.SetEnabled(false);
        // Numbers 4, 9, 14 and 19 are kept off the list, so the search of the world finds
        // colliders that the search among some must not return.
        if (i % 5 != 4) some.push_back(&collider);
        // Half a unit up from the node's origin is inside a cup's floor, which is 1 thick, and
        // inside a ball of radius 2.
        within.push_back(XY(node->PointToWorld({0, 0.5f, 0})));
    }
    int overlaps = 0;
    for (int i = 0; i < 500; ++i) {
        // The first 24 circles are centred on points known to be inside a collider, the others at
        // random. Circles with an even number have radius zero and ask about a single point.
        const Vec2 center =
            i < std::ssize(within) ? within[i] : Vec2(random.Range(-15.0f, 15.0f), random.Range(-15.0f, 15.0f));
        const float radius = i % 2 == 0 ? 0 : random.Range(0.1f, 2.0f);
        std::vector<Ref<Collider2D>> expected;
        for (const Ref<Collider2D>& found :
             Physics2D::OverlapCircle(center, radius, LayerMask::All(), Triggers::Include))
            if (std::ranges::find(some, found.Get()) != some.end()) expected.push_back(found);
        // Handed over in another order.
        std::vector<Collider2D*> shuffled(some.rbegin(), some.rend());
        // The lists are compared in order. Although the colliders are handed over back to front,
        // the result has to come in the order that the search of the world gives.
        EXPECT_EQ(Physics2D::OverlapCircleAmong(shuffled, center, radius), expected) << "circle " << i;
        overlaps += !expected.empty();
    }
    EXPECT_GT(overlaps, 100);
}

TEST_F(QueryTest, A3DRayFindsTheNearestFrontFaceMirroredOrNot) {
    Add("Wall", "position: [0, 0, 20], BoxCollider3D: {size: [50, 50, 2]}");
    // Scaled by 2, the cube spans 3 to 5 in x and 9 to 11 in z. A ray at x = 4.5 therefore meets
    // its front at distance 9, and one at 5.1 goes past it to the wall.
    const Ref<Node> root = Add("Root", "children: {Rock: {position: [4, 0, 10], scale: 2, MeshCollider: {}}}");
    root->GetComponentInChildren<MeshCollider>()->SetMesh(Mesh::Cube());

    for (const float mirror : {1.0f, -1.0f}) {
        // Mirroring the parent turns the winding of the triangles round. The side facing the ray
        // still has to count as the front, with the same distance and normal as before.
        root->SetLocalScale({mirror, 1, 1});
        const RayHit3D hit = Physics3D::Raycast({{4.5f * mirror, 0.3f, 0}, kForward}).value();
        EXPECT_EQ(hit.node->Name(), "Rock");
        EXPECT_NEAR(hit.distance, 9, 1e-4f);
        EXPECT_LT(Distance(hit.normal, -kForward), 1e-4f);
        EXPECT_EQ(Physics3D::Raycast({{5.1f * mirror, 0, 0}, kForward}).value().node->Name(), "Wall");
        // This ray starts in the middle of the rock and reaches its far side from behind. Back
        // faces do not count, so the wall is met.
        EXPECT_EQ(Physics3D::Raycast({{4 * mirror, 0, 10}, kForward}).value().node->Name(), "Wall");
    }
    // The wall's front is at z = 19, just out of reach for a ray of 18.
    EXPECT_FALSE(Physics3D::Raycast({{0, 0, 0}, kForward}, 18));
}

TEST_F(QueryTest, A3DRayFanMeetsWhatTheSearchOfEveryColliderWouldEvenAfterSomethingHasChanged) {
    RandomStream random(7);
    std::vector<Ref<Node>> boxes;
    for (int i = 0; i < 60; ++i) {
        const Vec3 at(random.Range(-30.0f, 30.0f), random.Range(-30.0f, 30.0f), random.Range(-10.0f, 40.0f));
        const Vec3 size(random.Range(0.5f, 8.0f), random.Range(0.5f, 8.0f), random.Range(0.5f, 8.0f));
        boxes.push_back(Add(fmt::format("Box{}", i), fmt::format("position: [{}, {}, {}], BoxCollider3D: {{size: [{}, "
                                                                 "{}, {}]}}",
                                                                 at.x, at.y, at.z, size.x, size.y, size.z)));
        boxes.back()->SetRotation(Euler({random.Range(0.0f, 90.0f), 0, random.Range(0.0f, 360.0f)}));
    }
    // Two the same, where a ray meets the first listed; a wide wall far off; a mesh turned inside out.
    Add("Twin1", "position: [2, 1, 25], BoxCollider3D: {size: [3, 3, 1]}");
    Add("Twin2", "position: [2, 1, 25], BoxCollider3D: {size: [3, 3, 1]}");
    const Ref<Node> wall = Add("Wall", "position: [0, 0, 60], BoxCollider3D: {size: [400, 400, 2]}");
    const Ref<Node> rock = Add("Rock", "position: [-6, 4, 12], scale: [-3, 3, 3], MeshCollider: {}");
    // A copy of its own, so that moving its corners below leaves alone the shared cube, which
    // other nodes use.
    const auto rockMesh = std::make_shared<Mesh>(*Mesh::Cube());
    rock->GetComponent<MeshCollider>()->SetMesh(rockMesh);
    // One that takes the mesh that its node draws.
    const Ref<MeshRenderer> slab =
        Add("Slab", "position: [8, -5, 20], MeshRenderer: {}, MeshCollider: {}")->GetComponent<MeshRenderer>();
    slab->SetMesh(Mesh::Cube());
    const auto bigMesh = std::make_shared<Mesh>(*Mesh::Cube());
    std::vector<Vec3> bigCorners = bigMesh->Positions();
    for (Vec3& corner : bigCorners) corner *= 12.0f;
    bigMesh->SetPositions(std::move(bigCorners));

    const auto rays = [](const Vec3& from, const std::vector<Vec3>& directions) {
        std::vector<std::optional<RayHit3D>> hits;
        // The limit of 80 lies beyond the far wall, whose front is at z = 59 for a ray straight
        // ahead from z = 0.
        for (const Vec3& direction : directions) hits.push_back(Physics3D::Raycast({from, direction}, 80));
        return hits;
    };
    // Each collider asked by itself, the first listed of two as near.
    const auto byEveryCollider = [](const Vec3& from, const std::vector<Vec3>& directions) {
        std::vector<std::optional<RayHit3D>> hits;
        for (const Vec3& direction : directions) {
            std::optional<RayHit3D>& nearest = hits.emplace_back();
            for (Collider3D* collider : Collider3D::AllLive()) {
                // The direction is brought to length 1 here, while the search of the world gets it
                // as it is; both have to report the same hits.
                const std::optional<RayHit3D> hit = collider->Raycast({from, Normalized(direction)}, 80);
                // The strict comparison keeps the earlier collider when two are equally near, and
                // this decides between the twins, which lie in exactly the same place.
                if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
            }
        }
        return hits;
    };
    // From the open, from within a box and from a box's very corner, every way, and ahead far aslant.
    std::vector<Vec3> origins{boxes[3]->Position(), boxes[4]->PointToWorld({0.5f, 0.5f, -0.5f}), {2, 1, 0}};
    for (int i = 0; i < 6; ++i)
        origins.emplace_back(random.Range(-20.0f, 20.0f), random.Range(-20.0f, 20.0f), random.Range(-15.0f, 5.0f));
    int hits = 0;
    for (const Vec3& from : origins) {
        std::vector<Vec3> directions{kForward};
        for (int i = 0; i < 400; ++i) {
            const Vec3 direction(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
            // Odd directions lean forward and wide: x and y are tripled and z lies between 0.05
            // and 1.05, so many of them pass outside a narrow view.
            directions.push_back(i % 2 == 0 ? direction : Vec3(XY(direction) * 3.0f, std::abs(direction.z) + 0.05f));
        }
        const auto searched = rays(from, directions);
        ExpectSameHits(searched, byEveryCollider(from, directions), "by every collider");
        hits += static_cast<int>(std::ranges::count_if(searched, [](const auto& hit) { return hit.has_value(); }));
        // Each change by itself, made while the fan is open: a box moved into the way, another grown, the mesh's
        // corners moved, a box switched off, the far wall moved to a layer that rays pass by, and the mesh drawn where
        // a collider takes it made another.
        const std::vector<std::function<void(bool)>> changes{
            [&](bool done) { boxes[10]->SetPosition(done ? from + Vec3(0, 0, 6) : Vec3(40, 40, 40)); },
            [&](bool done) { boxes[11]->GetComponent<BoxCollider3D>()->SetSize(done ? Vec3(30, 30, 1) : Vec3(1)); },
            [&](bool done) {
                std::vector<Vec3> points = Mesh::Cube()->Positions();
                // The points start from a fresh cube every time, so growing and shrinking do not
                // add up over the rounds.
                for (Vec3& point : points) point *= done ? 4.0f : 1.0f;
                rockMesh->SetPositions(std::move(points));
            },
            [&](bool done) { boxes[12]->SetActive(!done); },
            [&](bool done) { wall->SetLayer(done ? kIgnoreRaycastLayer : 0); },
            [&](bool done) { slab->SetMesh(done ? bigMesh : Mesh::Cube()); },
        };
        for (size_t which = 0; which < changes.size(); ++which) {
            changes[which](true);
            const auto searchedOnceChanged = rays(from, directions);
            changes[which](false);
            // The first search cannot serve as the answer before the change. Undoing puts box 10
            // at (40, 40, 40) and gives box 11 a size of 1, which is not how they were scattered,
            // so the undone scene is searched again.
            const auto searchedAsBefore = rays(from, directions);

            // One for rays every way, and one for those within a view, which the others search past.
            for (const std::optional<Rect>& view :
                 {std::optional<Rect>(), std::optional(Rect{{-0.4f, -0.6f}, {0.5f, 0.3f}})}) {
                const Physics3D::RayFan fan(from, view);
                ExpectSameHits(rays(from, directions), searchedAsBefore,
                               fmt::format("from a fan, {} a view", view ? "with" : "without"));
                // Made after the fan has opened, so anything the fan noted about the old scene is
                // out of date from here on.
                changes[which](true);
                ExpectSameHits(rays(from, directions), searchedOnceChanged,
                               fmt::format("once changed, by change {}", which));
                changes[which](false);
            }
        }
    }
    EXPECT_GT(hits, 1000);
}

/// Where a ray meets the front of the nearest triangle, looking at every one of them.
std::optional<float> NearestAlong(const Mesh& mesh, const Mat4& toWorld, const Ray& ray) {
    std::optional<float> nearest;
    for (int i = 0; i < mesh.TriangleCount() * 3; i += 3) {
        // The fourth component of 1 lets the matrix move the corner as well as turn and scale it.
        const auto corner = [&](int k) { return Vec3(toWorld * Vec4(mesh.Positions()[mesh.Indices()[i + k]], 1)); };
        const Vec3 a = corner(0), b = corner(1), c = corner(2), normal = FaceNormal(a, b, c);
        // Drops triangles that face away from the ray, and also those edge on to it, for which the
        // division below would be by zero.
        if (Dot(ray.direction, normal) >= 0) continue;
        const float along = Dot(a - ray.origin, normal) / Dot(ray.direction, normal);
        const Vec3 at = ray.PointAt(along);
        // The point is inside if it lies on the inner side of all three edges, seen along the
        // normal. The small slack keeps a ray that runs along a shared edge from slipping between
        // two triangles.
        const bool inside = Dot(Cross(b - a, at - a), normal) >= -1e-4f &&
                            Dot(Cross(c - b, at - b), normal) >= -1e-4f && Dot(Cross(a - c, at - c), normal) >= -1e-4f;
        if (inside && along >= 0 && (!nearest || along < *nearest)) nearest = along;
    }
    return nearest;
}

TEST_F(QueryTest, A3DRayMeetsTheNearestOfManyTrianglesWhereverTheMeshHasMovedOrChanged) {
    // A bumpy sheet of some thousands of triangles, facing the rays that come from in front of it.
    constexpr int kSide = 40;
    MeshData sheet;
    for (int row = 0; row <= kSide; ++row) {
        for (int column = 0; column <= kSide; ++column) {
            // The corners are half a unit apart, so 41 of them in a row span -10 to 10. With 40
            // cells each way the sheet comes to 3200 triangles.
            const float x = static_cast<float>(column) / 2 - 10, y = static_cast<float>(row) / 2 - 10;
            sheet.positions.emplace_back(x, y, std::sin(x) * std::cos(y));
        }
    }
    for (uint32_t row = 0; row < kSide; ++row) {
        for (uint32_t column = 0; column < kSide; ++column) {
            // Rows have 41 corners, so the corner one row up is 41 further on. Row 1, column 2
            // gives 43 and 84, and its cell is made of the triangles 43, 84, 44 and 44, 84, 85.
            const uint32_t corner = row * (kSide + 1) + column, above = corner + kSide + 1;
            for (const uint32_t index : {corner, above, corner + 1, corner + 1, above, above + 1})
                sheet.indices.push_back(index);
        }
    }
    const auto mesh = std::make_shared<Mesh>(std::move(sheet));
    const Ref<Node> rock = Add("Rock", "position: [1, 2, 10], MeshCollider: {}");
    rock->GetComponent<MeshCollider>()->SetMesh(mesh);

    RandomStream random(3);
    const auto expectAsEveryTriangleSays = [&](const char* what) {
        int hits = 0;
        for (int i = 0; i < 200; ++i) {
            const Ray ray{{random.Range(-14.0f, 14.0f), random.Range(-14.0f, 14.0f), 0},
                          Normalized(Vec3(random.Range(-0.3f, 0.3f), random.Range(-0.3f, 0.3f), 1))};
            // The expected distance is worked out from the mesh and the node's matrix as they are
            // now, so the same check holds after the node has moved and after the corners have
            // changed.
            const std::optional<float> expected = NearestAlong(*mesh, rock->LocalToWorld(), ray);
            const std::optional<RayHit3D> hit = Physics3D::Raycast(ray);
            ASSERT_EQ(hit.has_value(), expected.has_value()) << what << ", ray " << i;
            if (hit) EXPECT_NEAR(hit->distance, *expected, 1e-3f) << what << ", ray " << i;
            hits += hit.has_value();
        }
        EXPECT_GT(hits, 50) << what;
    };
    expectAsEveryTriangleSays("as placed");
    rock->SetPosition({-3, 1, 14});
    rock->SetRotation(Euler({0, 0, 30}));
    expectAsEveryTriangleSays("moved and turned");
    std::vector<Vec3> raised = mesh->Positions();
    // The sheet gets half as wide again and comes 2 nearer to the rays, so the bounds that held
    // for the old corners no longer fit.
    for (Vec3& point : raised) point = {point.x * 1.5f, point.y, point.z - 2};
    mesh->SetPositions(std::move(raised));
    expectAsEveryTriangleSays("widened and raised");
}

TEST_F(QueryTest, TriggerBoxesReportEachOtherAndEnterAfreshWhenSwitchedOn) {
    const auto lens = Add("Lens", "BoxCollider3D: {trigger: true}")->AddComponent<ContactDiary>();
    // Turned, so that its upright bounds overlap the lens though the box does not.
    const Ref<Node> crag = Add("Crag", "position: [1.1, 1.1], rotation: 45, BoxCollider3D: {}, RigidBody3D: {}");
    RunFrames();
    // The crag's upright bounds begin at about 0.39 and reach into the lens, which ends at 0.5.
    // Along the diagonal, though, its face is at 1.06 and the lens's corner at 0.71, so the boxes
    // themselves are apart.
    EXPECT_THAT(lens->Take(), IsEmpty());

    crag->GetComponent<RigidBody3D>()->SetVelocity({-2, -2, 0});
    RunSeconds(0.5f);
    // By now the crag has moved by 1 each way, to about (0.1, 0.1), and has entered. Switching it
    // off and on writes no exit but makes it enter a second time, before it leaves on the far
    // side.
    crag->SetActive(false);
    crag->SetActive(true);
    RunSeconds(1);
    EXPECT_THAT(lens->Take(), ElementsAre("enter Crag", "enter Crag", "exit Crag"));
}

TEST_F(QueryTest, AScatterOfTurnedTriggerBoxesReportsJustThePairsThatOverlap) {
    // Long thin boxes reach far along x past shorter neighbours, so a search that stopped early would miss them.
    RandomStream random(7);
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < 40; ++i) {
        // Every fifth box is 16 long and 0.2 high, and the turn it gets afterwards may point it in
        // any direction.
        const bool thin = i % 5 == 0;
        const Vec3 at(random.Range(-12.0f, 12.0f), random.Range(-6.0f, 6.0f), random.Range(-1.0f, 1.0f));
        const Vec3 size(thin ? 16 : random.Range(0.5f, 3.0f), thin ? 0.2f : random.Range(0.5f, 3.0f),
                        random.Range(0.5f, 2.0f));
        nodes.push_back(Add(fmt::format("Box{}", i),
                            fmt::format("position: [{}, {}, {}], BoxCollider3D: {{trigger: true, size: [{}, {}, {}]}}",
                                        at.x, at.y, at.z, size.x, size.y, size.z)));
        nodes.back()->SetRotation(random.Rotation());
        nodes.back()->AddComponent<ContactDiary>();
    }
    RunFrames();

    size_t pairs = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        std::vector<std::string> expected;
        for (size_t j = 0; j < nodes.size(); ++j) {
            // The expected names come from testing the box against all the others, without any
            // sweep that could leave a pair out.
            if (j != i && nodes[i]->GetComponent<BoxCollider3D>()->Overlaps(*nodes[j]->GetComponent<BoxCollider3D>()))
                expected.push_back("enter " + nodes[j]->Name());
        }
        pairs += expected.size();
        std::vector<std::string> reported = nodes[i]->GetComponent<ContactDiary>()->Take();
        // The order of the lines is not part of the test, so both lists are sorted before they are
        // compared.
        std::ranges::sort(expected);
        std::ranges::sort(reported);
        EXPECT_EQ(reported, expected) << nodes[i]->Name();
    }
    // Each overlap is counted from both sides, so this asks for more than ten overlapping pairs.
    EXPECT_GT(pairs, 20u);
}

TEST_F(QueryTest, TriggerBoxesThatStandStillKeepTheirOverlapsWhileOthersMoveOrChangeTheirLayer) {
    // The vane weaves along a row of posts that stand still, the last of which the gate overlaps all along.
    const auto gate =
        Add("Gate",
            "layer: IgnoredFromGrappleRaycasts, position: [6.5, 0], BoxCollider3D: {trigger: true, size: [3, 3, 1]}")
            ->AddComponent<ContactDiary>();
    std::vector<Ref<Node>> posts;
    for (int i = 0; i < 4; ++i)
        posts.push_back(Add(fmt::format("Post{}", i), fmt::format("position: [{}, 0], BoxCollider3D: {{}}", 2 * i)));
    const Ref<Node> vane = Add("Vane", "position: [-2, 3], BoxCollider3D: {trigger: true}");
    const auto diary = vane->AddComponent<ContactDiary>();
    RunFrames();
    EXPECT_THAT(gate->Take(), ElementsAre("enter Post3"));

    std::set<std::string> inside;
    for (int step = 0; step <= 24; ++step) {
        // The vane goes from x = -2 to 10 by halves, four steps at the height of the posts and
        // four above them in turn. It is down at steps 16 to 19, from x = 6 to 7.5, where it meets
        // the gate.
        vane->SetPosition({-2 + 0.5f * static_cast<float>(step), step % 8 < 4 ? 0 : 3, 0});
        RunFrames();
        for (const std::string& line : diary->Take()) {
            if (line.starts_with("enter ")) {
                // The names begin after "enter " with six characters and after "exit " with five.
                // The set then holds what the vane should be overlapping at this step.
                inside.insert(line.substr(6));
            } else {
                inside.erase(line.substr(5));
            }
        }
        std::set<std::string> expected;
        for (const Ref<Node>& other : std::vector<Ref<Node>>{gate->GetNode(), posts[0], posts[1], posts[2], posts[3]}) {
            if (vane->GetComponent<BoxCollider3D>()->Overlaps(*other->GetComponent<BoxCollider3D>()))
                expected.insert(other->Name());
        }
        EXPECT_EQ(inside, expected) << "step " << step;
    }
    // The last post has overlapped the gate through all 25 steps, and no line about it may turn up
    // among the vane's enter and exit.
    EXPECT_THAT(gate->Take(), ElementsAre("enter Vane", "exit Vane"));

    // A layer that ignores the gate's parts a pair that stands still, and one that does not joins it again.
    posts[3]->SetLayer(*FindLayer("SmallFragments"));
    RunFrames();
    posts[3]->SetLayer(*FindLayer("Fragments"));
    RunFrames();
    EXPECT_THAT(gate->Take(), ElementsAre("exit Post3", "enter Post3"));

    // One whose node stands still is placed again when its shape changes, or when its parent moves it.
    const Ref<Node> rack = Add("Rack", "position: [40, 0], children: {Peg: {BoxCollider3D: {}}}");
    RunFrames();
    // At a length of 16 the first post reaches from -8 to 8 and so into the gate, which begins at
    // 5, although its node has not moved.
    posts[0]->GetComponent<BoxCollider3D>()->SetSize({16, 1, 1});
    rack->SetPosition({6.5f, 0, 0});
    RunFrames();
    EXPECT_THAT(gate->Take(), ElementsAre("enter Post0", "enter Peg"));
    // Shifted by 20 to the left, the post spans -28 to -12 and is clear of the gate. The peg stays
    // where it is and writes nothing.
    posts[0]->GetComponent<BoxCollider3D>()->SetCenter({-20, 0, 0});
    RunFrames();
    EXPECT_THAT(gate->Take(), ElementsAre("exit Post0"));
}

TEST_F(QueryTest, ABoxThatStandsStillMeetsWhatItOverlapsWhileItIsATrigger) {
    const auto rock = Add("Rock", "BoxCollider3D: {}")->AddComponent<ContactDiary>();
    Add("Shelf", "position: [0.5, 0], BoxCollider3D: {}");
    RunFrames();
    EXPECT_THAT(rock->Take(), IsEmpty());
    // The rock overlaps the shelf from the start, but neither is a trigger at first. Clearing the
    // flag ends the overlap with an exit line, unlike switching a collider off.
    for (const auto& [trigger, told] : {std::pair(true, "enter Shelf"), std::pair(false, "exit Shelf")}) {
        rock->GetComponent<BoxCollider3D>()->SetTrigger(trigger);
        RunFrames();
        EXPECT_THAT(rock->Take(), ElementsAre(told));
    }
}

TEST_F(QueryTest, ATriggerBoxThatTurnsOrChangesSizeBesideAnotherIsTestedAsItNowStands) {
    // The bar slides along under the post, close enough to be tested against it at every step, and meets it only once
    // it stands on end; it then shrinks, and the post grows down to it. The marker far along keeps the sweep along x.
    const auto bar = Add("Bar", "BoxCollider3D: {trigger: true, size: [6, 0.5, 1]}")->AddComponent<ContactDiary>();
    const Ref<Node> post = Add("Post", "position: [4, 0.9], BoxCollider3D: {}");
    Add("Marker", "position: [40, 0], BoxCollider3D: {}");
    // The bar's top is at 0.25 and the post's underside at 0.4, so sliding along leaves a gap of
    // 0.15 at every step.
    for (const float x : {2.0f, 3.0f, 4.0f}) {
        bar->GetNode().SetPosition({x, 0, 0});
        RunFrames();
    }
    EXPECT_THAT(bar->Take(), IsEmpty());
    // Upright, the bar reaches from -3 to 3 and runs through the post at x = 4.
    bar->GetNode().SetRotation(Euler({0, 0, 90}));
    RunFrames();
    EXPECT_THAT(bar->Take(), ElementsAre("enter Post"));
    // The bar is still turned, so its length of 0.6 is now its height. Its top comes down to 0.3,
    // just under the post.
    bar->GetComponent<BoxCollider3D>()->SetSize({0.6f, 0.5f, 1});
    RunFrames();
    EXPECT_THAT(bar->Take(), ElementsAre("exit Post"));
    // The post grows about its centre at 0.9, which brings its underside down to -0.1 and into the
    // bar.
    post->GetComponent<BoxCollider3D>()->SetSize({1, 2, 1});
    RunFrames();
    EXPECT_THAT(bar->Take(), ElementsAre("enter Post"));
}

TEST_F(QueryTest, TheMeshFirstDrawnAtAPixelIsTheSameFromAFanAtTheEyeEvenAfterSomethingHasChanged) {
    const Ref<Camera> camera =
        Add("Eye", "tag: MainCamera, position: [2, -3, -30], rotation: [8, -5, 0], Camera: {}")->GetComponent<Camera>();
    RandomStream random(11);
    std::vector<Ref<MeshRenderer>> meshes;
    for (int i = 0; i < 80; ++i) {
        // Some near the eye and about it, one behind it, one that it is in; most ahead, turned and mirrored.
        const Vec3 at =
            i == 0   ? Vec3(2, -3, -30)
            : i == 1 ? Vec3(2, -3, -40)
            : i < 6  ? Vec3(random.Range(-3.0f, 3.0f), random.Range(-6.0f, 0.0f), -29.5f)
                     : Vec3(random.Range(-20.0f, 20.0f), random.Range(-25.0f, 15.0f), random.Range(-25.0f, 10.0f));
        const Ref<Node> node =
            Add(fmt::format("Mesh{}", i), fmt::format("position: [{}, {}, {}], MeshRenderer: {{}}", at.x, at.y, at.z));
        node->SetRotation(Euler({random.Range(0.0f, 90.0f), random.Range(0.0f, 90.0f), 0}));
        // Every third mesh is mirrored, which reverses the winding of its triangles but must not
        // change which side is drawn.
        node->SetLocalScale({i % 3 == 0 ? -2.0f : 2.0f, random.Range(1.0f, 4.0f), 2});
        meshes.push_back(node->GetComponent<MeshRenderer>());
        meshes.back()->SetMesh(Mesh::Cube());
    }
    // Those that change below stand in plain view.
    meshes[11]->GetNode().SetPosition({0, 0, 0});
    meshes[12]->GetNode().SetPosition({4, -2, -15});
    meshes[20]->GetNode().SetPosition({-5, -5, -5});
    // Mesh 20 gets a cube of its own, so the change to its corners below does not reach the
    // others, which share one.
    const auto edited = std::make_shared<Mesh>(*Mesh::Cube());
    meshes[20]->SetMesh(edited);
    const auto big = std::make_shared<Mesh>(*Mesh::Cube());
    std::vector<Vec3> corners = big->Positions();
    for (Vec3& corner : corners) corner *= 8.0f;
    big->SetPositions(std::move(corners));

    std::vector<Vec2> pixels;
    // The pixels go 150 beyond the screen on all sides, so a fan that covers just the screen's
    // view is also asked about rays outside it.
    for (float x = -150; x < static_cast<float>(Screen::Width()) + 150; x += 17) {
        for (float y = -150; y < static_cast<float>(Screen::Height()) + 150; y += 17) pixels.emplace_back(x, y);
    }
    const auto drawn = [&] {
        std::vector<std::optional<Picker::Drawn>> found;
        for (const Vec2& pixel : pixels) found.push_back(Picker::FirstDrawn(camera->ScreenToRay(pixel)));
        return found;
    };
    const auto expectSame = [&](const auto& fanned, const auto& searched, const std::string& what) {
        int hits = 0;
        for (size_t i = 0; i < searched.size(); ++i) {
            ASSERT_EQ(fanned[i].has_value(), searched[i].has_value()) << what << ", pixel " << i;
            if (!searched[i]) continue;
            EXPECT_EQ(fanned[i]->renderer, searched[i]->renderer) << what << ", pixel " << i;
            EXPECT_EQ(fanned[i]->point, searched[i]->point) << what << ", pixel " << i;
            ++hits;
        }
        // Counted for each comparison, so none of them can pass because its rays found next to
        // nothing.
        EXPECT_GT(hits, 100) << what;
    };
    // Each change by itself, made while the fan is open.
    const std::vector<std::function<void(bool)>> changes{
        [&](bool done) { meshes[10]->GetNode().SetPosition(done ? Vec3(2, -3, -20) : Vec3(30, 30, 30)); },
        [&](bool done) { meshes[11]->SetMesh(done ? big : Mesh::Cube()); },
        [&](bool done) {
            std::vector<Vec3> points = Mesh::Cube()->Positions();
            for (Vec3& point : points) point *= done ? 10.0f : 1.0f;
            edited->SetPositions(std::move(points));
        },
        [&](bool done) { meshes[12]->SetEnabled(!done); },
    };
    for (size_t which = 0; which < changes.size(); ++which) {
        changes[which](true);
        const auto searchedOnceChanged = drawn();
        changes[which](false);
        // Searched again after undoing, because undoing puts mesh 10 at (30, 30, 30) and not back
        // at its first place.
        const auto searchedAsBefore = drawn();

        // One for every ray from the eye, and one for those through the screen, which those beyond it search past.
        for (const std::optional<Rect>& view : {std::optional<Rect>(), camera->SlopesOfView()}) {
            // The fan starts at the camera's own position, from where the rays through the pixels
            // spread.
            const Picker::DrawnFan fan(camera->GetNode().Position(), view);
            const std::string what = view ? "with the screen's view" : "without a view";
            expectSame(drawn(), searchedAsBefore, "from a fan, " + what);
            changes[which](true);
            expectSame(drawn(), searchedOnceChanged, fmt::format("once changed, by change {}, {}", which, what));
            changes[which](false);
        }
    }
}

TEST_F(QueryTest, TheSlopesOfACamerasViewHoldTheRaysThroughItsScreenAndNoneFarBeyondIt) {
    const Ref<Camera> camera =
        Add("Eye", "tag: MainCamera, position: [2, -3, -30], rotation: [8, -5, 0], Camera: {}")->GetComponent<Camera>();
    const Rect view = camera->SlopesOfView().value();
    const Vec2 size(Screen::Size());
    for (float x = -100; x <= size.x + 100; x += 10) {
        for (float y = -100; y <= size.y + 100; y += 10) {
            const Vec3 direction = camera->ScreenToRay({x, y}).direction;
            // A slope is how far the ray goes sideways or up for each unit it goes forward along
            // z, so rays of different length can be compared.
            const Vec2 slope = XY(direction) / direction.z;
            const bool isWithin =
                slope.x >= view.min.x && slope.x <= view.max.x && slope.y >= view.min.y && slope.y <= view.max.y;
            // The greatest overshoot past any of the four sides, in pixels. At x = -30 and a y on
            // the screen it is 30; zero or less means on the screen.
            const float beyond = std::max({-x, -y, x - size.x, y - size.y});
            if (beyond <= 0) EXPECT_TRUE(isWithin) << x << ", " << y;
            // Pixels less than 100 outside are left undecided. The camera is tilted, so the
            // upright rectangle that holds the slopes of its whole view also takes in some rays
            // from just beyond the screen.
            if (beyond >= 100) EXPECT_FALSE(isWithin) << x << ", " << y;
        }
    }
    camera->SetOrthographic(true);
    // An orthographic camera's rays are parallel and do not spread from the eye, so there is no
    // view of slopes to give.
    EXPECT_FALSE(camera->SlopesOfView());
}

TEST_F(QueryTest, APressGoesToTheColliderUnderItAndSoDoesItsRelease) {
    Add("Eye", "tag: MainCamera, position: [0, 0, -30], Camera: {}");
    for (const char* collider : {"BoxCollider3D: {}", "CircleCollider2D: {trigger: true}"}) {
        const auto flag = Add("Flag", fmt::format("position: [3, 4, 5], {}", collider))->AddComponent<ContactDiary>();
        // A tap elsewhere comes first, and the exact list at the end makes sure that the flag
        // hears nothing of it.
        Tap({10, 10});
        Input::QueuePress(Vec2(Camera::Main()->WorldToScreen({3, 4, 5})));
        RunFrames(2);
        // The pointer goes back to the corner before the release. The drag and the up still belong
        // to the flag, because that is where the press began.
        Input::QueueMove({10, 10});
        Input::QueueRelease();
        RunFrames(2);
        EXPECT_THAT(flag->Take(), ElementsAre("down", "drag", "up")) << collider;
    }
}

}  // namespace
}  // namespace torvane
