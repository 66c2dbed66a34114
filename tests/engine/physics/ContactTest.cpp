/*
 * Checks which contact and trigger calls reach a listener, how many and in what order. A
 * ContactDiary on a node writes a line when something enters, hits, leaves or parts; the test
 * changes the scene, runs frames, and Take hands the lines over and clears them. An expected list
 * therefore covers what has happened since the last Take, and a doubled or absent call fails just
 * as a wrong name does.
 */
#include "engine/physics/PhysicsTest.h"
#include "engine/physics/PolygonCollider2D.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ContactTest = PhysicsTest;

// Centred on its node, the zone reaches 5 to every side, so whatever is spawned at the origin
// starts well inside it.
constexpr auto kZone = "BoxCollider2D: {size: 10, trigger: true}";
constexpr auto kFloater = "RigidBody2D: {gravityScale: 0}, CircleCollider2D: {}";

TEST_F(ContactTest, AConcavePairIsOneContactWithTheSpeedFromBeforeTheSolve) {
    const auto ground = Add("Ground", kCup)->AddComponent<ContactDiary>();
    // The plank is 8 wide and the cup 6, so it lands on the rims of both walls at once. Its
    // underside starts 1.5 above them, a way of four to five frames at this speed.
    const auto plank = AddBody("Plank",
                               "position: [0, 6], RigidBody2D: {velocity: [0, -20], gravityScale: 0}, children: "
                               "{Shape: {BoxCollider2D: {size: [8, 1]}}}");
    const auto diary = plank->GetNode().AddComponent<ContactDiary>();
    RunFrames(10);

    // Two walls are touched, yet one line is expected on either side: the pair counts, not the
    // parts that the concave outline is split into.
    EXPECT_THAT(diary->Take(), ElementsAre("hit Ground"));
    EXPECT_THAT(ground->Take(), ElementsAre("hit Plank"));
    // The diary names the body's node, Plank, while the collision's collider is the one on the
    // child that was really struck.
    EXPECT_EQ(ground->lastHit.collider->GetNode().Name(), "Shape");
    // The solver has stopped the plank by now, so 20 can only come from the speed that was taken
    // before the solve.
    EXPECT_NEAR(diary->lastHit.ImpactSpeed(), 20, 0.01f);
    EXPECT_NEAR(ground->lastHit.ImpactSpeed(), 20, 0.01f);
    EXPECT_NEAR(diary->lastHit.normal.y, 1, 0.01f);
    EXPECT_EQ(diary->lastHit.ownVelocity, Vec2(0, -20));
    EXPECT_EQ(ground->lastHit.ownVelocity, Vec2(0));

    plank->SetGravityScale(1);
    RunFrames(5);
    // The first five frames let the plank settle under its new weight. After the reset, five
    // frames have to bring five stays: one a frame, not one for each wall.
    diary->stays = 0;
    RunFrames(5);
    EXPECT_EQ(diary->stays, 5);

    RunSeconds(2);
    EXPECT_FALSE(plank->IsAwake());
    // Falling asleep keeps the contact: the layer query still finds it, and the diary gets no part
    // line until the plank is moved away.
    EXPECT_TRUE(plank->IsTouchingLayers(LayerMask::Of(0)));
    EXPECT_FALSE(plank->IsTouchingLayers(~LayerMask::Of(0)));
    EXPECT_THAT(diary->Take(), IsEmpty());

    plank->SetPosition({0, 20});
    RunFrames();
    EXPECT_THAT(diary->Take(), ElementsAre("part Ground"));
}

TEST_F(ContactTest, TriggersSeeKinematicAndSleepingBodiesButNotFixedColliders) {
    const auto zone = Add("Zone", kZone)->AddComponent<ContactDiary>();
    // The rock lies in the middle of the zone but has no body, so no line is expected for it.
    Add("Rock", "BoxCollider2D: {}");
    const auto lift = AddBody("Lift", "position: [2, 0], RigidBody2D: {kinematic: true}, BoxCollider2D: {}");
    Add("Sleeper", "position: [-2, 0], RigidBody2D: {startsAsleep: true}, BoxCollider2D: {}");
    RunFrames(3);
    EXPECT_THAT(zone->Take(), ElementsAre("enter Lift", "enter Sleeper"));

    zone->GetNode().SetPosition({1, 1, 0});
    // Mirrored and doubled about x = 1, the zone now spans -9 to 11. The sleeper at -2 stays
    // inside and must not be announced again.
    zone->GetNode().SetLocalScale({-2, 1, 1});
    lift->SetPosition({30, 0});
    RunFrames();
    EXPECT_THAT(zone->Take(), ElementsAre("exit Lift"));
}

