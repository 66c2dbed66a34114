/*
 * Checks how held missions turn from completed to balanced and what is paid on the way. Actions or
 * direct values complete a mission, a payout then adds up the rewards, and a mission already
 * balanced brings nothing more.
 */
#include "game/missions/MissionsFixture.h"

namespace torvane {
namespace {

using enum MissionStatus;

class PayoutTest : public MissionsTest {
protected:
    PayoutTest() {
        UseMissions({Row("others", ActionType::CompleteChallenge), Row("hook", ActionType::ShootGrapple),
                     Row("panel", ActionType::GrabCollapsingSnow)});
        // Row 0 is "others"; with a target of 1, a single completed challenge finishes it.
        Global::MissionConfig().missions[0].easyValue = 1;
        Play(GameMode::Endless);
    }
};

TEST_F(PayoutTest, PayingOneMissionCanCompleteAnEarlierOneWhichIsPaidToo) {
    UserMissionItem& others = Hold("others");
    UserMissionItem& hook = Hold("hook");
    UserMissionItem& panel = Hold("panel");
    Raise(ActionType::ShootGrapple, 5);
    ASSERT_EQ(hook.Status(), Completed);
    ASSERT_EQ(others.Status(), Running);

    // "others" stands before "hook" in the list and completes only while "hook" is being paid, so
    // one forward pass would miss it. Both are easy, hence 10 + 10 = 20.
    EXPECT_EQ(P_MissionManager::PayCompletedMissions(false), 20);
    EXPECT_EQ(others.Status(), Balanced);
    EXPECT_EQ(hook.Status(), Balanced);
    EXPECT_EQ(panel.Status(), Running);
    EXPECT_EQ(P_MissionManager::PayCompletedMissions(false), 0);
}

TEST_F(PayoutTest, TheDirectPayoutGoesIntoTheSavedCoinsOnce) {
    Hold("hook");
    Hold("panel").SetValueCompleted();
    const int before = Game().m_NumCredits;
    P_MissionManager::instance->CheckBalance();
    P_MissionManager::instance->CheckBalance();
    // Only "panel" is complete, so two balance checks add its easy reward of 10 once.
    EXPECT_EQ(Game().m_NumCredits, before + 10);
}

TEST_F(PayoutTest, AZoneMissionIsWorkedOutFromItsLevelsAndPaidAtOnce) {
    MissionConfigItem story = Row("story", ActionType::CompleteNewLevel, {}, {}, MissionType::Story);
    story.matchZoneId = "1001";
    story.easyValue = 2;
    UseMissions({story});
    UserMissionItem& mission = Hold("story");
    const GameData::Levels levels = Game().LevelsOfZone("1001");
    ASSERT_GE(levels.size(), 2u);
    levels[0]->m_Status = LevelStatus::Completed;
    // The statuses are written straight into the levels, so Validate has to count them: one of two
    // leaves the mission running, two of two balance it without a separate payout call.
    mission.Validate();
    EXPECT_EQ(mission.currentValue, 1);
    EXPECT_EQ(mission.Status(), Running);

    levels[1]->m_Status = LevelStatus::Completed;
    mission.Validate();
    EXPECT_EQ(mission.Status(), Balanced);
    EXPECT_EQ(Zone("1001").m_LastCompleteMissionId, "story");
}

}  // namespace
}  // namespace torvane
