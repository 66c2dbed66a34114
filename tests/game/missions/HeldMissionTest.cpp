/*
 * Single missions are checked from their saved text through play to their outcome. A mission put
 * into the player's data with Hold listens for actions announced by Raise and gathers progress
 * during an attempt. CleanUncompletedValue then keeps or discards that progress, and reaching the
 * flag settles limit missions. Progress counts in the endless mode, so play tests call
 * Play(GameMode::Endless) before raising actions.
 */
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/save/GameDataSaveable.h"
#include "game/missions/MissionsFixture.h"

namespace torvane {
namespace {

using enum MissionStatus;
using testing::ElementsAre;

class HeldMissionTest : public MissionsTest {
protected:
    HeldMissionTest() {
        UseMissions({Row("jump", ActionType::ShootGrapple), Row("panel", ActionType::GrabCollapsingSnow),
                     Row("limit", ActionType::Collision)});
        // Set on the installed table because UseMissions replaces the rows; index 2 is "limit".
        // Reaching the target of such a mission means failure.
        Global::MissionConfig().missions[2].limit_value = true;
    }
};

struct Saved {
    std::string text;
    MissionStatus status;
    MissionDifficultyLevel difficulty;
    // Compared with DisplayValue, which stops at the target, so it can be lower than the number in
    // the text.
    float current;
    float target;
    float last;
};

TEST_F(HeldMissionTest, ASavedMissionReadsBackFieldByFieldWithDefaultsForWhatIsMissingOrWrongAndIsWrittenAsRead) {
    using enum MissionDifficultyLevel;
    // The fields are id, paid flag, difficulty, current value, target and last value. Status is
    // worked out, not stored: paid and short of the target is Balanced, paid and at the target is
    // Completed. The rows' targets are 5, 10 and 20 from Easy to Hard, as the cases without a
    // target show.
    const Saved cases[] = {
        {"jump,0,2,5.5,10,3", Running, Medium, 5.5f, 10, 3},
        {"jump,0,2,5,0,0", Running, Medium, 5, 10, 0},       // no target: the row's for the difficulty
        {"jump,0,x,?,z,w", Running, Easy, 0, 5, 0},          // nothing parses
        {"jump,0,7,1,0,0", Running, Easy, 1, 5, 0},          // a difficulty that no mission has
        {"jump,0,3", Running, Hard, 0, 20, 0},               // fewer fields keep the row's values
        {"jump", Running, Easy, 0, 5, 0},                    // an id alone is a mission not yet begun
        {"jump,1", Balanced, Easy, 0, 5, 0},                 // paid, and nothing more
        {"jump,1,1,2,5,0", Balanced, Easy, 2, 5, 0},         // paid, short of its target
        {"jump,1,2,10,10,4", Completed, Medium, 10, 10, 4},  // a paid mission at its target reads as done
        {"limit,1,1,2,5,0", Balanced, Easy, 2, 5, 0},
        {"limit,0,1,6,5,0", Failed, Easy, 5, 5, 0},  // a limit already passed
        {" jump ,0,1,1,5,0", Running, Easy, 1, 5, 0},
    };
    for (const Saved& saved : cases) {
        SCOPED_TRACE(saved.text);
        const auto mission = UserMissionItem::FromString(saved.text);
        // An assertion that stops the test, because the pointer is dereferenced below.
        ASSERT_TRUE(mission);
        EXPECT_EQ(mission->Status(), saved.status);
        EXPECT_EQ(mission->DifficultyLevel(), saved.difficulty);
        EXPECT_FLOAT_EQ(mission->DisplayValue(), saved.current);
        EXPECT_FLOAT_EQ(mission->targetValue, saved.target);
        EXPECT_FLOAT_EQ(mission->lastValue, saved.last);
        // The second writing is compared with the first, not with the saved text, since defaults
        // replace whatever was missing or wrong in that text.
        EXPECT_EQ(UserMissionItem::FromString(mission->ToString())->ToString(), mission->ToString());
    }
}

TEST_F(HeldMissionTest, TheWriterGivesWhatTheParserTakesWithAPointForFractions) {
    UserMissionItem& mission = Hold("jump", MissionDifficultyLevel::Hard);
    mission.currentValue = 2.25f;
    mission.lastValue = 1;
    EXPECT_EQ(mission.ToString(), "jump,0,3,2.25,20,1");
    mission.SetStatus(Balanced);
    // Seven digits are too few to restore each float exactly, so what has to hold is that the text
    // stays the same after being read and written again.
    mission.currentValue = 1.0f / 3;
    EXPECT_EQ(mission.ToString(), "jump,1,3,0.3333333,20,1");
    EXPECT_EQ(UserMissionItem::FromString(mission.ToString())->ToString(), mission.ToString());
}

TEST_F(HeldMissionTest, AListDropsOnlyTheEntriesThatNameNoMission) {
    // "gone" has no row, and the blank entry, the one with an empty id and the trailing bar name
    // nothing. Valid neighbours keep their order.
    const MissionData::MissionList list =
        MissionData::MissionItemListFromString("jump,0,1,1,5,0|gone,0,1,0,5,0||,,|panel,0,2,3,10,0|");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->id, "jump");
    EXPECT_EQ(list[1]->id, "panel");
    EXPECT_EQ(MissionData::MissionItemListToString(list), "jump,0,1,1,5,0|panel,0,2,3,10,0");
    EXPECT_TRUE(MissionData::MissionItemListFromString("").empty());
    // Numbers that do not parse and blanks are skipped: 1013 is GrabCollapsingSnow and 1007 is
    // ShootGrapple.
    EXPECT_THAT(MissionData::LastCompleteMissionActionTypesFromString("1013,x,,1007"),
                ElementsAre(ActionType::GrabCollapsingSnow, ActionType::ShootGrapple));
}

TEST_F(HeldMissionTest, TheMissionsSurviveTheSavedGame) {
    Hold("jump").currentValue = 3;
    Hold("panel", MissionDifficultyLevel::Medium);
    Missions().m_LastCompleteActionTypes = {ActionType::Collision, ActionType::TouchSnow};
    Missions().m_TutorialMissionIndex = 2;
    const MissionData loaded = GameDataSaveable::MissionDataFromDict(GameDataSaveable::MissionDataToDict(&Missions()));
    EXPECT_EQ(MissionData::MissionItemListToString(loaded.m_ChallengeMission), "jump,0,1,3,5,0|panel,0,2,0,10,0");
    EXPECT_THAT(loaded.m_LastCompleteActionTypes, ElementsAre(ActionType::Collision, ActionType::TouchSnow));
    EXPECT_EQ(loaded.m_TutorialMissionIndex, 2);
}

TEST_F(HeldMissionTest, ActionsCountOnlyOnTheEndlessMountainAndStopAtTheTarget) {
    UserMissionItem& mission = Hold("jump");
    Play(GameMode::Normal);
    Raise(ActionType::ShootGrapple);
    EXPECT_EQ(mission.DisplayValue(), 0);

    Play(GameMode::Endless);
    Raise(ActionType::ShootGrapple, 3);
    // A different action from the mission's own, so the count stays at 3.
    Raise(ActionType::Collision);
    EXPECT_EQ(mission.DisplayValue(), 3);
    EXPECT_EQ(mission.GetFormatedValue(), "3/5");
    // 3 + 4 = 7 passes the Easy target of 5, so the mission completes and the shown value stops
    // there.
    Raise(ActionType::ShootGrapple, 4);
    EXPECT_EQ(mission.Status(), Completed);
    EXPECT_EQ(mission.DisplayValue(), 5);
    Raise(ActionType::ShootGrapple);
    EXPECT_EQ(mission.DisplayValue(), 5);

    // Disposing clears the progress and ends the listening, as the action raised afterwards shows.
    mission.Dispose();
    EXPECT_EQ(mission.DisplayValue(), 0);
    Raise(ActionType::ShootGrapple);
    EXPECT_EQ(mission.DisplayValue(), 0);
}

TEST_F(HeldMissionTest, TheEndOfAnAttemptCommitsOrThrowsAwayWhatItAdded) {
    Play(GameMode::Endless);
    UserMissionItem& adds = Hold("jump");
    UserMissionItem& oneClimb = Hold("panel");
    Global::MissionConfig().missions[1].catalog = MissionCatalog::SingleLevel;
    // The catalog was changed after the mission was set up, so it is initialised again from its
    // row and then given its difficulty.
    oneClimb.Init(&Global::MissionConfig().missions[1]);
    oneClimb.SetDifficultyLevel(MissionDifficultyLevel::Easy);

    Raise(ActionType::ShootGrapple, 2);
    Raise(ActionType::GrabCollapsingSnow, 2);
    // False commits the attempt. The adding mission keeps its 2, while the one bound to a single
    // level starts from 0 again.
    for (UserMissionItem* mission : {&adds, &oneClimb}) mission->CleanUncompletedValue(false);
    EXPECT_EQ(adds.currentValue, 2);
    EXPECT_EQ(oneClimb.DisplayValue(), 0);

    Raise(ActionType::ShootGrapple, 2);
    // True throws the attempt away, so the total goes back from 4 to the committed 2.
    adds.CleanUncompletedValue(true);
    EXPECT_EQ(adds.DisplayValue(), 2);

    // A completion reached in a thrown-away attempt is lost with it.
    Raise(ActionType::ShootGrapple, 5);
    ASSERT_EQ(adds.Status(), Completed);
    adds.CleanUncompletedValue(true);
    EXPECT_EQ(adds.Status(), Running);
    EXPECT_EQ(adds.DisplayValue(), 2);
}

TEST_F(HeldMissionTest, ALimitFailsAtItsTargetAndIsKeptByReachingTheFlag) {
    Play(GameMode::Endless);
    UserMissionItem& kept = Hold("limit");
    // With no collision counted the limit has held, so reaching the end completes the mission.
    LevelEnd::OnReachedEndOfLevelScreen.Raise();
    EXPECT_EQ(kept.Status(), Completed);

    kept.SetStatus(Running);
    // 7 collisions pass the limit of 5. The failed mission then shows 0 instead of its count, and
    // reaching the end later does not rescue it.
    Raise(ActionType::Collision, 7);
    EXPECT_EQ(kept.Status(), Failed);
    EXPECT_EQ(kept.GetFormatedValue(), "0/5");
    LevelEnd::OnReachedEndOfLevelScreen.Raise();
    EXPECT_EQ(kept.Status(), Failed);
}

TEST_F(HeldMissionTest, AStreakBreaksOnALaunchThatFoundNoPanelAndAFallOnTheNextLaunch) {
    UseMissions({Row("streak", ActionType::GrabCollapsingSnowSequent),
                 Row("fall", ActionType::FallingDown, MissionCatalog::Operation)});
    Play(GameMode::Endless);
    UserMissionItem& streak = Hold("streak");
    UserMissionItem& fall = Hold("fall");

    Raise(ActionType::ShootGrapple);
    Raise(ActionType::GrabCollapsingSnowSequent);
    EXPECT_EQ(streak.DisplayValue(), 1);
    // A panel was caught since the previous launch, so this launch leaves the streak at 1. No
    // panel follows it, which is what breaks the streak at the next launch.
    Raise(ActionType::ShootGrapple);
    Raise(ActionType::FallingDown, 3);
    fall.CleanUncompletedValue(false);
    EXPECT_EQ(streak.DisplayValue(), 1);
    EXPECT_EQ(fall.currentValue, 0);  // not one that adds up: each attempt starts it over

    // Without the reset above, 3 + 3 would pass the Easy target of 5 and complete the fall.
    Raise(ActionType::FallingDown, 3);
    Raise(ActionType::ShootGrapple);  // the panel before it was missed, and the fall is over
    EXPECT_EQ(streak.DisplayValue(), 0);
    EXPECT_EQ(fall.DisplayValue(), 0);
}

TEST_F(HeldMissionTest, ADescriptionCarriesItsTargetAndAMissingTermSaysWhichAction) {
    // The id "200001" has a description text and "untold" has none, so the latter falls back to
    // its term key followed by the action's name.
    UseMissions({Row("200001", ActionType::ShootGrapple), Row("untold", ActionType::GrabRock)});
    UserMissionItem& told = Hold("200001", MissionDifficultyLevel::Medium);
    EXPECT_EQ(told.GetFormatedDesc(), "Fire the hook 10 times (0/10)");
    EXPECT_EQ(Hold("untold").GetFormatedDesc(), "Mission_Desc_untold  [GrabRock] (0/5)");
}

}  // namespace
}  // namespace torvane