TEST_F(ContactTest, ATriggerSeesEveryBodyThatReachesIntoItHoweverFarBackItBeginsAndHoweverTheyPassEachOther) {
    const auto zone =
        Add("Zone", "position: [10, 0], BoxCollider2D: {size: 2, trigger: true}")->AddComponent<ContactDiary>();
    std::map<std::string, Ref<RigidBody2D>> bodies;
    // The zone spans 9 to 11. The plank's centre is far off at -4, but its right end reaches 9.5,
    // and the stone's near side just meets 11. The pebble ends at 7.5 and the boulder begins at
    // 13.5, so both are out.
    for (const auto& [name, x, shape] :
         {std::tuple("Plank", -4.0, "BoxCollider2D: {size: [27, 1]}"),
          std::tuple("Pebble", 7.0, "CircleCollider2D: {}"), std::tuple("Stone", 11.5, "CircleCollider2D: {}"),
          std::tuple("Boulder", 14.0, "CircleCollider2D: {}")})
        bodies[name] = AddBody(name, fmt::format("position: [{}, 0], RigidBody2D: {{kinematic: true}}, {}", x, shape));
    RunFrames();
    EXPECT_THAT(zone->Take(), ElementsAre("enter Plank", "enter Stone"));

    // The pebble leaps over the whole zone between two frames and must leave no line, while the
    // boulder crosses the stone's place to get in.
    bodies["Pebble"]->SetPosition({30, 0});
    bodies["Boulder"]->SetPosition({10, 0});
    RunFrames();
    EXPECT_THAT(zone->Take(), ElementsAre("enter Boulder"));
}

TEST_F(ContactTest, ATriggerOnABodyThatMovesMeetsTheFixedGroundNearAndFarAsItComesToIt) {
    // The zone edges up to the step beside it, and then leaps to the far one, well beyond where it was searched about.
    const auto zone = AddBody("Zone", "RigidBody2D: {kinematic: true}, BoxCollider2D: {trigger: true}");
    const auto diary = zone->GetNode().AddComponent<ContactDiary>();
    Add("Step", "position: [1.2, 0], BoxCollider2D: {}");
    Add("Far", "position: [6, 0], BoxCollider2D: {}");
    const struct {
        float x;
        // The zone's right side is at x + 0.5 and the step begins at 0.7: at 0.1 there is still a
        // gap, at 0.4 they overlap. In the leap to 6 the exit is told before the enter.
        std::vector<std::string> told;
    } moves[] = {{0, {}},    {0.1f, {}},       {0.4f, {"enter Step"}}, {6, {"exit Step", "enter Far"}},
                 {6.2f, {}}, {0, {"exit Far"}}};
    for (const auto& [x, told] : moves) {
        zone->GetNode().SetPosition({x, 0, 0});
        RunFrames();
        EXPECT_EQ(diary->Take(), told) << "at " << x;
    }
}

