/*
 * Checks which missions the picker deals and in what order. Each test writes a small table, sets
 * up what the player has unlocked, finished or already holds, and then asks for a number of
 * missions. Rows are ruled out by these states, so a pick may return fewer than asked for. Where
 * the draw leaves the order open the ids are compared without regard to order, and where one draw
 * would prove little it is repeated.
 */
#include "game/missions/ChallengeMissionPicker.h"
#include "game/missions/MissionPickupPool.h"
#include "game/missions/MissionsFixture.h"
#include "game/progression/zones/ZoneData.h"

namespace torvane {
namespace {

using enum ActionType;
using testing::Each;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class PickerTest : public MissionsTest {
protected:
    static std::vector<std::string> Ids(const ChallengeMissionPicker::Missions& missions) {
        std::vector<std::string> ids;
        for (const auto& mission : missions) ids.push_back(mission->id);
        return ids;
    }
    static ChallengeMissionPicker::Missions Pick(int count) {
        return ChallengeMissionPicker::Instance().PickupMission(count);
    }
};

// The tutorials come by their place in the table, passing over "c1", which stands between them.
// The second pick finds only "t3" left and fills the other place with the challenge. The index
// then stands at 3, the number of tutorials dealt.
TEST_F(PickerTest, TutorialMissionsComeFirstInTheirOrderAtEasy) {
    UseMissions({Row("t1", ShootGrapple, MissionCatalog::Accumulative, MissionPoolType::Common, MissionType::Tutorial),
                 Row("c1", Collision), Row("t2", TouchSnow, {}, {}, MissionType::Tutorial),
                 Row("t3", CollectItem, {}, {}, MissionType::Tutorial)});
    const auto first = Pick(2);
    EXPECT_THAT(Ids(first), ElementsAre("t1", "t2"));
    EXPECT_EQ(first[0]->DifficultyLevel(), MissionDifficultyLevel::Easy);
    EXPECT_EQ(first[0]->targetValue, 5);
    EXPECT_THAT(Ids(Pick(2)), ElementsAre("t3", "c1"));
    EXPECT_EQ(Missions().m_TutorialMissionIndex, 3);
}

TEST_F(PickerTest, RecentlyFinishedKindsAreSkippedOncePerPlaceToFill) {
    UseMissions({Row("panel", GrabCollapsingSnow), Row("hook", ShootGrapple), Row("bump", Collision)});
    // Two places are to be filled, and both entries for "panel" are used up in keeping it out. The
    // entry for "hook" stays in the list, though "hook" itself is dealt.
    Missions().m_LastCompleteActionTypes = {GrabCollapsingSnow, ShootGrapple, GrabCollapsingSnow};
    EXPECT_THAT(Ids(Pick(2)), UnorderedElementsAre("hook", "bump"));
    EXPECT_THAT(Missions().m_LastCompleteActionTypes, ElementsAre(ShootGrapple));
}

TEST_F(PickerTest, HeldKindsHazardsNotMetAndShutZonesStayOut) {
    UseMissions({Row("hook", ShootGrapple), Row("hook2", ShootGrapple), Row("rock", GrabRock),
                 Row("cat", GrabMountaincat), Row("zoned", TouchSnow), Row("free", Collision)});
    // Row 4 is "zoned", which is tied here to a zone that is shut.
    Global::MissionConfig().missions[4].matchZoneId = "1007";
    Game().m_UnlockedLevelElements = {LevelElementType::Rock};
    Zone("1007").m_Status = ZoneStatus::Inaccessible;
    Hold("hook");

    // Five are asked for and two come. "hook2" is out because the held "hook" has the same action,
    // "cat" because its animal is not among the unlocked elements, and "zoned" because of its
    // zone.
    EXPECT_THAT(Ids(Pick(5)), UnorderedElementsAre("rock", "free"));
}

TEST_F(PickerTest, OneTimedAndOneMeasuredMissionAtMost) {
    UseMissions({Row("lava", TouchSnow, MissionCatalog::Time), Row("goat", HookWithGoat, MissionCatalog::Time),
                 Row("cat", StandForMountaincatBitten, MissionCatalog::Time),
                 Row("up", EndlessClimbUp, MissionCatalog::Operation),
                 Row("down", FallingDown, MissionCatalog::Operation), Row("bump", Collision)});
    // Without these elements the goat and cat rows would be ruled out as hazards not met, and the
    // limit on timed missions would hardly be tried.
    Game().m_UnlockedLevelElements = {LevelElementType::Goat, LevelElementType::Mountaincat};
    const auto picked = Pick(6);
    std::vector<MissionCatalog> catalogs;
    for (const auto& mission : picked) catalogs.push_back(mission->Catalog());
    EXPECT_EQ(std::ranges::count(catalogs, MissionCatalog::Time), 1);
    EXPECT_LE(std::ranges::count(catalogs, MissionCatalog::Operation), 1);

    // A held mission counts towards the limit too: while the timed "goat" is held, the timed
    // "lava" must not be dealt. Each also accepts an empty pick, so this checks only what stays
    // out.
    Missions().m_ChallengeMission.clear();
    Hold("goat");
    for (int i = 0; i < 10; ++i) EXPECT_THAT(Ids(Pick(1)), Each(testing::Not("lava")));
}

TEST_F(PickerTest, ASpecialMissionIsMediumOrHardAndADryPoolGivesWayToTheHighestLeft) {
    UseMissions({Row("special", Collision, {}, MissionPoolType::Special),
                 Row("element", TouchSnow, {}, MissionPoolType::Element)});
    Global::MissionConfig().selectionRules = {{.id = "1", .finishedZoneCount = 0, .easyNumber = 1, .commonNumber = 1}};
    // The draw is repeated from an empty list, since a single round could miss an easy special
    // mission by luck.
    for (int i = 0; i < 20; ++i) {
        Missions().m_ChallengeMission.clear();
        const auto picked = Pick(2);
        ASSERT_THAT(Ids(picked), ElementsAre("special", "element"));  // only common is ever drawn, and none is left
        EXPECT_NE(picked[0]->DifficultyLevel(), MissionDifficultyLevel::Easy);
        EXPECT_EQ(picked[1]->DifficultyLevel(), MissionDifficultyLevel::Easy);
    }
}

TEST_F(PickerTest, TheRuleForTheFewestZonesThatThePlayerHasReachedHolds) {
    UseMissions({});
    Global::MissionConfig().selectionRules = {
        {.id = "a", .finishedZoneCount = 6}, {.id = "b", .finishedZoneCount = 0}, {.id = "c", .finishedZoneCount = 3}};
    int open = 0;
    // The first four zones in the map are opened and the others shut.
    for (auto& [id, zone] : Game().m_Zones)
        zone->m_Status = open++ < 4 ? ZoneStatus::Playable : ZoneStatus::Inaccessible;
    // With four zones open, the limits 0 and 3 are both met and 6 is not. The lowest met limit
    // wins, so "b" is chosen and not the closer "c".
    EXPECT_EQ(P_MissionManager::GetSelectionRule()->id, "b");

    // Neither 6 nor 5 is met by four zones. "a" wins by its place in the list, although "c" has
    // the lower limit.
    Global::MissionConfig().selectionRules = {{.id = "a", .finishedZoneCount = 6}, {.id = "c", .finishedZoneCount = 5}};
    EXPECT_EQ(P_MissionManager::GetSelectionRule()->id, "a");  // none reached: the first
}

TEST_F(PickerTest, ARowAddedByHandIsFoundAndDealt) {
    UseMissions({Row("hook", ShootGrapple)});
    MissionConfig& table = Global::MissionConfig();
    // The challenges are asked for once before the row is added, so a list kept from this call
    // would lack the new row and fail the pick below.
    ASSERT_EQ(table.ChallengeMissions().size(), 1u);
    table.AddNewMission("");
    EXPECT_EQ(table.missions.back().id, "new_mission");
    table.missions.back().type = MissionType::Challenge;
    table.missions.back().SetActionType(Collision);
    // The addresses are compared: the lookup returns the row inside the table, not a copy, so
    // adding another row may leave the pointer dangling.
    EXPECT_EQ(table.FindItemById("new_mission"), &table.missions.back());
    EXPECT_THAT(Ids(Pick(2)), UnorderedElementsAre("hook", "new_mission"));
}

TEST_F(PickerTest, APickupPoolOfOneIdGivesNothingAndRefillsShuffled) {
    UseMissions({Row("a", ShootGrapple), Row("b", TouchSnow), Row("c", Collision),
                 Row("t", EndlessClimbUp, MissionCatalog::Time)});
    MissionPickupPool pool = MissionPickupPool::CreatePool(MissionCatalog::Accumulative);
    pool.AddConfig(Global::MissionConfig().missions[0]);
    EXPECT_EQ(pool.PopFirst(), nullptr);
    EXPECT_EQ(pool.GetConfig(0), nullptr);
    EXPECT_EQ(pool.GetConfig("a")->id, "a");

    // "a" is offered a second time and "t" belongs to another catalog, so four rows leave three
    // ids. Taking "c" from the end leaves a, b, and moving the first to the bottom gives b, a.
    for (const MissionConfigItem& row : Global::MissionConfig().missions) pool.AddConfig(row);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.PopLast()->id, "c");
    pool.MoveToBottom(0);
    EXPECT_THAT(pool.Ids(), ElementsAre("b", "a"));
    // The refill also brings back "c", which had been taken out.
    pool.RefillConfigs();
    EXPECT_THAT(pool.Ids(), UnorderedElementsAre("a", "b", "c"));
}

}  // namespace
}  // namespace torvane
