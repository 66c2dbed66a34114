// What happens on the mountains, brought about on the real physics, and the mission actions it raises.
#include <map>

#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/CauseOfDeath.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/LevelElementType.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/missions/ActionType.h"
#include "game/missions/P_MissionManager.h"
#include "game/missions/views/MissionHud.h"
#include "game/missions/views/UIMissionCounter.h"
#include "game/ui/framework/UIRoot.h"
#include "game/world/animals/Goat.h"
#include "game/world/animals/MountainCat.h"
#include "game/world/base/ISpawnable.h"
#include "game/world/hazards/Collapser.h"
#include "game/world/hazards/Explosive.h"
#include "game/world/pickups/InGamePickup.h"
#include "game/world/pickups/Pickup.h"
#include "game/world/zones/OutOfBoundsCheck.h"
#include "play/PlayTest.h"
#include "playtest/Route.h"

namespace torvane {
namespace {

using enum ActionType;

constexpr auto kEndless = "100509";  // the endless mountain that has lava too
// The bays stand in rows beside the mountain, where the air is clear, far enough apart that nothing in one reaches
// the next. In metres.
constexpr float kFirstBay = -80;
const Vec2 kBaySpacing{-50, 45};
constexpr int kBaysInARow = 4;
constexpr float kOnFloor = 1.3f;  // the climber's height over the floor he stands on

/// Adds up the actions as they are raised.
class ActionTally {
public:
    explicit ActionTally(Object& owner) {
        GlobalEvents::OnActionEvent.Subscribe(&owner, [this](ActionType action, float amount) {
            m_Amounts[action] += amount;
            ++m_Counts[action];
        });
    }

    float Amount(ActionType action) const {
        const auto found = m_Amounts.find(action);
        return found == m_Amounts.end() ? 0 : found->second;
    }
    int Count(ActionType action) const {
        const auto found = m_Counts.find(action);
        return found == m_Counts.end() ? 0 : found->second;
    }
    void Clear() {
        m_Amounts.clear();
        m_Counts.clear();
    }

private:
    std::map<ActionType, float> m_Amounts;
    std::map<ActionType, int> m_Counts;
};

/// The endless mountain, with bays in the air beside it where a case sets down what it needs.
class MissionActionTest : public PlayTest {
protected:
    void SetUp() override {
        // As if the player had met every hazard on the mountains before, so that the endless one holds them all.
        EnterMap();
        for (const LevelElementType element : EnumValues<LevelElementType>())
            Global::GameData()->UnlockElement(element);
        Route::ToLevel(Game(), kEndless);
        Do("climb 10");
        m_Home = Climber().GetNode().Position2D();
        m_Tally.emplace(Game());
    }

    static PlayerController& Climber() { return *LevelManager::instance->m_Player; }
    static RigidBody2D& Body() { return *Climber().m_RigidBody; }

    /// A level floor in the clear air beside the mountain, 30 wide, its top at the bay's origin.
    void BuildBay(int index) {
        const Vec2 place{static_cast<float>(index % kBaysInARow), static_cast<float>(index / kBaysInARow)};
        m_Bay = m_Home + Vec2(kFirstBay, 0) + kBaySpacing * place;
        for (const float x : {-10.0f, 0.0f, 10.0f}) Spawn("Terrain/Rock", {x, -4});
    }

    /// The template at that place in the bay, woken as the endless spawners wake what they set down.
    Ref<Node> Spawn(std::string_view name, Vec2 at) {
        const Ref<Node> original = LoadTemplate(name);
        const Ref<Node> node = Instantiate(original, WithZ(m_Bay + at, 0), original->LocalRotation());
        for (const Ref<ISpawnable>& part : node->GetComponents<ISpawnable>()) part->ISpawnable_Activate();
        return node;
    }

    template <class T>
    T& SpawnOne(std::string_view name, Vec2 at) {
        const Ref<Node> node = Spawn(name, at);
        Game().RunFrames();  // a piece of terrain builds its hazard as it starts
        return *node->GetComponentInChildren<T>(Search::IncludeInactive);
    }

    /// Lets go of the rope and holds the climber there, in the bay, until the camera has caught up.
    void PutClimberAt(Vec2 at) {
        Climber().m_Grapple->ResetGrappleLineBackToPlayerImmediately();
        const Vec2 position = m_Bay + at;
        Body().SetPosition(position);
        Body().SetVelocity(Vec2(0));
        Body().SetAngularVelocity(0);
        Body().SetSimulated(false);
        const Node& camera = Camera::Main()->GetNode();
        RunUntil([&] { return Distance(camera.Position2D(), position) < 9; });
        Body().SetSimulated(true);
        m_Tally->Clear();  // the move itself is no flight
    }

