// Every hazard against the real climber, in the scene HazardYard.
#include <set>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundInstance.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleHook.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/missions/ActionType.h"
#include "game/world/hazards/Avalanche.h"
#include "game/world/hazards/CollapsingPanel.h"
#include "game/world/hazards/DisasterManager.h"
#include "game/world/hazards/Explosive.h"
#include "game/world/hazards/IceCollapser.h"
#include "game/world/hazards/shattering/ShatterableFregment.h"
#include "game/world/hazards/shattering/ShatterableFregmentFactory.h"
#include "game/world/triggers/Triggerable.h"
#include "play/PlayTest.h"
#include "playtest/Route.h"

namespace torvane {
namespace {

using testing::Contains;
using testing::Not;
using Fuse = Explosive::ExplosionState;

constexpr float kBand = 23;  // the height of the snow that runs the length of the yard
// The height for a climber set down on the ground. From here he has nothing to fall, so what moves
// or kills him in such a test is the hazard itself.
constexpr float kOnFloor = 1.3f;

// SetUp leaves the climber roped to the band at x = 0 with the dynamite armed. Restart() alone
// does not bring that back: a test that goes on with the rope or the charges calls Start() after
// it. Tests keep references to hazards across Restart(), so they depend on the level being reset
// in place and not rebuilt.
class HazardTest : public PlayTest {
protected:
    void SetUp() override {
        EnterLevel("HazardYard");
        PlayerController::OnPlayerKilled.Subscribe(&Game(), [this](CauseOfDeath cause, float) { m_Death = cause; });
        Start();
    }

    static PlayerController& Climber() { return *LevelManager::instance->m_Player; }
    static bool IsRoped() { return Climber().m_Grapple->m_GrappleAttached; }
    static size_t CountFragments() { return Scenes::FindComponents<ShatterableFregment>().size(); }

    // Inactive components are searched as well, because a hazard may be switched off by the time
    // it is looked up. The name has to exist under /Hazards, since the results are dereferenced
    // without a check.
    template <class T>
    static T& Hazard(const std::string& name) {
        return *Scenes::FindNode("/Hazards")->FindDescendant(name)->GetComponentInChildren<T>(Search::IncludeInactive);
    }

    void Start() {
        Game().RunSeconds(0.5f);
        Hook({0, kBand});
        Game().RunSeconds(1);  // dynamite ignores its first second
    }

    // The death is cleared last, so one reported while the level restarts does not leak into the
    // next life.
    void Restart() {
        LevelManager::instance->ReStartLevel();
        Route::ToFirstShot(Game());
        m_Death.reset();
    }

    // The wait ends as soon as the climber hangs on a rope at all. If he is already roped, that
    // does not prove that the new point was hit; a test that needs to know compares the first
    // pivot with the point.
    void Hook(Vec2 point) {
        Game().TapWorld(point);
        RunUntil(IsRoped, 1);
    }

    /// Lets go of the rope there, once the camera has caught up.
    void PutClimberAt(Vec2 position) {
        // The old rope goes first, or it would still tie him to where he was. The body then stays
        // out of the simulation while the camera travels, so he begins at rest exactly at the
        // position and has not already fallen some way by the time the caller goes on.
        Climber().m_Grapple->ResetGrappleLineBackToPlayerImmediately();
        RigidBody2D& body = *Climber().m_RigidBody;
        body.SetPosition(position);
        body.SetVelocity(Vec2(0));
        body.SetSimulated(false);
        const Node& camera = Camera::Main()->GetNode();
        RunUntil([&] { return Distance(camera.Position2D(), position) < 9; });
        body.SetSimulated(true);
    }

    // Hangs him 7 below the band: HangAt(100) puts him at (100, 16) and hooks (100, 23). The tests
    // use this as the place right under a hazard, or a few units to its side.
    void HangAt(float x) {
        PutClimberAt({x, kBand - 7});
        Hook({x, kBand});
    }

