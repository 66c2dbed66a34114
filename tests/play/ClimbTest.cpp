/*
 * Plays real levels with the climber and checks the rope, impacts, hazards, skins and the bot that
 * climbs by itself. A test enters a level, acts by taps or by writing the body's position and
 * velocity, runs frames or seconds, and then reads the live game objects. The accessors go through
 * LevelManager::instance at each call, so they need a level to be entered first. Many tests start
 * from HangInYard and then stage a case with HookFrom and Place, which skip the flight and swing
 * that would lead up to it.
 */
#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointers.h"
#include "game/climber/CharacterSkin.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/GadgetInPlayer.h"
#include "game/climber/rope/GrappleHook.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/PlayerSkinConfig.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/missions/ActionType.h"
#include "play/PlayTest.h"
#include "playtest/Route.h"
#include "playtest/bot/ClimbBot.h"

namespace torvane {
namespace {

using testing::Contains;
using testing::Field;
using testing::HasSubstr;

class ClimbTest : public PlayTest, public Object {
protected:
    static PlayerController& Climber() { return *LevelManager::instance->m_Player; }
    static GrappleScript& Rope() { return *Climber().m_Grapple; }
    static RigidBody2D& Body() { return *Climber().m_RigidBody; }
    static GameState State() { return LevelManager::instance->m_GameState; }
    static RigidBody2D& Crate() { return *Scenes::FindNode("Crate")->GetComponent<RigidBody2D>(); }

    /// Starts the climb in the yard, and leaves the climber hanging from (0, 20) or thereabouts.
    void HangInYard() {
        EnterLevel("RopeYard");
        Game().TapWorld({0, 20});
        Game().RunSeconds(3);
    }

    // The velocity is overwritten as well, so a climber placed without one starts from rest and
    // carries nothing over from an earlier swing.
    static void Place(Vec2 position, Vec2 velocity = Vec2(0)) {
        Body().SetPosition(position);
        Body().SetVelocity(velocity);
    }

    // The reset comes first because the wait below ends as soon as there is a pivot, and one left
    // from an earlier rope would end it at once. The shot goes straight to the anchor, without a
    // tap.
    void HookFrom(Vec2 position, Vec2 anchor) {
        Rope().ResetGrappleToPlayer();
        Place(position);
        Rope().FireGrappleAtValidPosition(WithZ(anchor));
        RunUntil([] { return !Rope().m_PivotList().empty(); }, 1);
    }

    // Raises the event itself, so the pull to the flag can start from anywhere in the level
    // without a shot that reaches it.
    static void ConnectToFlag() {
        LevelEnd::OnConnectedToEndMarker.Raise(Scenes::FindComponent<LevelEnd>()->m_AutoSuckLocationPos);
    }