    void Hook(Vec2 at) {
        Game().TapWorld(m_Bay + at);
        RunUntil([] { return Climber().m_Grapple->m_GrappleAttached; }, 1);
    }

    /// Drops the climber from that height through what is set down.
    void FallThrough(std::string_view name, Vec2 at, float height) {
        Spawn(name, at);
        PutClimberAt({0, height});
        Game().RunSeconds(2);
    }

    /// Hooks what is set down, there, from the floor below.
    void HookOne(std::string_view name, Vec2 at, Vec2 hold) {
        Spawn(name, at);
        PutClimberAt({hold.x - 6, kOnFloor});
        Hook(hold);
        Game().RunSeconds(0.5f);
    }

    /// Sets a cat down there and, once it has settled, the climber where it leaps at him.
    MountainCat& OfferToACat(float x) {
        MountainCat& cat = SpawnOne<MountainCat>("Animals/MountainCat", {x, 1.4f});
        Game().RunSeconds(1);
        PutClimberAt(cat.GetNode().Position2D() - m_Bay + Vec2(7, 1));
        return cat;
    }

    void AwaitAction(ActionType action, float seconds) {
        RunUntil([&] { return m_Tally->Count(action) > 0; }, seconds);
    }

    Vec2 m_Home;
    Vec2 m_Bay;
    std::optional<ActionTally> m_Tally;
};

using SlowMissionActionTest = MissionActionTest;

/// An amount in metres or seconds, summed over the raises.
struct Measure {
    ActionType action;
    float least;
    float most;
};

/// What a case brings about, and the actions it must raise: how many of those that count one each time, and the
/// amount of those that measure.
struct ActionCase {
    std::string_view name;
    std::function<void()> arrange;
    std::vector<std::pair<ActionType, int>> counted;
    std::vector<Measure> measured;
};

TEST_F(SlowMissionActionTest, EveryActionComesFromItsCause) {
    using enum BehaviourState;
    const std::vector<ActionCase> cases = {
        {"a fall",
         [&] {
             PutClimberAt({0, 22});
             Game().RunSeconds(2.5f);
         },
         {{Collision, 1}, {FallingCollision, 1}},
         {{FallingDown, 20, 22.5f}}},
        {"a throw upwards",
         [&] {
             PutClimberAt({0, 8});
             Body().SetVelocity({0, 15});
             Game().RunSeconds(0.5f);
         },
         {},
         {{FlyUpwards, 9, 12}}},  // 11.5 m without the air
        {"a spin in the air",
         [&] {
             PutClimberAt({0, 30});
             Body().SetAngularVelocity(2500);
             Game().RunSeconds(1);
         },
         {{FallingSpin, 1}},
         {}},
        {"a pickup on the way down",
         [&] {
             Pickup& pickup = *Scenes::FindComponent<InGamePickup>()->GetPickup();
             pickup.GetNode().SetPosition(WithZ(m_Bay + Vec2(0, 8), pickup.GetNode().Position().z));
             PutClimberAt({0, 16});
             Game().RunSeconds(2);
         },
         {{CollectItem, 1}, {EndlessCollectItem, 1}, {FallingTouchItem, 1}},
         {}},
        {"a waterfall on the way down",
         [&] { FallThrough("Hazards/Waterfall", {0, 34}, 30); },
         {{TouchWaterfall, 1}, {FallingTouchWaterfall, 1}},
         {}},
        {"lava on the way down",
         [&] { FallThrough("Hazards/Lava", {0, 12}, 22); },
         {{FallingPassLavaPatch, 1}},
         {{SurviveInLavaPatch, 0.3f, 1}}},
        {"a blast in the air",
         [&] {
             Explosive& charge = SpawnOne<Explosive>("Hazards/Dynamite", {4, 1.1f});
             PutClimberAt({0, 2});
             charge.Kill(CauseOfDeath::HitSurfaceHard);
             Game().RunSeconds(1);
         },
         {},
         {{BlewUpwards, 2, 12}}},
        {"a snow panel hooked",
         [&] { HookOne("Hazards/Panel", {0, 14}, {0, 14}); },
         {{GrabCollapsingSnow, 1}, {EndlessTouchCollapsingSnow, 1}},
         {}},
        {"an icicle hooked", [&] { HookOne("Hazards/Icicle", {4, 20}, {4, 16}); }, {{GrabStalactite, 1}}, {}},
        {"a goat hooked",
         [&] {
             Goat& goat = SpawnOne<Goat>("Animals/Goat", {6, 1.8f});
             PutClimberAt({-6, kOnFloor});
             RunUntil([&] { return goat.Behaviour() == Idle; }, 3);
             Hook(goat.GetNode().Position2D() - m_Bay);
             Game().RunSeconds(0.6f);
         },
         {{GrabGoat, 1}},
         {{HookWithGoat, 0.2f, 0.65f}}},
        {"a goat that a goat kicks",
         [&] {
             Goat& goat = SpawnOne<Goat>("Animals/Goat", {10, 1.8f});
             RunUntil([&] { return goat.Behaviour() == Idle; }, 3);
             Spawn("Animals/Goat", {6.5f, 6});
             Game().RunSeconds(1.5f);
         },
         {{GoatBeenKicked, 1}},
         {}},
        {"a goat under a rock",
         [&] {
             Goat& goat = SpawnOne<Goat>("Animals/Goat", {4, 1.8f});
             RunUntil([&] { return goat.Behaviour() == Idle; }, 3);
             SpawnOne<Collapser>("Hazards/Rock", goat.GetNode().Position2D() - m_Bay + Vec2(0, 12))
                 .PerformTriggeredAction();
             RunUntil([&] { return !goat.m_Alive; }, 3);
         },
         {{GoatKilledByRock, 1}},
         {}},
        {"a goat kick while dazed",
         [&] {
             PutClimberAt({0, 24});
             RunUntil([] { return Climber().Behaviour() == Dazed; }, 3);
             Spawn("Animals/Goat", {3.5f, 4});
             AwaitAction(KickedByGoat, 2);
         },
         {{KickedByGoat, 1}, {KickedByGoatWhenDizzy, 1}},
         {}},
        {"a cat hooked",
         [&] {
             MountainCat& cat = SpawnOne<MountainCat>("Animals/MountainCat", {-4, 1.4f});
             PutClimberAt({8, kOnFloor});
             Hook(cat.GetNode().Position2D() - m_Bay + Vec2(0, 0.3f));
             Game().RunSeconds(0.3f);
         },
         {{GrabMountaincat, 1}},
         {}},
        {"a cat's pounce dodged",
         [&] {
             MountainCat& cat = OfferToACat(4);
             RunUntil([&] { return cat.m_RigidBody->Velocity().y > 1; }, 3);  // it has leapt
             Body().SetPosition(m_Bay + Vec2(-14, 20));
             AwaitAction(DodgeFromMountaincat, 4);
         },
         {{DodgeFromMountaincat, 1}},
         {}},
        {"caught by a cat",
         [&] {
             OfferToACat(4);
             RunUntil([] { return Climber().Behaviour() == CaughtByAnimal; }, 2);
             Game().RunSeconds(0.5f);
         },
         {{CaughtByMountaincat, 1}},
         {{StandForMountaincatBitten, 0.3f, 0.6f}}},
        {"taken from a swinging climber by another cat",
         [&] {
             Spawn("Terrain/Snow", {2, 20});
             MountainCat& cat = OfferToACat(-4);
             RunUntil([] { return Climber().Behaviour() == CaughtByAnimal; }, 2);
             Game().TapWorld(m_Bay + Vec2(2, 18));
             RunUntil([&] { return cat.Behaviour() == HangingOntoSwinger; }, 1);
             Spawn("Terrain/Rock", {15, 12});
             Spawn("Animals/MountainCat", {12, 17.4f})->SetLocalScale({-1.25f, 1.25f, 1.25f});
             AwaitAction(BittenByAnotherMountaincat, 3);
         },
         {{BittenByAnotherMountaincat, 1}},
         {}},
    };
    for (int index = 0; index < std::ssize(cases); ++index) {
        const ActionCase& each = cases[index];
        // A climber in a cat's jaws is lost; the next case starts a new life.
        if (Climber().Behaviour() == CaughtByAnimal) Climber().Kill(CauseOfDeath::PouncedOnByCat);
        if (Climber().Behaviour() == Dead) {
            LevelManager::instance->ReStartLevel();
            Route::ToFirstShot(Game());
            Do("climb 5");
        }
        BuildBay(index);
        PutClimberAt({-14, kOnFloor});  // what is far from the climber sleeps
        each.arrange();
        for (const auto& [action, count] : each.counted)
            EXPECT_EQ(m_Tally->Count(action), count) << each.name << ": " << EnumName(action);
        for (const auto& [action, least, most] : each.measured) {
            EXPECT_GE(m_Tally->Amount(action), least) << each.name << ": " << EnumName(action);
            EXPECT_LE(m_Tally->Amount(action), most) << each.name << ": " << EnumName(action);
        }
    }

    // A climb that starts with gadgets on reports how many.
    for (const GadgetType type : {GadgetType::Coolant, GadgetType::Radar})
        P_GadgetManager::GetGadgetByType(type)->SetEquiped(true);
    LevelManager::instance->ReStartLevel();
    Route::ToFirstShot(Game());
    m_Tally->Clear();
    Do("climb 5");
    EXPECT_EQ(m_Tally->Count(UseGadget), 1);
    EXPECT_EQ(m_Tally->Amount(UseGadget), 2);
}

TEST_F(SlowMissionActionTest, AFreeFallOfMoreThanTwoHundredMetresKills) {
    // The level's bounds would end a fall long before; this is what ends one that gets past them.
    Scenes::FindComponent<OutOfBoundsCheck>()->GetNode().SetActive(false);
    BuildBay(kBaysInARow - 1);  // the far end of the first row, with nothing below it
    PutClimberAt({-30, 0});
    const float start = Body().Position().y;
    std::optional<float> fell;
    GlobalEvents::OnPlayerKilled.Subscribe(&Game(), [&](CauseOfDeath cause) {
        EXPECT_EQ(cause, CauseOfDeath::OutOfLevelBounds);
        fell = start - Body().Position().y;
    });
    RunUntil([&] { return fell.has_value(); }, 30);
    EXPECT_GT(*fell, 200);
    EXPECT_LT(*fell, 210) << "no later than the frame that passes it";
}

TEST_F(SlowMissionActionTest, AHookedPanelShowsItsPlusOneOverIt) {
    ASSERT_TRUE(P_MissionManager::DebugerSetHeadMission("200003"));  // hook collapsing snow
    LevelManager::instance->ReStartLevel();
    Route::ToFirstShot(Game());
    Do("climb 5");
    BuildBay(0);
    Spawn("Hazards/Panel", {0, 14});
    PutClimberAt({-3, kOnFloor});
    Hook({0, 14});
    const Ref<MissionHud> hud = UIRoot::FindInChild<MissionHud>();
    RunUntil([&] { return !hud->FloatingCounters().empty(); }, 1);
    const Ref<UIMissionCounter> label = hud->FloatingCounters().front();
    EXPECT_EQ(label->Text(), "+1");
    Game().RunSeconds(0.7f);
    Game().Shot(ShotFile("mission-plus-one"));
}

class SlowMissionLevelActionTest : public PlayTest {
protected:
    std::optional<ActionTally> m_Tally;  // outlives the game, which may report until it quits
};

TEST_F(SlowMissionLevelActionTest, ALevelReportsItsRescuesAndItsFirstAndLaterCompletions) {
    struct Visit {
        std::string_view level;
        int rescued, vips, wholeGroups, firstCompletions;
    };
    // The second level holds the rest of the first group, and its leader; the first one again rescues nobody new.
    constexpr Visit kVisits[] = {{"100101", 3, 0, 0, 1}, {"100102", 3, 1, 1, 1}, {"100101", 0, 0, 0, 0}};
    EnterMap();
    ActionTally& tally = m_Tally.emplace(Game());
    for (const auto& [level, rescued, vips, wholeGroups, firstCompletions] : kVisits) {
        tally.Clear();
        Route::ToLevel(Game(), std::string(level));
        Do("climb all");
        Game().ClickWhenReady("NormalButtons/Next");
        EXPECT_EQ(tally.Count(RescueSurvivor), rescued) << level;
        EXPECT_EQ(tally.Count(RescueVIP), vips) << level;
        EXPECT_EQ(tally.Count(RescueSurvivorGroup), wholeGroups) << level;
        EXPECT_EQ(tally.Count(CompleteNewLevel), firstCompletions) << level;
        EXPECT_EQ(tally.Count(CompleteLevel), 1) << level;
        RunUntil([] { return UIRoot::IsInStartScene() && !UIRoot::IsInLoading(); });
    }
}

}  // namespace
}  // namespace torvane
