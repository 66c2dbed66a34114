// Survivors on the mountain, from their first call to the helicopter's hook.
#include "engine/anim/Animator.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "game/climber/PlayerController.h"
#include "game/core/Global.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/world/pickups/ModelObject.h"
#include "game/world/pickups/Pickup.h"
#include "game/world/pickups/PickupManager.h"
#include "game/world/rescue/Rescue.h"
#include "play/PlayTest.h"
#include "playtest/Route.h"
#include "playtest/bot/ClimbBot.h"

namespace torvane {
namespace {

// Plays the first level with its scene swapped for RescueYard, where the slots hold survivors.
class RescueTest : public PlayTest {
protected:
    static Pickup& Slot(int index) { return *PickupManager::instance->m_LevelPickups.at(index); }
    // Anything but NotCollected counts, so this is already true while the rescue is still going
    // on.
    static bool IsCollected(int index) { return Slot(index).m_PickupState != PickupState::NotCollected; }

    void SetUp() override {
        EnterMap();
        // A reference into the live config, so the change is seen when the level loads. It has to
        // come after the map is up and before the route to the level.
        LevelConfigItem& row = Global::LevelConfig().levels.front();
        row.scenePath = "RescueYard";
        Route::ToLevel(Game(), row.id);
    }

    /// Gives the survivor's figure.
    Ref<Node> SwingToFirstSurvivor() {
        // Fetched before the swing, so a test can follow the figure once the rescue carries it
        // away from its slot.
        const Ref<Node> figure = Slot(0).GetNode().FindDescendant("Figure");
        Game().TapWorld({-3, 19});
        RunUntil([] { return IsCollected(0); }, 3);
        return figure;
    }
};

TEST_F(RescueTest, EachSurvivorIsPosedForWhatIsBehindThem) {
    Game().RunSeconds(1);
    Game().Shot(ShotFile("survivors-waiting"));
    const Value pickups = Do("get InGamePickup")["values"];
    EXPECT_EQ(pickups.At(0)["rescue_type"].AsText(), "Snow");
    EXPECT_EQ(pickups.At(1)["rescue_type"].AsText(), "Wall");
}

TEST_F(RescueTest, TheHookLiftsASurvivorOut) {
    const Ref<Node> figure = SwingToFirstSurvivor();
    EXPECT_EQ(PickupManager::instance->m_NumLevelPickupsCollectedEver, 1);

    Game().Strip(ShotFile("rescue"), 8, 24);
    // The survivor hangs near y 19, so passing 35 means being carried up. Only then is the figure
    // expected to be switched off.
    RunUntil([&] { return figure->Position().y > 35; }, 4);
    RunUntil([&] { return !figure->IsActive(); }, 4);
}

TEST_F(RescueTest, ARestartAtAnyMomentPutsTheSurvivorBack) {
    // Moments spread from just after the pickup to late in the rescue. Each later pass also shows
    // that a survivor who was put back can be rescued again.
    for (const float seconds : {0.1f, 0.8f, 1.2f, 1.8f, 4.0f}) {
        SwingToFirstSurvivor();
        Game().RunSeconds(seconds);
        Do("call LevelManager ReStartLevel");
        Route::ToFirstShot(Game());
        // Gives steps left over from the broken-off rescue time to show themselves before the
        // survivor is checked.
        Game().RunSeconds(3);

        const Ref<Node> restored = Slot(0).GetNode().FindDescendant("Figure");
        EXPECT_FALSE(IsCollected(0)) << seconds;
        // Stops the test if the figure is gone, since the next line reads its position.
        ASSERT_TRUE(restored && restored->IsActive()) << seconds;
        EXPECT_LT(Distance(restored->Position2D(), Slot(0).GetNode().Position2D()), 3) << seconds;
    }
}

TEST_F(RescueTest, ARestartBeforeTheLineComesDownCallsOffTheWholeRescue) {
    SwingToFirstSurvivor();
    Game().RunSeconds(0.1f);
    const Node& flyIn = *Rescue::instance->GetNode().FindChild("FlyIn");
    // The helicopter must have been there, or finding FlyIn empty at the end would prove nothing.
    ASSERT_FALSE(flyIn.Children().empty()) << "the first rescue brings the helicopter in";
    Do("call LevelManager ReStartLevel");
    // Drops the sounds made so far, so that a hook heard afterwards comes from a rescue that was
    // not called off.
    Game().TakeSounds();
    Game().RunSeconds(4);
    EXPECT_THAT(Game().TakeSounds(), testing::Not(testing::Contains(SFXLib::FX::HeliHookGrabbingSurvivor)));
    EXPECT_FALSE(Rescue::instance->GetComponent<LineRenderer>()->IsEnabled());
    EXPECT_TRUE(flyIn.Children().empty());
}

TEST_F(RescueTest, LeavingInMidRescueLeavesNobodyOnTheHook) {
    const Ref<Node> figure = SwingToFirstSurvivor();
    // Waits until the survivor is off the ground and on the hook, so that leaving really
    // interrupts the lift.
    RunUntil([&] { return figure->Position().y > 20; }, 8);
    Game().Click("HUD/Pause");
    Game().ClickWhenReady("Leave");
    RunUntil([] { return !LevelManager::instance; });
    Game().RunSeconds(5);
    // The reference turns false once its node is destroyed, so this shows that the figure went
    // with the level.
    EXPECT_FALSE(figure);
}

TEST_F(RescueTest, TheBotBringsInAllThree) {
    bool announced = false;
    // Subscribed before the climb, because the event is raised during it.
    PickupManager::AllPickupsCollected.Subscribe(&Game(), [&] { announced = true; });
    ClimbBot(Game()).ClimbToFlag(ClimbBot::Pickups::Collect);
    EXPECT_TRUE(announced);
    EXPECT_EQ(PickupManager::instance->m_NumLevelPickupsCollectedEver, 3);
}

/// Lost items that leave once found: a balloon that floats off, and a bird that takes wing.
class FlyingItemTest : public PlayTest {
protected:
    // Slot numbers, which must match the order of the pickupIds given in SetUp.
    static constexpr int kBalloon = 0;
    static constexpr int kBird = 1;

