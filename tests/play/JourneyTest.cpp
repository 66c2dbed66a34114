// A newcomer's first two launches, on the shipped first level.
#include "game/climber/PlayerController.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/LevelData.h"
#include "play/PlayTest.h"
#include "playtest/Controls.h"

namespace torvane {
namespace {

using JourneyTest = PlayTest;

TEST_F(JourneyTest, FromTheTitleToTheFlagByWayOfADeathAndTheProgressIsKept) {
    InEarlierLaunch([&] {
        const auto state = [&] { return Do("state")["gameState"].AsText(); };
        Do("start");
        Do("level 100101");
        Do("tap-world 2 14");
        Do("wait 2");
        EXPECT_EQ(state(), "Normal");

        LevelManager::instance->m_Player->Kill(CauseOfDeath::Crushed);
        EXPECT_EQ(state(), "DeathSequence");
        // TODO: take a recovery first, once there are adverts to offer one for.
        Do("click-when-ready FailButtons/Retry");
        Do("ready");
        EXPECT_TRUE(Do("climb")["finished"].AsBool());
        RunUntil([] { return Controls::CanPress("NormalButtons/Next"); });
    });

    Do("start");
    const LevelData& first = *P_GameManager::GetLevelData("100101");
    EXPECT_EQ(first.m_Status, LevelStatus::Completed);
    EXPECT_EQ(first.m_NumTimesFailed, 1);
    EXPECT_EQ(P_GameManager::GetLevelData("100102")->m_Status, LevelStatus::Playable);
}

}  // namespace
}  // namespace torvane
