// One attempt at a level, from the intro to the flag.
#include "engine/anim/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Frame.h"
#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/progression/helicopters/HelicopterDisplay.h"
#include "play/PlayTest.h"
#include "playtest/Controls.h"
#include "playtest/Inspector.h"
#include "playtest/Route.h"

namespace torvane {
namespace {

using enum GameState;

constexpr auto kLevelId = "100101";
constexpr Vec2 kHold{1, 14};  // on the sample mountain's first snow
// How far from its resting point the hovering climber may swing and still count as being there.
constexpr float kHoverReach = 0.8f;

class LevelFlowTest : public PlayTest {
protected:
    static LevelManager& Level() { return *LevelManager::instance; }
    static Vec2 ClimberPosition() { return Level().m_Player->GetNode().Position2D(); }
    static Node& Flag() { return Scenes::FindComponent<LevelEnd>()->GetNode(); }
    static bool IsHelicopterShown() {
        return Level().Helicopter()->GetNode().GetComponentInChildren<MeshRenderer>()->IsEnabled();
    }

    void Load(LevelType type = LevelType::Normal) {
        EnterMap();
        // Rewrites the first row of the level table before the level is requested, so that the
        // bare scene is what loads. The row has to be the one that kLevelId names, or the request
        // would open an unchanged level. The 600 s limit is far longer than these climbs.
        LevelConfigItem& row = Global::LevelConfig().levels.front();
        row.scenePath = "BareLevel";
        row.leveltype = type;
        row.timeLimit = 600;
        Route::RequestLevel(Game(), kLevelId);
    }

    // Waits for the first shot to be possible, lets half a second pass, and then demands that the
    // tap starts the climb within the bound of 1. A tap that does not begin the climb therefore
    // fails here and not in some later check.
    void Shoot(Vec2 target = kHold) {
        Route::ToFirstShot(Game());
        Game().RunSeconds(0.5f);
        Game().TapWorld(target);
        RunUntil([] { return Level().m_GameState == Normal; }, 1);
    }

    /// Hanging below the first hold, in sight of the flag.
    void Climb(LevelType type = LevelType::Normal) {
        Load(type);
        Shoot();
        Game().RunSeconds(3);
    }

    // Aims 5 units above the flag's own position. This goes the whole way of a real tap, unlike
    // the tests that call OnPickDown on the flag directly.
    void TapFlag() { Game().TapWorld(Flag().Position2D() + Vec2(0, 5)); }

    // Gives back a live count: the reference goes on rising with later events, so a test
    // subscribes first and reads it afterwards. Events raised before the call are not in it.
    template <class... Args>
    const int& Count(Event<Args...>& event) {
        int& count = m_Counts.emplace_back();
        event.Subscribe(&Game(), [&count] { ++count; });
        return count;
    }

private:
    // A deque, because the handlers and the tests hold references to its elements, and adding at
    // the end of a deque leaves those valid. A vector could move its elements when the next
    // counter is added.
    std::deque<int> m_Counts;
};

TEST_F(LevelFlowTest, TheIntroWaitsForATapAndTheHelicopterLeavesAfterTheFirstShot) {
    Load();
    RunUntil([] { return Controls::CanPress("TapToStart/Anywhere"); });
    Game().RunSeconds(20);
    EXPECT_EQ(Level().m_GameState, LevelWaitBeforeStartSequence);
    EXPECT_FALSE(Camera::Main());

    Game().Tap({270, 480});
    Game().RunSeconds(0.2f);
    EXPECT_EQ(Level().m_GameState, LevelStartSequence);
    // The intro begins far to the left of the foot, which is near the origin; by the first shot
    // the climber must hover within kHoverReach of it.
    EXPECT_LT(ClimberPosition().x, -20);

    Route::ToFirstShot(Game());
    EXPECT_LT(Length(ClimberPosition()), kHoverReach);
    // Neither the long wait nor the intro counts as playing time.
    EXPECT_EQ(Level().GetTimeBeenPlayingLevel(), 0);

    Shoot();
    // Brackets the departure: still shown 3.8 s after the climb began, gone at 4.2 s.
    Game().RunSeconds(3.8f);
    EXPECT_TRUE(IsHelicopterShown());
    Game().RunSeconds(0.4f);
    EXPECT_FALSE(IsHelicopterShown());
    EXPECT_LT(Distance(ClimberPosition(), kHold), 10);
}

TEST_F(LevelFlowTest, ADeathSlowsTimeForSevenSecondsAndAPauseHoldsIt) {
    Climb();
    const int& deaths = Count(GlobalEvents::OnPlayerKilled);
    Level().m_Player->Kill(CauseOfDeath::Crushed);
    EXPECT_EQ(Level().m_GameState, DeathSequence);
    Level().SkipDeathSequence();  // too soon
    Game().RunSeconds(1);

    Level().SetPauseState(true);
    // Longer than the whole slow motion would last, so if the pause counted towards it the time
    // scale would already be back at 1.
    Game().RunSeconds(20);
    Level().SetPauseState(false);
    EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.65f);

