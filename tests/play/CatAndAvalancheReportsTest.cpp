// What a mountain cat and an avalanche tell the missions, counted on the real physics in the animal yard: a report
// that comes too often, or in the wrong life, pays a mission for something the player never did.
#include <set>

#include "engine/physics/RigidBody2D.h"
#include "game/climber/PlayerController.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/missions/ActionType.h"
#include "game/world/animals/Goat.h"
#include "game/world/animals/MountainCat.h"
#include "game/world/hazards/Avalanche.h"
#include "play/AnimalYardTest.h"
#include "playtest/Route.h"

namespace torvane {
namespace {

using enum BehaviourState;

class CatAndAvalancheReportsTest : public AnimalYardTest {
protected:
    static Avalanche& TheAvalanche() { return Named<Avalanche>("Avalanche"); }

    void SetUp() override {
        AnimalYardTest::SetUp();
        GlobalEvents::OnActionEvent.Subscribe(&Game(), [this](ActionType action, float) { m_Raised.insert(action); });
    }

    void Restart() {
        Do("call LevelManager ReStartLevel");
        Route::ToFirstShot(Game());
        m_Death.reset();
    }

    /// Sets the climber down within the cat's reach, and waits for its leap.
    void TemptTheCat() {
        DropClimber(Cat().GetNode().Position2D() + Vec2(7, 1));
        RunUntil([] { return Cat().m_RigidBody->Velocity().y > 2; }, 2);
    }

    /// Throws the cat down hard from above its home, whatever it holds.
    static void ThrowCatDown() {
        Drop(Cat(), {-30, 6});
        Cat().m_RigidBody->SetVelocity({0, -30});
    }

    size_t Count(ActionType action) const { return m_Raised.count(action); }

    std::multiset<ActionType> m_Raised;
};

TEST_F(CatAndAvalancheReportsTest, ACatsLeapCountsAsDodgedOnlyWhenItCaughtNothing) {
    TemptTheCat();
    DropClimber({0, 12});  // out of the jaws' way while the cat is in the air
    BeginClimb();
    RunUntil([] { return Cat().Behaviour() == Idle; }, 4);
    EXPECT_EQ(Count(ActionType::DodgeFromMountaincat), 1u);

    Game().RunSeconds(2.5f);  // until the cat hunts again
    TemptTheCat();
    RunUntil([] { return Climber().Behaviour() == CaughtByAnimal; }, 2);
    RunUntil([this] { return m_Death.has_value(); }, 4);
    EXPECT_EQ(m_Death, CauseOfDeath::PouncedOnByCat);
    EXPECT_EQ(Count(ActionType::CaughtByMountaincat), 1u);
    EXPECT_EQ(Count(ActionType::DodgeFromMountaincat), 1u) << "a landing with the climber in its jaws is no dodge";
}

TEST_F(CatAndAvalancheReportsTest, ACatThatLandsHardCountsAsEscapedOnlyWhenItHeldTheClimber) {
    struct Case {
        const char* name;
        std::function<void()> fillTheMouth;
        size_t escapes;
    };
    const std::vector<Case> cases{
        {"an empty mouth", [] {}, 0},
        {"a goat",
         [this] {
             Drop(Named<Goat>("Goat"), Cat().GetNode().Position2D() + Vec2(-8, 1));
             RunUntil([] { return Cat().Behaviour() == CapturingPrey; }, 6);
         },
         0},
        {"the climber",
         [this] {
             TemptTheCat();
             RunUntil([] { return Climber().Behaviour() == CaughtByAnimal; }, 2);
         },
         1},
    };
    for (const Case& held : cases) {
        SCOPED_TRACE(held.name);
        held.fillTheMouth();
        const size_t before = Count(ActionType::EscapedFromMountaincat);
        ThrowCatDown();
        RunUntil([] { return Cat().Behaviour() == Dazed; }, 1);
        Game().RunSeconds(0.5f);
        EXPECT_EQ(Count(ActionType::EscapedFromMountaincat) - before, held.escapes);
        EXPECT_FALSE(m_Death);
        Restart();
        BeginClimb();
    }
}

TEST_F(CatAndAvalancheReportsTest, AnAvalancheCountsAsSurvivedOnceAndOnlyInItsOwnLife) {
    // Its shake still fading when the level restarts: the new life has survived nothing.
    TheAvalanche().PerformTriggeredAction();
    RunUntil([] { return !TheAvalanche().m_AvalancheActive; }, 8);
    Restart();
    BeginClimb();
    Game().RunSeconds(2);
    EXPECT_EQ(Count(ActionType::SurviveAvalanches), 0u);

    // Stopped in its warning by the end of the level: it ends once.
    const size_t before = Count(ActionType::SurviveAvalanches);
    TheAvalanche().PerformTriggeredAction();
    Game().RunSeconds(1);
    GlobalEvents::OnLevelFinished.Raise();
    Game().RunSeconds(8);
    EXPECT_FALSE(m_Death);
    EXPECT_EQ(Count(ActionType::SurviveAvalanches) - before, 1u);
}

}  // namespace
}  // namespace torvane
