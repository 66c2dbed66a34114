// Goats and mountain cats, on the real physics.
#include <set>

#include "engine/physics/RigidBody2D.h"
#include "game/climber/PlayerController.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/missions/ActionType.h"
#include "game/world/animals/Goat.h"
#include "game/world/animals/MountainCat.h"
#include "game/world/hazards/Avalanche.h"
#include "game/world/hazards/Explosive.h"
#include "play/AnimalYardTest.h"
#include "playtest/Route.h"

namespace torvane {
namespace {

using enum BehaviourState;
using testing::Contains;

// Adds the two openings that the cat tests share. The second builds on the first, so a test calls
// just one of them.
class AnimalTest : public AnimalYardTest {
protected:
    // Lets go of the grapple and puts the climber at rest 7 units to the right of the cat and 1
    // above it, within reach of a pounce.
    void GetCaught() {
        DropClimber(Cat().GetNode().Position2D() + Vec2(7, 1));
        RunUntil([] { return Climber().Behaviour() == CaughtByAnimal; }, 2);
    }

    // Hooks the grapple at height 18 straight above the caught climber. The cat keeps its hold and
    // changes from catching to hanging on.
    void SwingAwayWithCat() {
        GetCaught();
        Game().TapWorld({Climber().GetNode().Position().x, 18});
        RunUntil([] { return Cat().Behaviour() == HangingOntoSwinger; }, 1);
    }
};

TEST_F(AnimalTest, GoatsHopOnTheSpotAndOnlyTheNearestTwoCall) {
    const Goat& goat = Named<Goat>("Goat");
    for (int hop = 0; hop < 6; ++hop) {
        // A hop counts once the goat has risen above 3 and come to rest again, so one long jump
        // cannot be counted twice.
        RunUntil([&] { return goat.GetNode().Position().y > 3; }, 6);
        RunUntil([&] { return goat.Behaviour() == Idle; }, 3);
    }
    // After six hops the goat may have strayed 3 units at most from x 14.
    EXPECT_NEAR(goat.GetNode().Position().x, 14, 3);

    const auto isIdle = [](const char* name) { return Named<Goat>(name).Behaviour() == Idle; };
    // The goats hop at their own times, so this waits for a moment when all three rest. The frame
    // after it lets the permission to call be worked out from that state.
    RunUntil([&] { return isIdle("Goat") && isIdle("FarGoat") && isIdle("FarthestGoat"); }, 60);
    Game().RunFrames();
    const Value goats = Do("get Goat")["values"];
    for (const auto& [index, mayCall] : {std::pair{0, true}, {1, true}, {2, false}})
        EXPECT_EQ(goats.At(index)["m_AllowedToMakeIdleSounds"].AsBool(), mayCall) << index;
}

TEST_F(AnimalTest, AGoatKicksTheClimberAway) {
    const Goat& goat = Named<Goat>("Goat");
    // The climber falls in from the goat's left, so the kick has to throw him further left, at a
    // negative x velocity.
    DropClimber(goat.GetNode().Position2D() + Vec2(-3.5f, 5));
    RunUntil([] { return Climber().Behaviour() == FlyingFromImpact; }, 2);

    EXPECT_LT(Climber().m_RigidBody->Velocity().x, -10);
    EXPECT_THAT(Game().TakeSounds(), Contains("event:/FX/Goat/Kick"));
    Game().Strip(ShotFile("goat-kick"), 6, 5);
    RunUntil([&] { return goat.Behaviour() == Idle; }, 3);
}

TEST_F(AnimalTest, AnAnimalOnItsBackGetsUp) {
    Goat& goat = Named<Goat>("Goat");
    // Starts from rest, so that the turn is not made in the middle of a hop.
    RunUntil([&] { return goat.Behaviour() == Idle; });
    goat.m_RigidBody->SetRotation(178);
    RunUntil([&] { return goat.Behaviour() == GettingBackUp; }, 3);
    RunUntil([&] { return goat.Behaviour() == Idle; }, 6);
    // An up vector with y above 0.8 is within about 37 degrees of upright. At 178 degrees it was
    // close to -1.
    EXPECT_GT(goat.GetNode().Up().y, 0.8f);
}

TEST_F(AnimalTest, ACatKillsWhatItLandsWithAndARestartFreesThem) {
    // Noted before the catch, because the climber's parent and scale must both be as they were
    // after the restart.
    const Ref<Node> home = Climber().GetNode().Parent();
    GetCaught();
    Game().Strip(ShotFile("cat-catch"), 6, 6);
    RunUntil([&] { return m_Death.has_value(); }, 4);
    EXPECT_EQ(m_Death, CauseOfDeath::PouncedOnByCat);

    Do("call LevelManager ReStartLevel");
    Route::ToFirstShot(Game());
    BeginClimb();
    EXPECT_EQ(Climber().GetNode().Parent(), home);
    EXPECT_NEAR(Distance(Climber().GetNode().LocalScale(), Vec3(1)), 0, 1e-3);
    // Above 10 he is hanging from the snow again and has not been left down by the cat.
    EXPECT_GT(Climber().GetNode().Position().y, 10);
    EXPECT_EQ(Cat().Behaviour(), Idle);
    EXPECT_NEAR(Cat().GetNode().Position().x, -16, 0.5f);
}

TEST_F(AnimalTest, ACatThatHangsOnKillsInTheEnd) {
    SwingAwayWithCat();
    Game().RunSeconds(3);
    Game().Shot(ShotFile("cat-hanging"));
    // No death may come in the first 11.5 seconds of hanging on, and it must follow within one
    // more, so the limit is about 12 seconds.
    Game().RunSeconds(8.5f);
    EXPECT_FALSE(m_Death);
    RunUntil([&] { return m_Death.has_value(); }, 1);
    EXPECT_EQ(m_Death, CauseOfDeath::KilledByCatHangingOn);
}

TEST_F(AnimalTest, AJoltShakesACatOff) {
    SwingAwayWithCat();
    Game().RunSeconds(2);
    // The sudden sideways speed is the jolt, and the cat must lose its hold within 0.2 seconds of
    // it.
    Climber().m_RigidBody->SetVelocity({35, 0});
    RunUntil([] { return Cat().Behaviour() != HangingOntoSwinger; }, 0.2f);

    Game().RunSeconds(1);
    EXPECT_GT(Distance(Cat().GetNode().Position(), Climber().GetNode().Position()), 5);
    // The cat must weigh 40 once it is off the climber, or later jumps and landings would behave
    // differently.
    EXPECT_EQ(Cat().m_RigidBody->Mass(), 40);
    EXPECT_NE(Climber().Behaviour(), CaughtByAnimalAndSwinging);
}

TEST_F(AnimalTest, ACatDoesNotPounceThroughRock) {
    DropClimber({-43, 2});
    // Here the wait is meant to run out: false means that the cat stayed idle for the full two
    // seconds.
    EXPECT_FALSE(Game().RunUntil([] { return Named<MountainCat>("WalledCat").Behaviour() != Idle; }, 2));
}

TEST_F(AnimalTest, ACatWithAnEmptyMouthSurvivesAHardLanding) {
    Drop(Cat(), {-30, 6});
    // Drop sets the velocity to zero, so the downward speed has to be given after it.
    Cat().m_RigidBody->SetVelocity({0, -30});
    RunUntil([] { return Cat().Behaviour() == Dazed; }, 1);
    RunUntil([] { return Cat().Behaviour() == Idle; }, 10);
}

TEST_F(AnimalTest, ACatTakesAGoat) {
    Goat& goat = Named<Goat>("Goat");
    // The prey goes 8 units to the cat's left, the opposite side from the one used for the
    // climber.
    Drop(goat, Cat().GetNode().Position2D() + Vec2(-8, 1));
    RunUntil([&] { return !goat.m_Alive; }, 12);
    EXPECT_EQ(Cat().Behaviour(), DealingWithCapturedPrey);
}

TEST_F(AnimalTest, AnimalsTellTheMissionsWhatHappened) {
    // A multiset keeps repeats, so the count of 1 below would reveal a catch that is announced
    // twice.
    std::multiset<ActionType> raised;
    GlobalEvents::OnActionEvent.Subscribe(&Game(), [&](ActionType action, float) { raised.insert(action); });

    SwingAwayWithCat();
    EXPECT_EQ(raised.count(ActionType::CaughtByMountaincat), 1u);
    Game().RunSeconds(2);
    Climber().m_RigidBody->SetVelocity({35, 0});
    RunUntil([] { return Cat().Behaviour() != HangingOntoSwinger; }, 0.2f);
    EXPECT_TRUE(raised.contains(ActionType::EscapedFromMountaincat));
    // Gives the cat a second to fall clear before the climber is moved over to the goat.
    Game().RunSeconds(1);

    DropClimber(Named<Goat>("Goat").GetNode().Position2D() + Vec2(-3.5f, 5));
    RunUntil([&] { return raised.contains(ActionType::KickedByGoat); }, 2);
    EXPECT_FALSE(raised.contains(ActionType::GoatBeenKicked));  // that is for a goat that a goat kicks
}

TEST_F(AnimalTest, ARestartJustAfterACatSettlesWithDynamiteLeavesTheStickAtHome) {
    Explosive& stick = Named<Explosive>("Dynamite");
    // Has to be read before the stick is moved, as it is the place the restart must return it to.
    const Vec3 home = stick.GetNode().Position();
    Drop(stick, Cat().GetNode().Position2D() + Vec2(-8, 1));
    RunUntil([] { return Cat().Behaviour() == DealingWithCapturedPrey; }, 12);
    Game().RunSeconds(0.5f);
    Do("call LevelManager ReStartLevel");
    Route::ToFirstShot(Game());
    // Leaves time for anything still pending from the hunt to act on the stick before it is
    // checked.
    Game().RunSeconds(2);
    EXPECT_TRUE(stick.m_Alive);
    EXPECT_LT(Distance(stick.GetNode().Position(), home), 0.5f);
}

TEST_F(AnimalTest, FiftyRestartsAtAnyMomentOfAHuntLeaveTheAnimalsAsTheyWere) {
    const std::vector<Ref<Animal>> animals = Scenes::FindNode("Hazards")->GetComponentsInChildren<Animal>();
    std::vector<Vec3> homes;
    // Kept in the same order as the animals, so one index serves both lists in the check below.
    for (const Ref<Animal>& animal : animals) homes.push_back(animal->GetNode().Position());
    Explosive& stick = Named<Explosive>("Dynamite");
    const Vec2 besideTheCat = Cat().GetNode().Position2D() + Vec2(-8, 1);

    // Screens are made when first needed, and kept: the count settles once each case has been through once.
    constexpr int kSettled = 10;
    int settledNodes = 0;
    for (int restart = 0; restart < 50; ++restart) {
        switch (restart % 3) {
            case 0: GetCaught(); break;
            case 1: Drop(Named<Goat>("Goat"), besideTheCat); break;
            default: Drop(stick, besideTheCat); break;
        }
        // Waits from 0 to 2.85 seconds. Since 3 and 20 share no factor, a pairing of hunt and wait
        // would first repeat after 60 restarts, so all 50 differ: restart 21, for instance, is a
        // catch with 0.15 seconds, and restart 1 a goat with the same wait.
        Game().RunSeconds(0.15f * static_cast<float>(restart % 20));
        // Once dead, a player can only try again from the screen that follows.
        if (LevelManager::instance->m_GameState == GameState::DeathSequence) {
            Game().ClickWhenReady("FailButtons/Retry");
        } else {
            Do("call LevelManager ReStartLevel");
        }
        Route::ToFirstShot(Game());
        BeginClimb();
        // By now each of the three hunts has run at least three times.
        if (restart == kSettled) settledNodes = CountNodes();
        for (size_t i = 0; i < animals.size(); ++i) {
            ASSERT_TRUE(animals[i]->m_Alive) << animals[i]->DebugName() << ", restart " << restart;
            // The margin of 4 allows for the hopping that goats do even when left alone.
            ASSERT_LT(Distance(animals[i]->GetNode().Position(), homes[i]), 4) << animals[i]->DebugName();
        }
        ASSERT_TRUE(stick.m_Alive) << "restart " << restart;
    }
    // Fewer nodes than at the settled count are fine, but more would mean that restarts leave some
    // behind.
    EXPECT_LE(CountNodes(), settledNodes);
    // Finally plays the level through, as animals in their places do not prove that it can still
    // be finished.
    const Value climb = Do("climb");
    EXPECT_TRUE(climb["finished"].AsBool()) << climb.ToText();
}

TEST_F(AnimalTest, AnAvalancheSweepsAGoatAway) {
    Goat& goat = Named<Goat>("Goat");
    // A goat already dead would end the wait below at once and prove nothing.
    ASSERT_TRUE(goat.m_Alive);
    // Sets off the avalanche directly, with no trigger volume involved.
    Named<Avalanche>("Avalanche").PerformTriggeredAction();
    RunUntil([&] { return !goat.m_Alive; }, 8);
    EXPECT_FALSE(m_Death) << "the climber hangs from the snow above";
}

}  // namespace
}  // namespace torvane