    // Leaves the climber before his first shot, so a caller that wants him on a rope must tap for
    // it afterwards.
    void Restart() {
        LevelManager::instance->ReStartLevel();
        Route::ToFirstShot(Game());
        Game().RunSeconds(0.5f);
    }
};

TEST_F(ClimbTest, TheBotClimbsTheFirstLevelFromTheTitleToTheFlag) {
    EnterLevel("100101");
    const Value climb = Do("climb all");

    ASSERT_TRUE(climb["finished"].AsBool()) << climb["cause"].ToText();
    EXPECT_EQ(State(), GameState::LevelEndSequence);
    // At most three taps a second on average: a climb of 60 seconds may use 180.
    EXPECT_LE(climb["taps"].AsInt(), 3 * climb["seconds"].AsFloat());
    EXPECT_EQ(climb["pickups"].AsInt(), 3);
}

TEST_F(ClimbTest, AShotIsQuickCarriesPastItsAnchorAndSettles) {
    EnterLevel("RopeYard");
    // Given as a share of the screen, just right of the middle and high up, so that the shot
    // doesn't depend on the resolution.
    Input::QueueTap(Vec2(Screen::Size()) * Vec2(0.55f, 0.85f));
    Game().RunFrames();
    EXPECT_TRUE(Rope().IsOut());
    RunUntil([] { return Rope().m_GrappleAttached; }, 0.25f);

    const Vec2 anchor = XY(Rope().m_LastFirePosition);
    // Rising above the anchor shows that the pull leaves him with speed to spare, instead of
    // stopping him at the hook.
    RunUntil([&] { return Body().Position().y > anchor.y; }, 2);
    EXPECT_EQ(State(), GameState::Normal);

    Game().RunSeconds(20);
    EXPECT_FALSE(Climber().IsCurrentlyInMotion());
    // At rest he hangs between 6.1 and 6.7 below the anchor.
    EXPECT_NEAR(anchor.y - Body().Position().y, 6.4f, 0.3f);
}

TEST_F(ClimbTest, TheRopeWrapsRoundACornerAndUnwraps) {
    HangInYard();
    // Moves him 0.3 a frame, so the rope meets the corner gradually instead of jumping over it; 20
    // to 40 takes 67 frames. MoveTowards ends exactly on its target, which is what lets the loop
    // compare floats with !=.
    const auto carry = [this](float fromX, float toX) {
        for (float x = fromX; x != toX; Game().RunFrames()) Place({x = MoveTowards(x, toX, 0.3f), 30});
    };
    HookFrom({20, 30}, {26, 58});
    carry(20, 40);
    ASSERT_GE(Rope().m_PivotList().size(), 2u);
    EXPECT_NEAR(Rope().m_PivotList().back().y, 40, 0.5f);
    // Straight from (40, 30) to (26, 58) is about 31.3, so the rope must measure more than about
    // 31.8: its length is taken along the bend.
    EXPECT_GT(Rope().GetTotalRopeLength(), Distance(Body().Position(), Vec2(26, 58)) + 0.5f);

    carry(40, 20);
    // The one pivot that remains is the anchor.
    EXPECT_EQ(Rope().m_PivotList().size(), 1u);
}

TEST_F(ClimbTest, ARopeWithAllItsBendsPassesThroughTheNextCorner) {
    HangInYard();
    // The anchor counts towards the limit, so with a maximum of 1 the first corner is already
    // refused.
    Do("set GrappleScript m_MaxNumRopeBends 1");
    HookFrom({20, 30}, {26, 58});
    for (float x = 20; x != 40; Game().RunFrames()) Place({x = MoveTowards(x, 40, 0.3f), 30});

    EXPECT_EQ(Rope().m_PivotList().size(), 1u);
    EXPECT_TRUE(Rope().m_GrappleAttached);
    EXPECT_THAT(Game().TakeLog(),
                Contains(Field(&LogLine::text, HasSubstr("bends has hit the maximum (1), cannot create any more"))));
}

TEST_F(ClimbTest, TheSwishOfASwingStartsAbove15AndStopsBelowIt) {
    HangInYard();
    Body().SetKinematic(true);  // so that it keeps the speed that it is given
    // Sounds from before the change of speed are taken and dropped first, so the count holds only
    // swishes that start within these three frames.
    const auto swishesStartedAt = [this](float speed) {
        Game().TakeSounds();
        Body().SetVelocity({speed, 0});
        Game().RunFrames(3);
        return std::ranges::count_if(Game().TakeSounds(),
                                     [](const std::string& sound) { return sound == "event:/FX/Character/Swinging"; });
    };
    // The order of these calls matters, as each leaves the swish running or silent for the next.
    // 16 starts it, 15 keeps it going, so the second 16 starts nothing; 14 ends it, and the last
    // 16 starts it anew.
    EXPECT_EQ(swishesStartedAt(15), 0);
    EXPECT_EQ(swishesStartedAt(16), 1);
    EXPECT_EQ(swishesStartedAt(15), 0);
    EXPECT_EQ(swishesStartedAt(16), 0) << "it went on at 15";
    EXPECT_EQ(swishesStartedAt(14), 0);
    EXPECT_EQ(swishesStartedAt(16), 1) << "it stopped below 15";
    EXPECT_TRUE(Rope().m_GrappleAttached);
}

TEST_F(ClimbTest, AClimberInLavaCriesOutAgainAfterAPauseButNotOnceOutOfIt) {
    HangInYard();
    const auto cries = [this] { return std::ranges::count(Game().TakeSounds(), "event:/FX/Character/PlayerOnLava"); };
    const auto criesAfterAPause = [&] {
        // Empties the list, so that only cries from the pause and the frame after it are counted.
        cries();
        LevelManager::instance->SetPauseState(true);
        Game().RunFrames();
        LevelManager::instance->SetPauseState(false);
        Game().RunFrames();
        return cries();
    };
    cries();
    // The lava is brought to the climber, who stays on his rope in it.
    Do(fmt::format("spawn Hazards/Lava {} {}", Body().Position().x, Body().Position().y));
    Game().RunFrames(2);
    ASSERT_EQ(cries(), 1) << "in the lava";
    EXPECT_EQ(criesAfterAPause(), 1);

    // He is taken off the rope and put far above the lava, and two frames pass for the contact to
    // end before the next pause.
    Rope().ResetGrappleToPlayer();
    Place({0, 60});
    Game().RunFrames(2);
    EXPECT_EQ(criesAfterAPause(), 0);
}

TEST_F(ClimbTest, OnlyAnObjectAtRestBendsTheRope) {
    HangInYard();
    for (const float speed : {2.0f, 0.0f}) {
        // Out of the line of the shot, which runs straight up from (0, 40) to (0, 80). Once the
        // hook holds, the crate is put on that line at (0, 70).
        Crate().SetPosition({12, 14});
        HookFrom({0, 40}, {0, 80});
        Crate().SetPosition({0, 70});
        Crate().SetVelocity({0, speed});
        size_t mostPivots = 0;
        // The count is read before each frame runs, and the largest is kept, so a bend that lasts
        // only a moment still counts.
        for (int frame = 0; frame < 5; ++frame, Game().RunFrames())
            mostPivots = std::max(mostPivots, Rope().m_PivotList().size());
        EXPECT_EQ(mostPivots > 1, speed == 0);
    }
}

TEST_F(ClimbTest, ALightObjectIsReeledInWithTheHookRidingOnIt) {
    HangInYard();
    const Vec2 start = Crate().Position();
    Game().TapWorld(start);
    Game().RunSeconds(0.6f);

    // The climber hangs near x = 0, so a crate on its way to him loses x.
    EXPECT_LT(Crate().Position().x, start.x - 2);
    EXPECT_LT(Distance(Rope().m_PivotList().front(), Crate().Position()), 2);
    // Still the anchor at (0, 20) from HangInYard: a hook on a loose object doesn't replace the
    // last safe position.
    EXPECT_NEAR(Rope().m_LastSafeGrapplePosition.x, 0, 1);

    Game().Tap({100, 300}, PointerButton::Right);
    EXPECT_FALSE(Rope().IsOut());
    // The hook was a child of the crate while it rode on it, and must not stay behind in its node.
    EXPECT_FALSE(Rope().m_GrappleHookEnd->GetNode().IsInside(Crate().GetNode()));
}

TEST_F(ClimbTest, HardIceLetsGoButNotOfTheRopeToTheFlag) {
    HangInYard();
    Game().TapWorld({-12, 18});
    // The two checks put the moment of letting go between 0.8 and 0.95 seconds after the tap.
    Game().RunSeconds(0.8f);
    EXPECT_TRUE(Rope().m_GrappleAttached);
    Game().RunSeconds(0.15f);
    EXPECT_FALSE(Rope().IsOut());

    Game().TapWorld({-12, 18});
    ConnectToFlag();
    // Well past the 0.95 seconds by which the same ice let go above.
    Game().RunSeconds(1.5f);
    EXPECT_TRUE(Rope().m_GrappleAttached);
}

TEST_F(ClimbTest, ARopeBreaksWhenTooLong) {
    HangInYard();
    HookFrom({0, 60}, {0, 80});
    // 49.5 below the anchor at (0, 80), just within the limit of 50; the second placing, at 50.5,
    // is just beyond it.
    Place({0, 30.5f});
    Game().RunFrames(3);
    EXPECT_TRUE(Rope().m_GrappleAttached);

    Place({0, 29.5f});
    Game().RunFrames(3);
    EXPECT_FALSE(Rope().IsOut());
    EXPECT_THAT(Game().TakeLog(), Contains(Field(&LogLine::text, HasSubstr("exceeding max length of: 50,"))));
}

TEST_F(ClimbTest, TheRopeToTheFlagGetsPastARoofAndIsForgottenAtARestart) {
    HangInYard();
    for (const Vec2 from : {Vec2(-35, 85), Vec2(-28, 96), Vec2(-44, 70), Vec2(-10, 60)}) {
        SCOPED_TRACE(from.x);
        Place(from);
        ConnectToFlag();
        RunUntil([] { return State() == GameState::LevelEndSequence; }, 8);

        Restart();
        // The pull to the flag must not outlive the run: a reeling speed or a trigger collider
        // left over would show here.
        EXPECT_EQ(Rope().ReelInSpeedAt(6), 0);
        EXPECT_FALSE(Climber().m_ColliderMain->IsTrigger());
        // The first shot of the new run, made before the next case moves him.
        Game().TapWorld({0, 20});
    }
}

TEST_F(ClimbTest, AHookWithdrawnInFlightNeverArrives) {
    HangInYard();
    const Vec2 anchor = Rope().m_LastSafeGrapplePosition;
    Game().TapWorld({5, 45});
    // Withdrawn straight after the tap, while the hook is still on its way to a point more than 25
    // away.
    Rope().RetractGrappleLineBackToPlayer();
    Game().RunSeconds(0.5f);

    // An arrival would have moved this position, so finding it unchanged shows that the hook never
    // landed.
    EXPECT_EQ(Rope().m_LastSafeGrapplePosition, anchor);
    EXPECT_FALSE(Rope().m_GrappleHookEnd->GetGrappleHookConnectedObject().GetComponent<MeshRenderer>()->IsEnabled());
}

TEST_F(ClimbTest, ARefusedTapShovesOnlyAClimberWhoLiesStill) {
    HangInYard();
    Rope().RetractGrappleLineBackToPlayer();
    Place({0, -8.5f});
    // Time to come to rest on the floor, since only a climber who lies still is shoved.
    Game().RunSeconds(2);
    Game().TapWorld({-10, 0});
    EXPECT_FALSE(Rope().IsOut());
    const Vec2 shoved = Body().Velocity();
    EXPECT_LT(shoved.x, -4);

    // A second shove would send him right. He is still sliding left, so his speed has to stay
    // within 1 of what it was.
    Game().TapWorld({10, 0});
    EXPECT_NEAR(Body().Velocity().x, shoved.x, 1);
}

TEST_F(ClimbTest, ImpactsHurtByTheirSpeed) {
    struct Case {
        float speed;
        bool isRoped;
        int injuries;
        BehaviourState after;
    };
    using enum BehaviourState;
    HangInYard();
    int injuries = 0;
    PlayerController::OnPlayerInjuryCollision.Subscribe(this, [&] { ++injuries; });

    // On the rope, 20 injures, 30 also dazes and 48 kills; off it, 48 only dazes and 52 kills. A
    // deadly impact raises no injury event, hence the zeros beside Dead.
    for (const Case& fall : {Case{16, true, 0, None}, Case{20, true, 1, None}, Case{30, true, 1, Dazed},
                             Case{48, false, 1, Dazed}, Case{48, true, 0, Dead}, Case{52, false, 0, Dead}}) {
        SCOPED_TRACE(fall.speed);
        injuries = 0;
        HookFrom({0, -7}, {0, -5});
        if (!fall.isRoped) Rope().ResetGrappleToPlayer();
        // Close above the floor, so that he lands within the four frames at nearly the speed
        // given.
        Place({0, -8.5f}, {0, -fall.speed});
        Game().RunFrames(4);

        EXPECT_EQ(injuries, fall.injuries);
        EXPECT_EQ(Climber().Behaviour(), fall.after);
        // Being dazed or killed costs him the rope, and the tap below shows that he can't fire
        // another in that state.
        EXPECT_EQ(Rope().IsOut(), fall.after == None);
        Game().TapWorld(Body().Position() + Vec2(0, 20));
        EXPECT_EQ(Rope().IsOut(), fall.after == None);

        // Clears the dazed or dead state, which would otherwise spoil the next case.
        Restart();
        Game().TapWorld({0, 20});
        Game().RunSeconds(0.5f);
    }
}

TEST_F(ClimbTest, ASecondHardLandingWhileDazedKills) {
    HangInYard();
    std::optional<CauseOfDeath> death;
    PlayerController::OnPlayerKilled.Subscribe(this, [&](CauseOfDeath cause, float) { death = cause; });
    HookFrom({0, -7}, {0, -5});
    // A roped landing at 30 dazes but doesn't kill, as the table in ImpactsHurtByTheirSpeed has
    // it. The same speed again is deadly only because he is dazed by then.
    Place({0, -8.5f}, {0, -30});
    Game().RunFrames(4);
    ASSERT_EQ(Climber().Behaviour(), BehaviourState::Dazed);
    Place({0, -8.5f}, {0, -30});
    Game().RunFrames(4);
    EXPECT_EQ(death, CauseOfDeath::HitSurfaceHardWhenDazed);
}

TEST_F(ClimbTest, AThingWithoutASplashIsCarriedDownAWaterfallAllTheSame) {
    EnterLevel("RopeYard");
    const Vec2 start = Crate().Position();
    Do(fmt::format("spawn Hazards/Waterfall {} {}", start.x, start.y + 10));
    Game().RunSeconds(0.5f);
    EXPECT_LT(Crate().Position().y, start.y - 1);
}

TEST_F(ClimbTest, AKickLoosensTheRopeAndAPushbackDoesNot) {
    HangInYard();
    // The force comes from a point 1 to his left, so it drives him right. The pushback goes first,
    // because the kick ends the rope.
    Climber().ApplyPushbackForce(Body().Position() - Vec2(1, 0), 5, 0);
    EXPECT_TRUE(Rope().m_GrappleAttached);
    Climber().ApplyImpulseForce(Body().Position() - Vec2(1, 0), 20, 0);
    EXPECT_FALSE(Rope().IsOut());
    // Read before another frame runs, so gravity and drag have had no part in it.
    EXPECT_NEAR(Body().Velocity().x, 20, 0.01f);
}

TEST_F(ClimbTest, ASkinDressesTheModelAndLendsItsVoice) {
    EnterMap();
    for (const PlayerSkinConfigItem& skin : Global::PlayerSkinConfig().skins) {
        EXPECT_TRUE(skin.CharacterSkin() && skin.MeshObject() && skin.SpriteIcon()) << skin.id;
    }
    // Chosen at the map, before the level with its climber is loaded.
    Global::GameData()->m_CurrentCharId = "1000152";
    Route::ToLevel(Game(), "RopeYard");

    EXPECT_EQ(Climber().m_GadgetInPlayer->m_skinMeshRenderer->GetMesh(),
              LoadTemplate<CharacterSkin>("Climber/Skins/Pigman")->CharacterMesh);
    // This skin has no dazed sound of its own and falls back on the common one, while its falling
    // sound comes from its own folder.
    EXPECT_EQ(PlayerController::GetSoundEventPath(CharFXEvent::Dazed), "event:/FX/Character/Dazed");
    EXPECT_EQ(PlayerController::GetSoundEventPath(CharFXEvent::PlayerFallingOut),
              "event:/FX/Character/Pigman/PlayerFallingOut");
}

TEST_F(ClimbTest, TheBotFollowsItsRouteAndReportsADeath) {
    EnterLevel("RopeYard");
    // A point needs both coordinates; the third number is optional, as the route below shows.
    EXPECT_THROW(ClimbRoute::Parse("go 1"), PlaytestError);

    const auto route = ClimbRoute::Parse("go 35 52 3  # above the block\ngo -5 140\nwait 6\ndrop\nwait 10");
    const ClimbBot::Result result = ClimbBot(Game(), route).ClimbToFlag();
    EXPECT_FALSE(result.finished);
    EXPECT_EQ(result.cause, "HitSurfaceHard");
}

TEST_F(ClimbTest, TheBotKeepsOutOfACatsLeap) {
    EnterLevel("AnimalYard");
    int leaps = 0;
    GlobalEvents::OnActionEvent.Subscribe(this, [&](ActionType action, float) {
        // Caught or dodged, the cat has leapt, so both count.
        leaps += action == ActionType::CaughtByMountaincat || action == ActionType::DodgeFromMountaincat;
    });
    // Low along the snow, past the cat on the floor below it, to a point well clear of the cat.
    const ClimbBot::Result result = ClimbBot(Game(), ClimbRoute::Parse("go -30 9 2")).ClimbToFlag();
    EXPECT_TRUE(result.finished) << result.cause;
    EXPECT_EQ(leaps, 0);
}

using SlowClimbTest = ClimbTest;

TEST_F(SlowClimbTest, TheBotFindsItsOwnWayUpAnAwkwardCourse) {
    EnterLevel("BotCourse");
    // The level is entered once, and each later attempt begins from a restart.
    for (int attempt = 0; attempt < 5; ++attempt, Restart()) {
        // Two points that need as much care as a pickup.
        const ClimbBot::Result result =
            ClimbBot(Game(), ClimbRoute::Parse("go -12 44 1.8\ngo 25 134 1.8")).ClimbToFlag();
        EXPECT_TRUE(result.finished) << result.cause << " in attempt " << attempt;
    }
}

TEST_F(SlowClimbTest, RandomTapsNeverPutTheClimberInOrThroughRock) {
    constexpr int kTaps = 3000;
    constexpr LayerMask kRock = LayerMask::Of(10);
    EnterLevel("BotCourse");
    // A fixed seed gives the same taps on each run, so the tap number in a failure can be found
    // again.
    RandomStream random(7);
    int impacts = 0;
    int shots = 0;
    GlobalEvents::OnGrappleConnectedToSomething.Subscribe(this, [&] { ++shots; });
    PhysicalObject::onGetCollision2D.Subscribe(this, [&] { ++impacts; });

    for (int tap = 0; tap < kTaps; ++tap) {
        // Any other state, such as death or the end of the level, would take no more shots, so the
        // run begins again.
        if (State() != GameState::Normal && State() != GameState::ReadyToStart) Restart();
        if (State() == GameState::ReadyToStart) Game().TapWorld({6, 22});
        // Thrown into the chimney now and then, or most taps would be spent far from any rock.
        if (tap % 10 == 0 && State() == GameState::Normal) {
            Rope().ResetGrappleToPlayer();
            Place({12.5f, random.Range(95.0f, 125.0f)}, random.InsideUnitCircle() * 30.0f);
        }
        const Vec2 point = Vec2(Screen::Size()) * Vec2(random.Range(0.02f, 0.98f), random.Range(0.2f, 0.98f));
        // A tap on a control would work the interface instead of the rope, so it is left out; the
        // frames below run all the same.
        if (!Pointers::IsOverControl(point)) Input::QueueTap(point);

        for (int frames = random.Range(4, 40); frames > 0; --frames) {
            // Read after any throw into the chimney, so that jump isn't mistaken for a passage
            // through rock.
            const Vec2 before = Body().Position();
            Game().RunFrames();
            const Vec2 after = Body().Position();
            ASSERT_TRUE(std::isfinite(after.x) && std::isfinite(after.y)) << "tap " << tap;
            // The line catches rock crossed within a single frame, which the circle at the end
            // point would miss; the circle catches a climber left inside it.
            ASSERT_FALSE(Physics2D::Linecast(before, after, kRock)) << "tap " << tap;
            ASSERT_TRUE(Physics2D::OverlapCircle(after, 0.7f, kRock).empty()) << "tap " << tap;
        }
    }
    // Guards against a run that proves nothing: more than 300 shots must have connected and more
    // than 150 impacts happened in the 3000 taps.
    EXPECT_GT(shots, kTaps / 10);
    EXPECT_GT(impacts, kTaps / 20);
}

}  // namespace
}  // namespace torvane
