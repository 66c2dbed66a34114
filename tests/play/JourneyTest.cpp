// A newcomer's first two launches, on the shipped first level.
#include "game/climber/PlayerController.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/LevelData.h"
#include "game/tutorial/TutorialManager.h"
#include "play/PlayTest.h"
#include "playtest/Controls.h"

namespace torvane {
namespace {

using JourneyTest = PlayTest;

TEST_F(JourneyTest, FromTheTitleToTheFlagByWayOfARecoveryAndARestartAndTheProgressIsKept) {
    InEarlierLaunch([&] {
        // Reads the state anew at each call, so the later checks see the level as it stands then
        // and not as it was here.
        const auto state = [&] { return Do("state")["gameState"].AsText(); };
        Do("start");
        TutorialManager::FinishAllStep();  // or no recovery would be offered
        Do("level 100101");
        Do("tap-world 2 14");
        Do("wait 12");
        EXPECT_EQ(state(), "Normal");

        LevelManager::instance->m_Player->Kill(CauseOfDeath::Crushed);
        EXPECT_EQ(state(), "DeathSequence");
        Do("click-when-ready Dialog/Buy");
        // These waits give the recovery time to bring the climber back before the next tap fires
        // the rope; that shot must put the state back to Normal.
        Do("wait 3");
        Do("tap-world 2 18");
        Do("wait 1");
        EXPECT_EQ(state(), "Normal");

        LevelManager::instance->m_Player->Kill(CauseOfDeath::Crushed);
        Do("click-when-ready FailButtons/Retry");
        Do("ready");
        EXPECT_TRUE(Do("climb")["finished"].AsBool());
        // The launch ends with this block, so it first waits for the end screen to offer Next.
        RunUntil([] { return Controls::CanPress("NormalButtons/Next"); });
    });

    Do("start");
    const LevelData& first = *P_GameManager::GetLevelData("100101");
    EXPECT_EQ(first.m_Status, LevelStatus::Completed);
    // Both kills count, 1 + 1, although the first was followed by a recovery.
    EXPECT_EQ(first.m_NumTimesFailed, 2);
    EXPECT_EQ(P_GameManager::GetLevelData("100102")->m_Status, LevelStatus::Playable);
}

}  // namespace
}  // namespace torvane