    /// How many sounds of that event are being heard, fading ones aside.
    static int CountPlaying(std::string_view path) {
        AudioSystem& audio = *AudioSystem::Current();
        // Handles are taken to be numbers that rise from 1, so a sound played now marks the end of
        // the range: whatever was started earlier has a smaller handle. The loop stops short of
        // this probe, which is therefore never counted, but each call does add one more sound to
        // the game.
        const auto last = static_cast<uint64_t>(SoundManager::Instance().PlayEvent("event:/FX/Goat/Idle", Vec3(0)));
        int count = 0;
        for (uint64_t handle = 1; handle < last; ++handle) {
            const SoundInstance* sound = audio.Find(SoundHandle{handle});
            // Find gives null for a handle that no longer has a sound, so that is tested before
            // the path is read.
            count += sound && sound->Path() == path && audio.State(SoundHandle{handle}) == PlaybackState::Playing;
        }
        return count;
    }

    // Running out of time is a valid answer, returned as nullopt, and tests use it to show that he
    // survived. A death already recorded ends the wait at once, so m_Death must be cleared between
    // lives.
    std::optional<CauseOfDeath> AwaitDeath(float seconds = 6) {
        std::ignore = Game().RunUntil([this] { return m_Death.has_value(); }, seconds);
        return m_Death;
    }

    void SetOffEverything() {
        for (const Ref<Triggerable>& relay : Scenes::FindNode("/Hazards")->GetComponentsInChildren<Triggerable>())
            relay->AttemptToTrigger();
    }