    Level().HandleEventChallengeFailed(0);
    // The kill and the failed challenge are each entered as a failure, 1 + 1, while the killed
    // event is raised once.
    EXPECT_EQ(LevelManager::CurrentLevelData()->m_NumTimesFailed, 2);
    EXPECT_EQ(deaths, 1);
    // The seven seconds pass in slowed time, which makes 7 / 0.65, about 10.77 s, of running. The
    // window is measured from here and not from the kill: with the 1 s run before the pause, it
    // would be over after 9.77 s, yet at 10.57 s time is still slow. At 10.97 s it must be back to
    // normal.
    Game().RunSeconds(7 / 0.65f - 0.2f);
    EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.65f);
    Game().RunSeconds(0.4f);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(LevelFlowTest, ARecoveryDropsTheClimberAtTheLastHoldAndARestartAtTheFoot) {
    Load();
    Route::ToFirstShot(Game());
    // Taken while the climber hovers at the foot, near the origin, so it serves as the camera's
    // offset from the climber. After the recovery the camera has to stand at the hold plus this
    // offset.
    const Vec2 cameraOffset = Camera::Main()->GetNode().Position2D();
    Shoot();
    Game().RunSeconds(3);
    Level().m_Player->Kill(CauseOfDeath::Crushed);
    const float timeAtDeath = Level().GetTimeBeenPlayingLevel();
    Game().RunSeconds(0.2f);
    Level().ReStartLevelFromResurrection();
    Game().RunFrames(2);
    EXPECT_LT(Distance(ClimberPosition(), kHold), 18) << "an early shot must still reach";
    Game().RunSeconds(4);
    EXPECT_EQ(Level().m_GameState, ReadyToStart);
    EXPECT_LT(Distance(Camera::Main()->GetNode().Position2D(), kHold + cameraOffset), 1);
    EXPECT_LT(Distance(ClimberPosition(), kHold), kHoverReach);
    // A recovery goes on with the clock from the moment of death, while the restart further down
    // sets it back to 0.
    EXPECT_NEAR(Level().GetTimeBeenPlayingLevel(), timeAtDeath, 0.01f);
    EXPECT_EQ(Level().GetTimeSinceLastRecovery(), 0);

    // Subscribed after the recovery, so the counts cover the restart alone.
    const int& climbs = Count(GlobalEvents::OnStartedClimbingMountain);
    const int& readies = Count(LevelManager::OnStartSequenceFinished);
    Level().ReStartLevel();
    Game().RunSeconds(1);
    // Asks for the positioning by hand once the restart has had a second to run. Even so, the
    // start sequence may be announced as finished just once.
    Level().PlayerPutIntoPosition();
    EXPECT_EQ(readies, 1);
    EXPECT_LT(Length(ClimberPosition()), kHoverReach);
    EXPECT_EQ(Level().GetTimeBeenPlayingLevel(), 0);
    EXPECT_TRUE(IsHelicopterShown());
    Shoot();
    EXPECT_EQ(climbs, 1);
}

TEST_F(LevelFlowTest, AKillThatADeveloperSwitchIgnoresIsCountedButOpensNothing) {
    Climb();
    const int& hits = Count(LevelManager::OnPlayerHitWithForce);
    const int& deaths = Count(GlobalEvents::OnPlayerKilled);
    // Set after the climb has begun and left on for the rest of the test, so it covers the restart
    // too.
    Inspector::Set("LevelManager", "m_DebugIgnoreCrashes", true);
    Level().HandleEventAnimalHitPlayer({0, 0}, 5);
    Level().m_Player->Kill(CauseOfDeath::HitSurfaceHard);
    // The same kick as before the death; the count stays at 1 because the state is now
    // DeathSequence.
    Level().HandleEventAnimalHitPlayer({0, 0}, 5);
    EXPECT_EQ(hits, 1) << "a kick lands only during the climb";
    EXPECT_EQ(Level().m_GameState, DeathSequence);

    Level().ReStartLevel();
    Game().RunSeconds(1);
    Shoot();
    // A second cause of death, to show that the switch does not depend on how the climber died.
    // The failures add up to 2, yet the killed event is not raised for either.
    Level().m_Player->Kill(CauseOfDeath::SelfExploded);
    EXPECT_EQ(Level().m_GameState, DeathSequence);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(LevelManager::CurrentLevelData()->m_NumTimesFailed, 2);
}

TEST_F(LevelFlowTest, TheFlagAnswersATapOnlyDuringTheClimb) {
    Load();
    const int& pulls = Count(LevelEnd::OnConnectedToEndMarker);
    const int& endScreens = Count(LevelEnd::OnReachedEndOfLevelScreen);
    Route::ToFirstShot(Game());
    TapFlag();
    Shoot();
    Game().RunSeconds(2);
    Level().SetPauseState(true);
    // Calls the flag itself, past whatever a pause does to taps, so it is the flag's own check
    // that has to refuse.
    Flag().GetComponent<IPickListener>()->OnPickDown();
    Level().SetPauseState(false);
    EXPECT_EQ(pulls, 0);

    Game().RunSeconds(1);
    TapFlag();
    EXPECT_EQ(Level().m_GameState, SuckToEndMarkerSequence);
    RunUntil([] { return Level().m_GameState == LevelEndSequence; }, 5);
    // The end screen is due 2 s after the end sequence begins: not yet at 1.9 s, and once at 2.1
    // s.
    Game().RunSeconds(1.9f);
    EXPECT_EQ(endScreens, 0);
    Game().RunSeconds(0.2f);
    EXPECT_EQ(endScreens, 1);
    EXPECT_TRUE(IsHelicopterShown());
}

TEST_F(LevelFlowTest, ADeadClimberCannotTapTheFlag) {
    Climb();
    const int& pulls = Count(LevelEnd::OnConnectedToEndMarker);
    Level().m_Player->Kill(CauseOfDeath::Crushed);
    Flag().GetComponent<IPickListener>()->OnPickDown();
    Game().RunSeconds(1);
    EXPECT_EQ(pulls, 0);
    EXPECT_EQ(Level().m_GameState, DeathSequence);
}

TEST_F(LevelFlowTest, ARestartJustAfterTheFlagLeavesNoEndScreenPending) {
    Climb();
    const int& endScreens = Count(LevelEnd::OnReachedEndOfLevelScreen);
    TapFlag();
    RunUntil([] { return Level().m_GameState == LevelEndSequence; }, 5);
    // Halfway to the end screen, which comes 2 s into the end sequence. The 5 s after the restart
    // run well past that moment, so a timer left over from the first attempt would show up in the
    // count.
    Game().RunSeconds(1);
    Level().ReStartLevel();
    Game().RunSeconds(5);
    EXPECT_EQ(endScreens, 0);
    EXPECT_TRUE(Flag().FindChild("Pole")->GetComponent<Animator>()->IsInState("Reset"));
}

TEST_F(LevelFlowTest, PastTheFlagThePauseScreenCanOnlyResumeUntilTheClimbIsRecorded) {
    Climb();
    TapFlag();
    // The states are visited in the order the game passes through them. Resume at the end of a
    // pass is needed for the level to move on to the second one.
    for (const GameState state : {SuckToEndMarkerSequence, LevelEndSequence}) {
        RunUntil([state] { return Level().m_GameState == state; }, 5);
        Game().Click("HUD/Pause");
        Game().RunSeconds(0.5f);
        EXPECT_FALSE(Controls::CanPress("Leave")) << EnumName(state);
        EXPECT_FALSE(Controls::CanPress("Restart")) << EnumName(state);
        Game().Click("Resume");
    }
    RunUntil([] { return P_GameManager::GetLevelData(kLevelId)->IsCompleted(); }, 5);
}

TEST_F(LevelFlowTest, TheRescueFetchesTheClimberAtFullSpeed) {
    Climb();
    Level().EndlessHelp();
    // At 2.4 s the helicopter's marker has reached the climber, who is still climbing; by 2.6 s
    // the attempt has ended. The time scale stays at 1, unlike after a kill.
    Game().RunSeconds(2.4f);
    EXPECT_EQ(Level().m_GameState, Normal);
    EXPECT_LT(Distance(Level().Helicopter()->m_playerMarker->Position2D(), ClimberPosition()), kHoverReach);
    Game().RunSeconds(0.2f);
    EXPECT_EQ(Level().m_GameState, DeathSequence);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(LevelFlowTest, TheBoxOfATimedLevelFidgetsOpensAtTheFlagAndIsGoneOnceWon) {
    Climb(LevelType::Limit);
    const Ref<Node> box = Scenes::FindNode("LimitBox");
    const Animator& animator = *box->GetComponent<Animator>();
    RunUntil([&] { return animator.IsInState("shake"); }, 3.6f);

    TapFlag();
    RunUntil([] { return Level().m_GameState == LevelEndSequence; }, 5);
    Game().RunSeconds(1.5f);
    EXPECT_TRUE(animator.IsInState("getbox"));
    EXPECT_NEAR(box->FindChild("Burst")->Position().y, box->FindChild("Prize")->Position().y, 0.01f);

    // Set by hand, as the test does not wait for the win to be recorded. The restart has to read
    // it and put the box away.
    LevelManager::CurrentLevelData()->m_Status = LevelStatus::Completed;
    Level().ReStartLevel();
    EXPECT_FALSE(box->IsActive());
}

/// Whether every corner of what the meshes under the node draw is on the screen.
bool WhollyOnScreen(Node& root) {
    for (const Ref<MeshRenderer>& mesh : root.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds bounds = mesh->WorldBounds();
        if (bounds.Size().y <= 0) continue;  // the prize, before the chest opens
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the corner number choose between the low and high side of x, y and
            // z. Corner 5, binary 101, takes max.x, min.y and max.z.
            const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                             corner & 4 ? bounds.max.z : bounds.min.z};
            const Vec2 onScreen = XY(Camera::Main()->WorldToScreen(point));
            if (onScreen.x < 0 || onScreen.y < 0 || onScreen.x > Screen::Width() || onScreen.y > Screen::Height())
                return false;
        }
    }
    // Also the answer when there is no mesh, or when the meshes there are have no height.
    return true;
}