TEST_F(ContactTest, ATriggerOnABodyThatHangsStillSeesTheFixedGroundComeGoAndChangeUnderIt) {
    // As an icicle waits over the snow: the zone does not move, the ground about it does.
    const auto icicle = AddBody("Icicle", "RigidBody2D: {kinematic: true}, BoxCollider2D: {size: 4, trigger: true}");
    const auto zone = icicle->GetNode().AddComponent<ContactDiary>();
    const Ref<Node> ledge = Add("Ledge", "position: [10, 0], BoxCollider2D: {}");
    RunFrames(3);
    EXPECT_THAT(zone->Take(), IsEmpty());

    ledge->SetPosition({1, 0, 0});
    RunFrames();
    EXPECT_THAT(zone->Take(), ElementsAre("enter Ledge"));
    ledge->SetPosition({-10, 1, 0});
    RunFrames();
    EXPECT_THAT(zone->Take(), ElementsAre("exit Ledge"));

    const Ref<Node> drift = Add("Drift", "position: [0, -1.5], BoxCollider2D: {size: [8, 1]}");
    RunFrames();
    EXPECT_THAT(zone->Take(), ElementsAre("enter Drift"));
    // One that is gone says nothing more, and the search about the icicle is made again without it.
    DestroyNow(*drift);
    Add("Crust", "position: [0, 1.5], BoxCollider2D: {size: [8, 1]}");
    RunFrames();
    EXPECT_THAT(zone->Take(), ElementsAre("enter Crust"));
    RunFrames(5);
    EXPECT_THAT(zone->Take(), IsEmpty());
}