    static Pickup& Slot(int index) { return *PickupManager::instance->m_LevelPickups.at(index); }

    /// The part of the item that moves when it leaves.
    static Node& Flier(int index) {
        Node& model = Slot(index).m_modelObject->GetNode();
        // The bird and the balloon may be built differently: with an animator, its node is the one
        // that moves, and otherwise the whole model does.
        const Ref<Animator> animator = model.GetComponentInChildren<Animator>();
        return animator ? animator->GetNode() : model;
    }

    void SetUp() override {
        EnterMap();
        LevelConfigItem& row = Global::LevelConfig().levels.front();
        row.scenePath = "RescueYard";
        row.pickupIds = {"500010", "500013", "500009"};
        Route::ToLevel(Game(), row.id);
        StartClimb();
    }

    /// A hold that keeps the climber clear of both items.
    void StartClimb() {
        Game().TapWorld({8, 12});
        Game().RunSeconds(1);
    }

    void Collect(int index) {
        PlayerController& climber = *LevelManager::instance->m_Player;
        // The climber has to be off the rope before being moved, or the grapple would still hold
        // them while they are set on the item.
        climber.DisconnectFromGrapple();
        climber.m_RigidBody->SetPosition(Slot(index).GetNode().Position2D());
        RunUntil([index] { return Slot(index).m_PickupState != PickupState::NotCollected; }, 1);
    }
};

TEST_F(FlyingItemTest, ABalloonOrABirdThatLeftIsBackAndCanBeFoundAgainAfterARestart) {
    for (const int index : {kBalloon, kBird}) {
        // Where the item sits before it is found, which is what the restart must bring back.
        const Vec3 perch = Flier(index).Position();
        Collect(index);
        Game().RunSeconds(1.5f);
        // Shows that the item had really left, without which its return would mean nothing.
        EXPECT_GT(Distance(Flier(index).Position(), perch), 0.5f) << index;

        Do("call LevelManager ReStartLevel");
        Route::ToFirstShot(Game());
        // A flight that the restart failed to stop would by now have carried the item away again
        // or hidden it.
        Game().RunSeconds(6);  // longer than either flight
        EXPECT_EQ(Slot(index).m_PickupState, PickupState::NotCollected) << index;
        EXPECT_LT(Distance(Flier(index).Position(), perch), 0.05f) << index;
        EXPECT_TRUE(Flier(index).IsActive()) << index;
        StartClimb();
        // Waits for the pickup to register, so an item that is back in sight but cannot be found
        // fails here.
        Collect(index);
    }
}

}  // namespace
}  // namespace torvane
