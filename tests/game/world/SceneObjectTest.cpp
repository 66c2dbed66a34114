/*
 * Checks how movable objects, relays, sequencers and trigger volumes behave across lives, in
 * scenes spawned from short text descriptions. A test spawns its nodes, moves them or lets time
 * pass, then raises the level-start event to begin a new life. Firings are read from a log
 * component placed on the same node as the relay, so the tests see when a relay fired and not just
 * that it did. Each test keeps a reference into that log, which grows as the frames run.
 */
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/GlobalEvents.h"
#include "game/world/base/DynamicObject.h"
#include "game/world/base/ITriggerable.h"
#include "game/world/triggers/ActionTrigger.h"
#include "game/world/triggers/TriggerSequencer.h"
#include "game/world/triggers/Triggerable.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

/// Notes the game time of every firing.
class FiringLog final : public Component, public ITriggerable {
public:
    void PerformTriggeredAction() override { times.push_back(Clock::Time()); }
    std::vector<float> times;
};
REGISTER_COMPONENT(FiringLog);

constexpr float kFrame = SceneTest::kFrameTime;

class SceneObjectTest : public EngineTest {
protected:
    // With gravity off, a body keeps the velocity a test gives it and stays put at zero, so
    // positions can be worked out by hand.
    SceneObjectTest() { Physics2D::SetGravity({0, 0}); }

    // Movable objects go back to their backup on this event, and relays and volumes that have
    // fired become ready again.
    static void NewLife() { GlobalEvents::OnPlayerStartingLevel.Raise(); }
};

TEST_F(SceneObjectTest, EachLifePutsAMovableObjectBackWhereAndUnderWhomItFirstStood) {
    const Ref<Node> yard = Spawn(R"(
        children:
          Cart: {position: [1, 2], DynamicObject: {}}
          Basket: {position: [10, 0]}
    )");
    Node& cart = *yard->FindChild("Cart");
    DynamicObject& object = *cart.GetComponent<DynamicObject>();
    EXPECT_FLOAT_EQ(object.TimeLastReset(), 999999.9f);

    cart.SetParent(yard->FindChild("Basket"));
    // The new parent stands at x 10, so both the parent and the local position have to be restored
    // for the cart to be back at (1, 2).
    cart.SetLocalPosition({3, 3, 0});
    RunFrames(5);
    NewLife();
    EXPECT_EQ(cart.Parent(), yard);
    EXPECT_EQ(cart.LocalPosition(), Vec3(1, 2, 0));
    EXPECT_FLOAT_EQ(object.TimeLastReset(), Clock::Time());

    cart.SetLocalPosition({4, 0, 0});
    // Passing false leaves the existing backup alone, so the next life still returns the cart to
    // (1, 2). Passing true further down replaces it with (4, 0), and the later move to x 7 is what
    // gets undone.
    object.BackupCurrentPositionAndRotation(false);
    NewLife();
    EXPECT_EQ(cart.LocalPosition(), Vec3(1, 2, 0));
    cart.SetLocalPosition({4, 0, 0});
    object.BackupCurrentPositionAndRotation(true);
    cart.SetLocalPosition({7, 0, 0});
    NewLife();
    EXPECT_EQ(cart.LocalPosition(), Vec3(4, 0, 0));

    // Spawned by itself and not as a child in a yard, this object is not put back: it stays at (6,
    // 6) where it was moved.
    const Ref<Node> loose = Spawn("{position: [5, 5], DynamicObject: {}}");
    loose->SetLocalPosition({6, 6, 0});
    NewLife();
    EXPECT_EQ(loose->LocalPosition(), Vec3(6, 6, 0));

    // An object that cannot tell whether it moves says who asked.
    EXPECT_FALSE(object.IsCurrentlyInMotion());
    // The cart has no rigid body to ask. TestBody is the function GoogleTest generates from a
    // TEST_F body, so finding it in the text shows that the warning names its caller. ElementsAre
    // with one matcher also demands exactly one warning.
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::ElementsAre(testing::AllOf(testing::HasSubstr("from function"),
                                                                                testing::HasSubstr("TestBody"))));
}

TEST_F(SceneObjectTest, ARelayFiresOnceALifeUnlessToldOtherwise) {
    struct Case {
        bool oncePerLife;
        size_t firingsInALife;
    };
    // Three attempts in one life give 1 or 3 firings. One more attempt after the new life gives 2
    // or 4, so the limit is lifted by the life and not by time.
    for (const auto [oncePerLife, firingsInALife] : {Case{true, 1}, Case{false, 3}}) {
        // Doubled braces come out of fmt as single ones, and the bool is written as true or false.
        const Ref<Node> node =
            Spawn(fmt::format("{{Triggerable: {{m_TriggerableOnlyOncePerLife: {}}}, FiringLog: {{}}}}", oncePerLife));
        Triggerable& relay = *node->GetComponent<Triggerable>();
        const std::vector<float>& times = node->GetComponent<FiringLog>()->times;
        for (int attempt = 0; attempt < 3; ++attempt) relay.AttemptToTrigger();
        EXPECT_EQ(times.size(), firingsInALife) << oncePerLife;

        NewLife();
        relay.AttemptToTrigger();
        EXPECT_EQ(times.size(), firingsInALife + 1) << oncePerLife;
        // The relay and its log are references into this node, so nothing may read them from here
        // on.
        Destroy(*node);
        RunFrames();
    }

    const Ref<Node> early = Spawn("{Triggerable: {m_TriggerOnStartup: true}, FiringLog: {}}");
    RunFrames();
    EXPECT_EQ(early->GetComponent<FiringLog>()->times.size(), 1);
}