    // The cause of the latest death since the last reset, empty while he lives. It is filled by
    // the subscription in SetUp, so a death during other waits, such as the one for the camera, is
    // kept too.
    std::optional<CauseOfDeath> m_Death;
};

TEST_F(HazardTest, AHookedPanelCracksDropsTheRopeAndShatters) {
    int hints = 0;
    GlobalEvents::OnGrappleDisconnectedFromPanelCollapsing.Subscribe(&Game(), [&] { ++hints; });
    const CollapsingPanel& panel = Hazard<CollapsingPanel>("Panel");
    const MeshRenderer& face = Hazard<MeshRenderer>("Panel");
    // A copy, since the panel's mesh changes as it cracks and has to be compared with its first
    // shape both then and after the restart.
    const std::vector<Vec3> whole = face.GetMesh()->Positions();

    PutClimberAt({22, 28});
    Hook({22, 36});
    // After two seconds the panel is in its warning stage: the mesh is already deformed but the
    // rope still holds. The wait below then allows two more seconds for the fall.
    Game().RunSeconds(2);
    EXPECT_TRUE(IsRoped());
    EXPECT_NE(face.GetMesh()->Positions(), whole);

    RunUntil([] { return !IsRoped(); }, 2);
    EXPECT_TRUE(panel.m_Shattered);
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(CountFragments(), 51);
    EXPECT_THAT(Game().TakeSounds(), Contains("event:/FX/Enviro/SnowPanelComesOffBig"));
    // Aims where the panel used to be. The shot must find nothing to hold, and the 3.1 seconds are
    // also enough for the fragments to be gone.
    Game().TapWorld({22, 34});
    Game().RunSeconds(3.1f);
    EXPECT_FALSE(IsRoped());
    EXPECT_EQ(CountFragments(), 0);

    Restart();
    EXPECT_TRUE(face.IsEnabled());
    EXPECT_EQ(face.GetMesh()->Positions(), whole);
    EXPECT_EQ(panel.GetNode().LocalPosition(), Vec3(0));
}

TEST_F(HazardTest, APanelOfUnknownSizeHoldsForTheFullTimeAndOnlyOneOverSeventyFallsLoudly) {
    CollapsingPanel& panel = Hazard<CollapsingPanel>("Panel");
    const float fullTime = LevelManager::instance->m_TimeBeforeCollapsingPanelStartsToFallAtMaxSize;
    // The size 0 stands for a panel that was never measured. 70 and 70.5 sit on either side of the
    // limit for the loud sound: exactly 70 still counts as small.
    for (const auto [area, sound] : {std::pair{0.0f, "event:/FX/Enviro/SnowPanelComesOffSmall"},
                                     {70.0f, "event:/FX/Enviro/SnowPanelComesOffSmall"},
                                     {70.5f, "event:/FX/Enviro/SnowPanelComesOffBig"}}) {
        panel.SetMeshSize(area);
        PutClimberAt({22, 28});
        Hook({22, 36});
        const float hooked = Clock::Time();
        RunUntil([&] { return panel.m_Collapsed; }, fullTime + 1);
        // The clock starts when the rope has attached, not at the tap. The time is checked for
        // size 0 alone, as the other sizes may fall sooner than the maximum.
        if (area == 0) EXPECT_NEAR(Clock::Time() - hooked, fullTime, 0.05f);
        EXPECT_THAT(Game().TakeSounds(), Contains(sound)) << area;
        Restart();
        Start();
    }
}

TEST_F(HazardTest, AHookThatReachesAPanelWhichBrokeUpOnTheWayIsNotShownHolding) {
    CollapsingPanel& panel = Hazard<CollapsingPanel>("Panel");
    PutClimberAt({22, 28});
    Game().TapWorld({22, 36});
    // Set by hand between the tap and the hook's arrival. The hook is still flying at this point,
    // so it left for a whole panel and lands on a broken one.
    panel.m_Shattered = true;
    Game().RunSeconds(0.3f);
    EXPECT_FALSE(IsRoped());
    const Node& hook = Climber().m_Grapple->m_GrappleHookEnd->GetGrappleHookConnectedObject();
    EXPECT_FALSE(hook.GetComponent<MeshRenderer>()->IsEnabled());
}

TEST_F(HazardTest, AHookedRockWarnsThenFalls) {
    int warnings = 0;
    Collapser::OnCollapserTriggered.Subscribe(&Game(), [&] { ++warnings; });
    const Collapser& rock = Hazard<Collapser>("Rock");
    PutClimberAt({40, 30});
    Hook({50, 40});
    Game().RunSeconds(0.9f);
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(rock.IsInPhysicsMotion());
    // Moves his rope from the rock to the snow at x = 38 before the rock drops, so he is neither
    // dragged down nor underneath it, and the test can expect him to live.
    Game().TapWorld({38, kBand});
    RunUntil([&] { return rock.GetNode().Position().y < 4; }, 4);
    Game().RunSeconds(0.5f);
    EXPECT_THAT(Game().TakeSounds(), Contains("event:/FX/Enviro/RockHitsGround"));
    EXPECT_EQ(m_Death, std::nullopt);
}

TEST_F(HazardTest, FallingThingsKillAClimberOnTheRopeAndTheNextLifeStartsAfresh) {
    // The numbers are the x at which each of these hangs, so HangAt puts the climber straight
    // below it.
    for (const auto& [name, x] : {std::pair{"Rock", 50.0f}, {"Boulder", 150.0f}, {"Icicle", 100.0f}}) {
        HangAt(x);
        Hazard<Collapser>(name).PerformTriggeredAction();
        ASSERT_EQ(AwaitDeath(), CauseOfDeath::HitHardByObject) << name;
        // A death is left through the Retry button, as a player would, instead of Restart(). The
        // lines after it repeat the rest of Restart() by hand; without the reset, AwaitDeath would
        // return at once in the next round with the old cause.
        Game().ClickWhenReady("Retry");
        Route::ToFirstShot(Game());
        m_Death.reset();
        Start();
    }
}

TEST_F(HazardTest, ARockCrushesAClimberAgainstTheGround) {
    Collapser& rock = Hazard<Collapser>("Rock");
    // Lowered to 8 so that it comes down on a man who is standing on the floor. With the ground
    // right beneath him the cause is Crushed, where the same rock reports HitHardByObject for a
    // climber on the rope.
    rock.m_RigidBody->SetPosition({50, 8});
    PutClimberAt({50, kOnFloor});
    rock.PerformTriggeredAction();
    EXPECT_EQ(AwaitDeath(), CauseOfDeath::Crushed);
}

TEST_F(HazardTest, ATripwireDropsAnIcicleWhichShatters) {
    const IceCollapser& icicle = Hazard<IceCollapser>("Icicle");
    const ParticleSystem& grit = *Scenes::FindNode("Trap/Grit")->GetComponentInChildren<ParticleSystem>();
    EXPECT_TRUE(grit.IsEmitting());
    // Six units to the right of the icicle at x = 100: near enough to trip the wire, far enough to
    // the side not to be struck.
    HangAt(106);
    EXPECT_FALSE(grit.IsPlaying());
    RunUntil([&] { return icicle.m_Shattered; }, 4);
    EXPECT_LT(icicle.GetNode().Position().y, 9);
    EXPECT_GT(CountFragments(), 20);
    // The collider is given a few frames to go, as it need not be off in the same frame in which
    // m_Shattered is set.
    Game().RunFrames(5);
    EXPECT_FALSE(icicle.m_ColliderMain->IsEnabled());
    EXPECT_EQ(m_Death, std::nullopt);

    Restart();
    EXPECT_FALSE(icicle.m_Shattered);
    EXPECT_TRUE(icicle.m_ColliderMain->IsEnabled());
    EXPECT_TRUE(Hazard<MeshRenderer>("Icicle").IsEnabled());
}

// The rope holds a hooked icicle as it falls, and the climber goes down with it. A tap in that fall shoots as at any
// other time: the hook flies straight from his hand and bites into the first thing in its way, so that with the
// icicle between him and the snow it takes the icicle again, and past it the snow, which saves him.
TEST_F(HazardTest, TheRopeFollowsAHookedIcicleDownAndATapInTheFallHooksWhatItMeetsFirst) {
    const IceCollapser& icicle = Hazard<IceCollapser>("Icicle");
    PutClimberAt({88, kBand - 7});
    Hook({100, 40});
    RunUntil([&] { return icicle.IsInPhysicsMotion(); }, 3);
    // A reference to the live list, not a copy: its first entry is where the hook holds, and the
    // checks below read it again as it moves with the icicle.
    const std::vector<Vec2>& pivots = Climber().m_Grapple->m_PivotList();
    const float hookedAt = pivots.front().y;
    RunUntil([&] { return icicle.GetNode().Position().y < 34; }, 3);
    ASSERT_TRUE(IsRoped()) << "the icicle let go of the rope before it landed";
    EXPECT_LT(pivots.front().y, hookedAt - 5) << "the hook stayed where the icicle was";
    ASSERT_GT(Climber().GetNode().Position().x, icicle.GetNode().Position().x) << "he hangs to its right";

    // Being roped is not enough here, as both the icicle and the snow can hold the hook. The first
    // pivot must lie within 2 of the snow aimed at, and the list is tested for being empty before
    // its front is read.
    const auto holds = [&](Vec2 snow) { return IsRoped() && !pivots.empty() && Distance(pivots.front(), snow) < 2; };
    // He hangs to the right of the icicle, which is near x = 100, so a shot at x = 92 has to cross
    // it. The shot at 110 further down goes the other way and meets nothing before the snow.
    const Vec2 beyondTheIcicle{92, kBand};
    Game().TapWorld(beyondTheIcicle);
    Game().RunSeconds(0.2f);
    EXPECT_FALSE(holds(beyondTheIcicle));
    EXPECT_LT(std::abs(pivots.front().x - icicle.GetNode().Position().x), 3) << "the icicle took the hook";

    const Vec2 clear{110, kBand};
    Game().TapWorld(clear);
    RunUntil([&] { return holds(clear); }, 1);
    Game().RunSeconds(3);
    EXPECT_TRUE(holds(clear)) << "the hook left the snow";
    EXPECT_EQ(m_Death, std::nullopt);
}

TEST_F(HazardTest, ATripwireWaitsForTheClimbToStartAndStillWorksOnTheWayToTheEnd) {
    int warnings = 0;
    Collapser::OnCollapserTriggered.Subscribe(&Game(), [&] { ++warnings; });
    GameState& state = LevelManager::instance->m_GameState;
    // The count of warnings runs on through the loop, so the state that does fire has to come
    // last; the two before it must leave the count at 0.
    for (const auto [during, fires] : {std::pair{GameState::ReadyToStart, false},
                                       {GameState::LevelStartSequence, false},
                                       {GameState::SuckToEndMarkerSequence, true}}) {
        // He starts above the wire, the state is changed, and only then is he moved into it at
        // (100, 16). Normal returns with no frame run before the next round takes him out again,
        // so the wire cannot go off for the wrong state.
        PutClimberAt({100, 28});
        state = during;
        Climber().m_RigidBody->SetPosition({100, 16});
        Game().RunFrames(3);
        state = GameState::Normal;
        EXPECT_EQ(warnings, fires ? 1 : 0) << EnumName(during);
    }
}

TEST_F(HazardTest, ARockSetToGoOffWhenStruckIsSetOffOnlyByAFastBlow) {
    Collapser& rock = Hazard<Collapser>("Rock");
    ASSERT_TRUE(rock.SetField("m_TriggeredOnHardPhysicalObjImpact", true));
    int warnings = 0;
    Collapser::OnCollapserTriggered.Subscribe(&Game(), [&] { ++warnings; });
    RigidBody2D& body = *Climber().m_RigidBody;
    // The slow blow comes first because the count is shared by both rounds. In two seconds he
    // covers about 6 units at speed 3, from 43 to 49, which is enough to touch the rock, so the
    // missing warning is due to the speed and not to a miss.
    for (const auto [speed, setsOff] : {std::pair{3.0f, false}, {10.0f, true}}) {
        PutClimberAt({43, 40});  // a little to the left of the rock's reach
        // Without gravity he flies level into the rock at the chosen speed. The scale is put back
        // afterwards because the same body is used in the next round.
        body.SetGravityScale(0);
        body.SetVelocity({speed, 0});
        Game().RunSeconds(2);
        body.SetGravityScale(1);
        EXPECT_EQ(warnings, setsOff ? 1 : 0) << speed;
    }
}

TEST_F(HazardTest, ARockThatLeavesTheLevelIsParkedUntilTheRestart) {
    Collapser& rock = Hazard<Collapser>("Overhang");
    const Vec3 home = rock.GetNode().Position();
    rock.PerformTriggeredAction();
    // Parked means that the node is switched off, not destroyed, so the reference stays good and
    // the restart can bring the same rock back to its exact place.
    RunUntil([&] { return !rock.GetNode().IsActive(); }, 8);
    Restart();
    EXPECT_TRUE(rock.GetNode().IsActive());
    EXPECT_EQ(rock.GetNode().Position(), home);
}

TEST_F(HazardTest, LavaBurnsOnlyThoseWhoLinger) {
    HangAt(200);
    // A short stay under the lava, then a swing 14 units to the left, after which three seconds
    // pass without harm. Staying at the same spot kills him within two.
    Game().RunSeconds(0.3f);
    Hook({186, kBand});
    EXPECT_EQ(AwaitDeath(3), std::nullopt);
    HangAt(200);
    EXPECT_EQ(AwaitDeath(2), CauseOfDeath::ExceededMaxTemperature);
}

TEST_F(HazardTest, AWaterfallKnocksTheRopeLooseAndCarriesHimDown) {
    PutClimberAt({-110, 22});
    Hook({-96, 25});
    RunUntil([] { return !IsRoped(); }, 2);
    RunUntil([] { return Climber().m_RigidBody->Velocity().y < -12; }, 1);
    EXPECT_THAT(Game().TakeSounds(), Contains("event:/FX/Enviro/ObjectOnWaterfall"));
}

TEST_F(HazardTest, SpikesKillAndFlash) {
    const MeshRenderer& spikes = Hazard<MeshRenderer>("Spikes");
    // Taken before he lands, because the spikes change colour when they kill and have to return to
    // this one two seconds later.
    const Color red = spikes.GetColor();
    PutClimberAt({-150, 8});
    EXPECT_EQ(AwaitDeath(), CauseOfDeath::DeathZone);
    EXPECT_NE(spikes.GetColor(), red);
    Game().RunSeconds(2);
    EXPECT_EQ(spikes.GetColor(), red);
}

TEST_F(HazardTest, HookedDynamiteFizzesThenKills) {
    const Explosive& charge = Hazard<Explosive>("Charge3");
    PutClimberAt({-34, kOnFloor});
    EXPECT_EQ(charge.m_ExplosionState, Fuse::Normal);
    Hook({-44, 1.4f});
    RunUntil([&] { return charge.m_ExplosionState == Fuse::FuseSparking; }, 1);
    Game().RunSeconds(1.8f);
    EXPECT_TRUE(charge.m_Alive);
    // The place is read from the charge now, since the rope may have pulled it along. At 2.8 to
    // the side he is close enough to be killed by the blast, which is due within the next second.
    PutClimberAt(charge.GetNode().Position2D() + Vec2(2.8f, 0.3f));
    EXPECT_EQ(AwaitDeath(1), CauseOfDeath::Exploded);
}

TEST_F(HazardTest, AFuseLitTwiceStopsFizzingWhenItBlows) {
    Explosive& charge = Hazard<Explosive>("Charge2");
    charge.PerformTriggeredAction();
    Game().RunSeconds(0.5f);
    // Lighting a fuse that already burns must not start a second fizz. An extra one would show in
    // the count here, or go on playing after the blast.
    charge.PerformTriggeredAction();
    EXPECT_EQ(CountPlaying("event:/FX/Enviro/DynamiteFizzes"), 1);
    Game().RunSeconds(2);
    EXPECT_FALSE(charge.m_Alive);
    EXPECT_EQ(CountPlaying("event:/FX/Enviro/DynamiteFizzes"), 0);
}

TEST_F(HazardTest, ABlastThrowsFromAfarButNotThroughRock) {
    PutClimberAt({-58, kOnFloor});
    // Kill sets the charge off at once, with no fuse to wait for. That he hardly moves shows the
    // blast being stopped by what stands between them.
    Hazard<Explosive>("Charge1").Kill(CauseOfDeath::HitSurfaceHard);
    Game().RunSeconds(0.3f);
    EXPECT_LT(Climber().m_RigidBody->Speed(), 1);

    Restart();
    Start();
    // Six units from the charge at x = -44: he is thrown to the right but lives, whereas 2.8 units
    // is deadly in the test of the hooked charge.
    PutClimberAt({-38, kOnFloor});
    Hazard<Explosive>("Charge3").Kill(CauseOfDeath::HitSurfaceHard);
    Game().RunSeconds(0.2f);
    EXPECT_GT(Climber().m_RigidBody->Velocity().x, 15);
    EXPECT_EQ(m_Death, std::nullopt);
}

TEST_F(HazardTest, ABlastShattersAnIcicleAndLoosensARock) {
    Explosive& charge = Hazard<Explosive>("Charge1");
    Collapser& rock = Hazard<Collapser>("Rock");
    const IceCollapser& icicle = Hazard<IceCollapser>("Icicle");
    // Brings the rock and the charge up beside the icicle. The charge ends about 7 units from the
    // rock, and the blast has to act on both: the rock starts to fall, while the icicle breaks
    // where it hangs and never does.
    rock.m_RigidBody->SetPosition({90, 34});
    charge.m_RigidBody->SetPosition({96, 38});
    charge.Kill(CauseOfDeath::HitSurfaceHard);
    Game().RunSeconds(2);
    EXPECT_TRUE(rock.IsInPhysicsMotion());
    EXPECT_TRUE(icicle.m_Shattered);
    EXPECT_FALSE(icicle.IsInPhysicsMotion());
}

TEST_F(HazardTest, AChainOfDynamiteBringsDownAnAvalanche) {
    const Avalanche& avalanche = Hazard<Avalanche>("Avalanche");
    HangAt(-38);
    Hazard<Explosive>("Charge1").PerformTriggeredAction();
    RunUntil([&] { return avalanche.m_AvalancheActive; }, 3);
    EXPECT_FALSE(Hazard<Explosive>("Charge3").m_Alive);

    // An avalanche rumbles before it drops snow, so for these 1.8 seconds there must be no sound
    // of falling snow. Only after that is the climber pushed down.
    Game().RunSeconds(1.8f);
    EXPECT_THAT(Game().TakeSounds(), Not(Contains("event:/FX/Enviro/AvalancheSnowFalling")));
    RunUntil([] { return Climber().m_RigidBody->Velocity().y < -4; }, 3);
    RunUntil([&] { return !avalanche.m_AvalancheActive; }, 4);
}

TEST_F(HazardTest, AnAvalancheKnocksTheRopeFromAClimberInAHurry) {
    Hazard<Avalanche>("Avalanche").PerformTriggeredAction();
    Game().RunSeconds(3.5f);
    EXPECT_TRUE(IsRoped());
    // While he hangs still, the avalanche leaves him his rope. This shot pulls him up towards 48,
    // and it is the fast climb that costs him his hold.
    Hook({0, 48});
    RunUntil([] { return !IsRoped(); }, 1.5f);
}

TEST_F(HazardTest, AnAvalancheShakesRocksLoose) {
    HangAt(40);
    Hazard<Avalanche>("Avalanche").PerformTriggeredAction();
    RunUntil([] { return Hazard<Collapser>("Rock").IsInPhysicsMotion(); }, 6);
}

TEST_F(HazardTest, AnAvalancheDropsNoSnowOnceTheLevelIsOver) {
    Avalanche& avalanche = Hazard<Avalanche>("Avalanche");
    avalanche.PerformTriggeredAction();
    // One second is still within the rumble. The three that follow go past the moment when the
    // snow would be heard, so the silence comes from the end of the level.
    Game().RunSeconds(1);
    GlobalEvents::OnLevelFinished.Raise();
    Game().RunSeconds(3);
    EXPECT_THAT(Game().TakeSounds(), Not(Contains("event:/FX/Enviro/AvalancheSnowFalling")));
}

TEST_F(HazardTest, AnAvalancheFallsSilentOnceItIsOver) {
    Hazard<Avalanche>("Avalanche").PerformTriggeredAction();
    Game().RunSeconds(3);
    EXPECT_EQ(CountPlaying("event:/FX/Enviro/AvalancheSnowFalling"), 1);
    Game().RunSeconds(10);
    EXPECT_EQ(CountPlaying("event:/FX/Enviro/AvalanchePreRumble"), 0);
    EXPECT_EQ(CountPlaying("event:/FX/Enviro/AvalancheSnowFalling"), 0);
}

TEST_F(HazardTest, OnlyBlastsCloseTogetherMakeADisaster) {
    DisasterManager& disasters = Hazard<DisasterManager>("Avalanche");
    // Each gap is waited out before its blast, and all the calls below share one timeline. The
    // first three blasts fall at 0, 1 and 3.5 seconds, too far apart. The next two, at 5 and 6.5,
    // make three within 3 seconds and set the avalanche off. Three at once at 12.5 are ignored, 6
    // seconds after it; three more at 17, 10.5 seconds after it, work again.
    const auto blastsAfter = [&](std::initializer_list<float> gaps) {
        for (const float gap : gaps) {
            Game().RunSeconds(gap);
            disasters.AddDisruptionEvent(40);
        }
        return Hazard<Avalanche>("Avalanche").m_AvalancheActive;
    };
    EXPECT_FALSE(blastsAfter({0, 1, 2.5f}));
    EXPECT_TRUE(blastsAfter({1.5f, 1.5f}));
    EXPECT_FALSE(blastsAfter({6, 0, 0})) << "still cooling down";
    EXPECT_TRUE(blastsAfter({4.5f, 0, 0}));
}

TEST_F(HazardTest, DynamiteThatTouchedTheClimberComesBackAfterARestart) {
    Explosive& charge = Hazard<Explosive>("Charge3");
    // Right on top of the charge, so that the two touch before the restart.
    PutClimberAt({-44, 3.6f});
    Game().RunSeconds(0.3f);
    Restart();
    EXPECT_TRUE(charge.GetNode().IsActive());
}

TEST_F(HazardTest, AnEmptyPoolTakesBackItsOldestFragmentWithANewTimer) {
    const Ref<ShatterableFregment> oldest = ShatterableFregmentFactory::Get();
    Game().RunSeconds(1.9f);
    // Together with the first one this takes out the whole pool, so the next Get has no free
    // fragment and must reuse one.
    for (int i = 1; i < LevelManager::instance->m_ShatterableFragmentChildCount; ++i) ShatterableFregmentFactory::Get();
    EXPECT_EQ(ShatterableFregmentFactory::Get(), oldest);
    // By now 3.8 seconds have passed since the fragment was first taken but 1.9 since it was
    // reused. It is still active only if the reuse started its timer again.
    Game().RunSeconds(1.9f);
    EXPECT_TRUE(oldest->GetNode().IsActive());
}

TEST_F(HazardTest, LeavingSoonAfterARockfallLeavesNothingPending) {
    Hazard<Collapser>("Rock").PerformTriggeredAction();
    Game().RunSeconds(1);
    Game().Click("HUD/Pause");
    Game().ClickWhenReady("Leave");
    // The rubble is still waiting to be returned when the level goes. Nothing is expected
    // explicitly: a late call into the level that was left would have to show itself as a failure
    // during the seconds that follow.
    RunUntil([] { return !LevelManager::instance; });
    Game().RunSeconds(6);  // past the return of its rubble
}

/// Pictures of each hazard from its first warning to its strike, to be looked at.
TEST_F(HazardTest, EachHazardShowsItsWarning) {
    // Sets the hazard off, takes the strip and then resets everything, so that no picture shows
    // the remains of the hazard before it. The spacing follows the pace of the hazard: 40 frames
    // for the slow avalanche, 6 for the lava.
    const auto after = [this](const char* name, const std::function<void()>& setOff, int framesApart) {
        setOff();
        Game().Strip(ShotFile(fmt::format("hazard-{}", name)), 6, framesApart);
        Restart();
        Start();
    };
    after("panel", [this] { PutClimberAt({22, 28}), Hook({22, 36}); }, 14);
    after("rock", [this] { PutClimberAt({40, 30}), Hook({50, 40}); }, 10);
    after("icicle", [this] { HangAt(106); }, 10);
    after("dynamite", [this] { PutClimberAt({-30, kOnFloor}), Hook({-44, 1.4f}); }, 14);
    after("avalanche", [] { Hazard<Avalanche>("Avalanche").PerformTriggeredAction(); }, 40);
    after("lava", [this] { PutClimberAt({200, kBand - 7}); }, 6);
    after("waterfall", [this] { PutClimberAt({-110, 22}), Hook({-96, 25}); }, 6);
    after("spikes", [this] { PutClimberAt({-140, 14}); }, 6);
}

TEST_F(HazardTest, FiftyRestartsAtAnyMomentLeaveTheLevelAsItWas) {
    std::vector<std::pair<Ref<DynamicObject>, Vec3>> homes;
    for (const Ref<DynamicObject>& object : Scenes::FindNode("/Hazards")->GetComponentsInChildren<DynamicObject>())
        homes.emplace_back(object, object->GetNode().Position());

    int nodesAfterOne = 0;
    for (int restart = 0; restart < 50; ++restart) {
        SetOffEverything();
        // The wait shrinks from 5 seconds in the first round to 0.1 in the last, so the restarts
        // catch the hazards at fifty different stages of warning, falling and breaking.
        Game().RunSeconds(5 - 0.1f * static_cast<float>(restart));
        Restart();
        Start();
        // Measured after one full round, when objects made on first use already exist. Anything
        // above this number at the end was left behind by a restart.
        if (restart == 0) nodesAfterOne = CountNodes();
        for (const auto& [object, home] : homes) {
            ASSERT_TRUE(object->GetNode().IsActive()) << object->DebugName();
            // Not an exact match, because the bodies have been simulated again during Start() and
            // may have settled a little.
            ASSERT_LT(Distance(object->GetNode().Position(), home), 0.3f)
                << object->DebugName() << ", restart " << restart;
        }
    }
    EXPECT_LE(CountNodes(), nodesAfterOne);
    EXPECT_FALSE(Hazard<Avalanche>("Avalanche").m_AvalancheActive);
    EXPECT_TRUE(Do("climb")["finished"].AsBool());
}

TEST_F(HazardTest, EachHazardTellsTheMissionsWhatHappened) {
    // Keeps repeats, so the test can tell an action raised once from one raised twice. The shot
    // made in SetUp came before the subscription and is not in it.
    std::multiset<ActionType> raised;
    GlobalEvents::OnActionEvent.Subscribe(&Game(), [&](ActionType action, float) { raised.insert(action); });
    using enum ActionType;

    PutClimberAt({22, 28});
    Hook({22, 36});
    EXPECT_EQ(raised.count(GrabCollapsingSnow), 1u);
    EXPECT_EQ(raised.count(GrabCollapsingSnowSequent), 1u);
    Game().RunSeconds(2.5f);
    Hook({22, 36});  // the same panel, gone: nothing more from it this life
    EXPECT_EQ(raised.count(GrabCollapsingSnow), 1u);

    PutClimberAt({40, 30});
    Hook({50, 40});
    EXPECT_EQ(raised.count(GrabRock), 1u);
    Game().TapWorld({38, kBand});
    Game().RunSeconds(2);

    Hazard<Avalanche>("Avalanche").PerformTriggeredAction();
    // The result of the wait is dropped because the line below checks the same thing and names it
    // when it fails.
    std::ignore = Game().RunUntil([&] { return raised.contains(SurviveAvalanches); }, 12);
    EXPECT_TRUE(raised.contains(SurviveAvalanches));

    PutClimberAt({-110, 22});
    Hook({-96, 25});
    RunUntil([&] { return raised.contains(TouchWaterfall); }, 2);
    EXPECT_GE(raised.count(ShootGrapple), 4u);
    EXPECT_GE(raised.count(TouchSnow), 1u);
}

}  // namespace
}  // namespace torvane