using SlowLevelFlowTest = LevelFlowTest;

TEST_F(SlowLevelFlowTest, WhereverTheFlagOfATimedLevelIsInSightSoIsItsPrizeChest) {
    EnterMap();
    std::vector<std::string> timed;
    for (const LevelConfigItem& level : Global::LevelConfig().levels)
        if (level.leveltype == LevelType::Limit) timed.push_back(level.id);
    ASSERT_FALSE(timed.empty());
    for (const std::string& id : timed) {
        EnterLevel(id);
        const Ref<Node> chest = Scenes::FindNode("PrizeChest");
        ASSERT_TRUE(chest) << id;
        int framesCut = 0;
        // Looks at each drawn frame for as long as it is in scope, which covers the climb and the
        // 2 s after it. It refers to framesCut and chest, so it is declared after them and goes
        // before them.
        const FrameSystem watch(FramePhase::Draw, [&] {
            if (WhollyOnScreen(Flag()) && !WhollyOnScreen(*chest)) ++framesCut;
        });
        const Value climbed = Do("climb");
        EXPECT_TRUE(climbed["finished"].AsBool()) << id;
        Game().RunSeconds(2);
        EXPECT_EQ(framesCut, 0) << id << ": frames in which the flag is in sight and its chest is cut off";
        Game().Shot(ShotFile(fmt::format("level-prize-{}", id)));
    }
}

TEST_F(LevelFlowTest, TheLastDigitOfTheChosenIdPicksTheHelicopter) {
    EnterMap();
    const Ref<HelicopterDisplay> display = Instantiate(LoadTemplate<HelicopterDisplay>("Helicopters/Display"));
    const Node& anchor = *display->GetNode().FindChild("Model");
    // The first digits do not matter: 1003 ends in 3 and gives the Mammoth, 2017 ends in 7 and
    // gives the Sleigh.
    for (const auto& [id, model] :
         {std::pair{"1003", "Mammoth"}, {"1009", "Robin"}, {"2017", "Sleigh"}, {"", "Robin"}}) {
        Global::GameData()->m_CurrrentHelicopterId = id;
        display->ChangeSkin();
        // A change of skin has to take the former model away, or the second id would leave two
        // under the anchor.
        ASSERT_EQ(anchor.ChildCount(), 1);
        EXPECT_EQ(anchor.Child(0)->Name(), model);
    }
}

}  // namespace
}  // namespace torvane