TEST_F(SceneObjectTest, ASequencerFiresEveryTenToFifteenSecondsUntilStopped) {
    const Ref<Node> node =
        Spawn("{Triggerable: {m_TriggerableOnlyOncePerLife: false}, TriggerSequencer: {}, FiringLog: {}}");
    const std::vector<float>& times = node->GetComponent<FiringLog>()->times;
    float last = Clock::Time();
    RunSeconds(90);
    // Gaps of at most 15 seconds fit at least six times into 90.
    ASSERT_GE(times.size(), 6);
    for (const float time : times) {
        // Firings happen on frames, so a gap may miss its limits by up to one frame either way.
        // The first gap runs from the spawn.
        EXPECT_GE(time - last, 10 - kFrame);
        EXPECT_LE(time - last, 15 + kFrame);
        last = time;
    }

    TriggerSequencer& sequencer = *node->GetComponent<TriggerSequencer>();
    sequencer.StopTriggeringAtTimeIntervals();
    const size_t fired = times.size();
    // Forty seconds is longer than two of the longest gaps, so a sequencer still running would
    // show itself.
    RunSeconds(40);
    EXPECT_EQ(times.size(), fired);

    sequencer.StartTriggeringAtTimeIntervals();
    // Just over the longest gap guarantees one firing, while two would need at least 20 seconds.
    RunSeconds(15.1f);
    EXPECT_EQ(times.size(), fired + 1);
}

TEST_F(SceneObjectTest, ASequencedOncePerLifeRelayFiresOnlyAtTheFirstTickOfEachLife) {
    const Ref<Node> node = Spawn("{Triggerable: {}, TriggerSequencer: {}, FiringLog: {}}");
    const std::vector<float>& times = node->GetComponent<FiringLog>()->times;
    RunSeconds(60);
    EXPECT_EQ(times.size(), 1);
    NewLife();
    // Long enough for at least one tick wherever the sequencer stands in its interval. A second
    // tick in that time would change nothing, as the relay has fired for this life.
    RunSeconds(15.1f);
    EXPECT_EQ(times.size(), 2);
}

TEST_F(SceneObjectTest, AVolumeForOneObjectIgnoresTheClimberAndAfterFiringReportsEveryContact) {
    // The cart runs along y 0, the climber up and down x 0, the pebble along y -1.5: each crosses the volume alone.
    const Ref<Node> yard = Spawn(R"(
        children:
          Relay: {Triggerable: {m_TriggerableOnlyOncePerLife: false}, FiringLog: {}}
          Volume:
            BoxCollider2D: {size: 4, trigger: true}
            ActionTrigger: {m_ObjectsToTrigger: [Relay], m_TriggeredByDynamicObjInsteadOfPlayer: Cart}
          Cart:
            position: [-8, 0]
            RigidBody2D: {}
            DynamicObject: {}
            children: {Collision_Main: {CircleCollider2D: {radius: 0.5}}}
          Climber:
            position: [0, 8]
            tag: Player
            RigidBody2D: {}
            children: {Collision_Main: {CircleCollider2D: {radius: 0.5}}}
          Pebble:
            position: [8, -1.5]
            RigidBody2D: {}
            CircleCollider2D: {radius: 0.5}
    )");
    const std::vector<float>& times = yard->FindChild("Relay")->GetComponent<FiringLog>()->times;
    int reports = 0;
    yard->FindChild("Volume")->GetComponent<ActionTrigger>()->onTriggerActivated = [&] { ++reports; };
    // Eight units a second for 1.5 seconds is 12 units: the cart goes from x -8 to 4, past the
    // volume, whose sides lie at -2 and 2. It then stands still outside, out of the way of the
    // next body.
    const auto send = [&](std::string_view name, Vec2 velocity) {
        RigidBody2D& body = *yard->FindChild(name)->GetComponent<RigidBody2D>();
        body.SetVelocity(velocity);
        RunSeconds(1.5f);
        body.SetVelocity(Vec2(0));
    };

    send("Climber", {0, -8});
    send("Pebble", {-8, 0});
    EXPECT_EQ(times.size(), 0);
    EXPECT_EQ(reports, 0);

    send("Cart", {8, 0});
    EXPECT_EQ(times.size(), 1);
    EXPECT_EQ(reports, 1);
    send("Climber", {0, 8});  // back through the volume
    // The relay may fire repeatedly, so it is the volume that holds the count at 1 while still
    // reporting the contact.
    EXPECT_EQ(times.size(), 1);
    EXPECT_EQ(reports, 2);

    NewLife();  // which puts the cart back where it began
    RunFrames();
    // From x 4 this velocity would carry the cart away from the volume, so a second firing also
    // proves that the cart was put back.
    send("Cart", {8, 0});
    EXPECT_EQ(times.size(), 2);
    EXPECT_EQ(reports, 3);
}

}  // namespace
}  // namespace torvane