TEST_F(ContactTest, ATriggerOnABodyThatHangsStillSeesItAndABodyBesideItChangeShapeWithinTheirBoxesOrMoveByAHair) {
    // The knob lies in the corner of the box round the zone that its first shape leaves out.
    const auto zone = AddBody("Zone",
                              "RigidBody2D: {kinematic: true}, PolygonCollider2D: {trigger: true, points: "
                              "[[-2, -2], [2, -2], [-2, 2]]}");
    const auto diary = zone->GetNode().AddComponent<ContactDiary>();
    Add("Knob", "position: [1.5, 1.5], BoxCollider2D: {size: 0.5}");
    RunFrames(3);
    EXPECT_THAT(diary->Take(), IsEmpty());

    // The new square fills the same bounding box as the triangle did, so the box alone does not
    // show that anything has changed.
    zone->GetNode().GetComponent<PolygonCollider2D>()->SetPoints({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    RunFrames();
    EXPECT_THAT(diary->Take(), ElementsAre("enter Knob"));

    // The shard's box reaches over the zone's corner, which its first shape leaves alone.
    const auto shard = AddBody("Shard",
                               "position: [1.5, -3.5], RigidBody2D: {kinematic: true}, PolygonCollider2D: {points: "
                               "[[0, 0], [2, 0], [2, 2]]}");
    RunFrames(3);
    EXPECT_THAT(diary->Take(), IsEmpty());
    // The shard's slanted edge runs below the zone's corner at (2, -2). The square built on the
    // same box covers that corner.
    shard->GetNode().GetComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    RunFrames();
    EXPECT_THAT(diary->Take(), ElementsAre("enter Shard"));
    // Moved off by a hair, it is still tested, as its box still reaches the zone's.
    shard->SetPosition({2.05f, -3.5f});
    RunFrames();
    EXPECT_THAT(diary->Take(), ElementsAre("exit Shard"));
    zone->SetPosition({0.1f, 0});
    RunFrames();
    EXPECT_THAT(diary->Take(), ElementsAre("enter Shard"));
}

TEST_F(ContactTest, SwitchingOffSendsNoExitAndSwitchingOnEntersAfresh) {
    const auto zone = Add("Zone", kZone)->AddComponent<ContactDiary>();
    const auto ball = AddBody("Ball", kFloater);
    RunFrames();
    zone->Take();

    const std::function<void(bool)> switches[] = {
        [&](bool on) { zone->GetComponent<Collider2D>()->SetEnabled(on); },
        [&](bool on) { ball->GetNode().SetActive(on); },
        [&](bool on) { ball->SetSimulated(on); },
    };
    for (const auto& setOn : switches) {
        // With no frames off, the switch goes off and on between two steps. Even that has to count
        // as a fresh enter.
        for (const int framesOff : {0, 2}) {
            setOn(false);
            RunFrames(framesOff);
            setOn(true);
            // Neither the time off nor the switching on itself may write a line; the enter comes
            // with the next frames.
            EXPECT_THAT(zone->Take(), IsEmpty());
            RunFrames(2);
            EXPECT_THAT(zone->Take(), ElementsAre("enter Ball"));
        }
    }
}

TEST_F(ContactTest, EveryListenerOfAPairHearsEvenAfterTheFirstSwitchesTheTriggerOff) {
    const Ref<Node> coin = Add("Coin", kZone);
    const auto first = coin->AddComponent<ContactDiary>();
    const auto second = coin->AddComponent<ContactDiary>();
    // This runs inside the first listener's call for the torso. The others still have to hear of
    // that pair, but the head, which also lies in the zone, is no longer reported.
    first->react = [&] { coin->SetActive(false); };
    const Ref<Node> climber =
        Add("Climber", "RigidBody2D: {}, children: {Torso: {BoxCollider2D: {}}, Head: {BoxCollider2D: {}}}");
    const auto onBody = climber->AddComponent<ContactDiary>();
    const auto onCollider = climber->Child(0)->AddComponent<ContactDiary>();
    RunFrames(2);

    EXPECT_THAT(second->Take(), ElementsAre("enter Torso"));
    EXPECT_THAT(onBody->Take(), ElementsAre("enter Coin"));
    EXPECT_THAT(onCollider->Take(), ElementsAre("enter Coin"));
}

TEST_F(ContactTest, AListenerAddedToANodeHearsFromTheNextCallOn) {
    const Ref<Node> zone = Add("Zone", kZone);
    const auto first = zone->AddComponent<ContactDiary>();
    const auto ball = AddBody("Ball", kFloater);
    RunFrames();
    EXPECT_THAT(first->Take(), ElementsAre("enter Ball"));

    Ref<ContactDiary> second;
    first->react = [&] {
        // The reaction runs again on later lines, and the check keeps it from adding another
        // listener each time.
        if (!second) second = zone->AddComponent<ContactDiary>();
    };
    ball->SetPosition({30, 0});
    RunFrames();
    EXPECT_THAT(first->Take(), ElementsAre("exit Ball"));
    // The second diary was added while the exit was being told, so that call must pass it by.
    EXPECT_THAT(second->Take(), IsEmpty());
    ball->SetPosition({0, 0});
    RunFrames();
    EXPECT_THAT(first->Take(), ElementsAre("enter Ball"));
    EXPECT_THAT(second->Take(), ElementsAre("enter Ball"));

    // One listener goes and another comes between two calls. The one that stayed and the newcomer
    // both have to hear the next exit.
    DestroyNow(first);
    const auto third = zone->AddComponent<ContactDiary>();
    ball->SetPosition({30, 0});
    RunFrames();
    EXPECT_THAT(second->Take(), ElementsAre("exit Ball"));
    EXPECT_THAT(third->Take(), ElementsAre("exit Ball"));
}

TEST_F(ContactTest, AHandlerMayDestroyWhatItTouched) {
    const auto ground = Add("Ground", "BoxCollider2D: {size: [20, 1]}")->AddComponent<ContactDiary>();
    const auto left = AddBody("Left", "position: [-2, 1], RigidBody2D: {}, CircleCollider2D: {}");
    const auto right = AddBody("Right", "position: [2, 1], RigidBody2D: {}, CircleCollider2D: {}");
    // Both balls come down on the ground alike, and the reaction to the first destroys them both.
    // The right one's hit must not be reported once its node is gone.
    ground->react = [&] {
        DestroyNow(left->GetNode());
        DestroyNow(right->GetNode());
    };
    RunFrames(10);
    EXPECT_THAT(ground->Take(), ElementsAre("hit Left"));
}

TEST_F(ContactTest, LayersThatIgnoreEachOtherPassThrough) {
    Add("Climber", "layer: IgnoredFromGrappleRaycasts, BoxCollider2D: {size: [20, 1]}");
    const auto shard = AddBody("Shard", "layer: Fragments, position: [0, 1], RigidBody2D: {}, BoxCollider2D: {}");
    RunSeconds(2);
    EXPECT_NEAR(shard->Position().y, 1, 0.05f);

    // The name has to be a known layer, as the result of the lookup is dereferenced unchecked. On
    // this layer the shard no longer rests on the climber and falls through.
    shard->GetNode().SetLayer(*FindLayer("SmallFragments"));
    RunSeconds(1);
    EXPECT_LT(shard->Position().y, -2);
}

}  // namespace
}  // namespace torvane
