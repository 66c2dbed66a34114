#include "game/core/config/LevelConfig.h"
#include "game/core/save/LevelData.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/missions/MissionPlayerWatcher.h"
#include "game/missions/MissionsFixture.h"

namespace torvane {
namespace {

using enum ActionType;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The mission manager awake over a new game, its feature open, with two slots and a table of the test's own.
class MissionManagerTest : public MissionsTest {
protected:
    MissionManagerTest() {
        UseMissions({Row("hook", ShootGrapple), Row("bump", Collision)}, 2);
        const Ref<P_MissionManager> asleep = P_MissionManager::instance;
        P_MissionManager::instance = nullptr;
        asleep->GetNode().SetActive(true);
        GlobalEvents::OnMissionListUpdate.Subscribe(m_Listener.Get(), [this] { ++m_ListUpdates; });
        P_GameManager::OnGameDataInitialised.Raise();
    }

    static std::vector<std::string> HeldIds() {
        std::vector<std::string> ids;
        for (const Ref<UserMissionItem>& mission : P_MissionManager::GetCurrentChallengeMissions())
            ids.push_back(mission->id);
        return ids;
    }

    Ref<Node> m_Listener = Node::Create("Listener");
    int m_ListUpdates = 0;
};

TEST_F(MissionManagerTest, ReloadingDrawsAFullSetAgainFromTheKindsThatWereHeld) {
    ASSERT_THAT(HeldIds(), UnorderedElementsAre("hook", "bump"));
    // Timed refills, so that nothing tops the slots up behind the reload's back.
    Level("100203").m_Status = LevelStatus::Completed;
    m_ListUpdates = 0;

    P_MissionManager::instance->ReloadMissions(2);
    EXPECT_THAT(HeldIds(), UnorderedElementsAre("hook", "bump"));
    EXPECT_GE(m_ListUpdates, 1);
}

TEST_F(MissionManagerTest, ATutorialStepWithNothingEverHeldPicksAFullSet) {
    MissionData& missions = Missions();
    const std::vector<Ref<UserMissionItem>> before = P_MissionManager::GetCurrentChallengeMissions();
    GlobalEvents::OnTutorialStepUpdate.Raise(1);
    EXPECT_EQ(P_MissionManager::GetCurrentChallengeMissions(), before) << "missions are held: nothing changes";

    for (const auto& mission : missions.m_ChallengeMission) mission->Dispose();
    missions.m_ChallengeMission.clear();
    missions.m_TutorialMissionIndex = 0;
    m_ListUpdates = 0;
    GlobalEvents::OnTutorialStepUpdate.Raise(2);
    EXPECT_THAT(HeldIds(), UnorderedElementsAre("hook", "bump"));
    EXPECT_GE(m_ListUpdates, 1);
}

/// The watcher on a body with no climber, moved by hand a frame at a time on the endless mountain.
class PlayerWatcherTest : public MissionsTest {
protected:
    PlayerWatcherTest() {
        Play(GameMode::Endless);
        LevelManager::instance->m_GameState = GameState::Normal;
        m_Watcher = m_Body->AddComponent<MissionPlayerWatcher>();
        GlobalEvents::OnActionEvent.Subscribe(m_Body.Get(),
                                              [this](ActionType action, float amount) { m_Amounts[action] += amount; });
        GlobalEvents::OnEndlessNeedHelp.Subscribe(m_Body.Get(), [this](bool need) { m_HelpCalls.push_back(need); });
        RunFrames();
    }

    /// Over that many frames, in equal steps.
    void Move(Vec2 by, int frames = 10) {
        for (int frame = 0; frame < frames; ++frame) {
            m_Body->SetPosition(m_Body->Position() + WithZ(by / static_cast<float>(frames), 0));
            RunFrames();
        }
    }

    float FallenSinceTheLastRise() const { return m_Watcher->InspectFields()["m_fallingHeight"].AsFloat(); }

    Ref<Node> m_Body = Node::Create("Climber");
    Ref<MissionPlayerWatcher> m_Watcher;
    std::map<ActionType, float> m_Amounts;
    std::vector<bool> m_HelpCalls;
};

TEST_F(PlayerWatcherTest, AFreeFallCountsItsMetresAndAnyRiseStartsTheDeadlyDropAgain) {
    Move({0, -20});
    EXPECT_EQ(m_Amounts[FallingDown], 0) << "not falling: hanging on the rope";

    m_Watcher->StartFalling();
    Move({0, -150}, 30);
    Move({0, 1}, 1);
    EXPECT_EQ(FallenSinceTheLastRise(), 0);
    Move({0, -100}, 20);
    EXPECT_NEAR(m_Amounts[FallingDown], 250, 0.01f);
    EXPECT_NEAR(m_Amounts[FlyUpwards], 1, 0.01f);
    EXPECT_NEAR(FallenSinceTheLastRise(), 100, 0.01f);
    Move({0, -101}, 20);
    EXPECT_GT(FallenSinceTheLastRise(), MissionPlayerWatcher::kDeadlyFallMetres);

    // In a sequence, the reference follows the body, so that nothing is counted for the jump when play goes on.
    const float fallen = m_Amounts[FallingDown];
    LevelManager::instance->m_GameState = GameState::ReadyToStart;
    Move({0, -30}, 3);
    LevelManager::instance->m_GameState = GameState::Normal;
    RunFrames();
    EXPECT_NEAR(m_Amounts[FallingDown], fallen, 0.01f);
}

TEST_F(PlayerWatcherTest, StayingInOnePlaceAsksForHelpOnceAndMovingOnWithdrawsIt) {
    Move({3, 8}, 20);  // swinging about inside the box
    RunSeconds(LiveOpsManager::EndlessSosTime() + 1);
    EXPECT_THAT(m_HelpCalls, ElementsAre(true));
    RunSeconds(2);
    EXPECT_THAT(m_HelpCalls, ElementsAre(true)) << "asked once";

    Move({0, 3}, 3);  // 11 metres up from where the box was last reset
    EXPECT_THAT(m_HelpCalls, ElementsAre(true, false));

    // A hooked collapsing panel holds the clock still until the next free fall.
    m_Watcher->StopEndlessHelp();
    RunSeconds(LiveOpsManager::EndlessSosTime() + 1);
    EXPECT_THAT(m_HelpCalls, ElementsAre(true, false));
    m_Watcher->StartFalling();
    RunSeconds(LiveOpsManager::EndlessSosTime() + 1);
    EXPECT_THAT(m_HelpCalls, ElementsAre(true, false, true));
}

}  // namespace
}  // namespace torvane
