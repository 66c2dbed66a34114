/*
 * Plays through level progression without any gameplay: a test swaps in a small level table, edits
 * the saved level data directly and lets VerifyStatus work out what opens next. The statuses of
 * levels then drive those of zones, the suggested level, the map tag and the game manager's
 * answers. Setting a status alone moves nothing else, so VerifyStatus has to run before followers
 * are checked. The later tests cover survivors' slots and the gadget inventory, whose text form is
 * compared field by field.
 */
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/core/GlobalEvents.h"
#include "game/progression/map/ZoneInfoGoalPanel.h"
#include "support/SavedGameTest.h"

namespace torvane {
namespace {

using enum LevelStatus;
using testing::ElementsAre;

// The sort index is the character code of the id's first letter, so "B" (66) comes before "C" (67)
// wherever the rows stand in the table. An "after" of "0" means that no level has to be done
// first, and a price of 0 that none has to be paid.
LevelConfigItem Row(std::string id, std::string after, LevelType type = LevelType::Normal, int price = 0,
                    std::string zone = "1001") {
    return {.id = id,
            .zoneId = zone,
            .leveltype = type,
            .requireLevelId = after,
            .requireCoinCount = price,
            .sortIndex = id[0]};
}

class ProgressTest : public SavedGameTest {
protected:
    // Writes the status straight into the saved data and then has the game re-evaluate the levels
    // and zones that depend on it.
    static void Complete(std::string_view id) {
        Level(id).m_Status = Completed;
        Game().VerifyStatus();
    }

    static std::vector<LevelStatus> Statuses(std::string_view ids) {
        std::vector<LevelStatus> statuses;
        // Each letter is an id of its own. The view gets an explicit length of one because no
        // terminator follows a letter inside the string, so "CD" asks for level C and then level
        // D.
        for (const char& id : ids) statuses.push_back(Level({&id, 1}).m_Status);
        return statuses;
    }

    static std::string Suggested() {
        // An empty zone id searches across the zones instead of within one.
        const Ref<LevelData> level = Game().GetLastSelectableLevelData("");
        return level ? level->m_LevelId : "none";
    }
};

TEST_F(ProgressTest, ANewGameOpensTheFirstLevelAndShowsTheNextZone) {
    EXPECT_EQ(Zone("1001").m_Status, ZoneStatus::Playable);
    EXPECT_TRUE(Zone("1001").m_ShowNews);
    // Only the zone right after the open one is shown as locked; the one beyond it is out of reach
    // altogether.
    EXPECT_EQ(Zone("1002").m_Status, ZoneStatus::Locked);
    EXPECT_EQ(Zone("1003").m_Status, ZoneStatus::Inaccessible);
    EXPECT_EQ(Level("100102").m_Status, Locked);
    EXPECT_EQ(Suggested(), "100101");
    // The stored day starts as yesterday, so it already differs from today when the game is first
    // opened.
    EXPECT_EQ(DateTime::Parse(Game().m_FirstOpenShopEveryDay), Calendar::LocalNow().Date().AddDays(-1));
}

TEST_F(ProgressTest, UnlocksTravelAlongAChainInAnyOrderAndStopBehindAPrice) {
    // The rows run from last to first, so each level stands before the one it requires. A single
    // pass that trusted the table's order would leave some of them with a stale status.
    UseLevels({Row("D", "C"), Row("C", "B", LevelType::Normal, 100), Row("B", "A"), Row("A", "0")});
    // A is open, and B and C wait behind it as Locked. D lies beyond C's price of 100, so it stays
    // Hidden until C has been unlocked, even once B is complete.
    EXPECT_THAT(Statuses("ABCD"), ElementsAre(Playable, Locked, Locked, Hidden));
    EXPECT_FALSE(Level("C").Unlockable());

    Complete("A");
    Complete("B");
    EXPECT_THAT(Statuses("CD"), ElementsAre(Locked, Hidden));
    // With B done, C can be unlocked, but it keeps the status Locked until that happens: a priced
    // level doesn't open by itself.
    EXPECT_THAT(Game().GetUnlockableLevelData(), ElementsAre(Ref<LevelData>(Level("C"))));

    std::vector<std::string> unlocked;
    GlobalEvents::OnLevelUnlocked.Subscribe(&Game(), [&](const std::string& id) { unlocked.push_back(id); });
    EXPECT_TRUE(Level("C").CommunityUnlockExternal());
    // The second call finds C already open, so it returns false and must not announce the level
    // again.
    EXPECT_FALSE(Level("C").CommunityUnlockExternal());
    EXPECT_THAT(unlocked, ElementsAre("C"));
    EXPECT_THAT(Statuses("CD"), ElementsAre(Playable, Locked));
    // A completed level counts twice and a playable one once: A and B give 2 each, C gives 1 and
    // the locked D nothing.
    EXPECT_EQ(Game().GetUnlockedLevelsCount(), 5);
}

TEST_F(ProgressTest, AZoneIsCompleteWithoutItsSideLevelsAndOpensTheNext) {
    UseLevels({Row("A", "0"), Row("E", "A", LevelType::Endless), Row("L", "A", LevelType::Limit),
               Row("N", "0", LevelType::Normal, 0, "1002")});
    // One survivor is rescued in a normal level and one in a side level. The zone reports 1 of 3
    // below, so side levels add neither to the rescued nor to the total.
    Level("A").SetPickupCollected(2, true);
    Level("L").SetPickupCollected(0, true);
    EXPECT_FALSE(Game().IsEndlessUnlocked());
    Complete("A");

    EXPECT_EQ(Zone("1001").m_Status, ZoneStatus::Completed);
    EXPECT_EQ(Zone("1001").GetHelperCollected(), 1);
    EXPECT_EQ(Zone("1001").GetHelperTotal(), 3);
    EXPECT_FALSE(Zone("1002").m_ShowNews);
    EXPECT_EQ(Game().m_LastUnlockedZoneId, "1002");
    EXPECT_TRUE(Game().IsEndlessUnlocked());
    // E and L are playable by now as well, but a normal level goes before them, even one in the
    // next zone.
    EXPECT_EQ(Suggested(), "N");
}

TEST_F(ProgressTest, APeaksTagShowsALockTheShareOfItsSurvivorsRescuedOrATick) {
    UseLevels(
        {Row("A", "0"), Row("B", "A"), Row("E", "A", LevelType::Endless), Row("N", "0", LevelType::Normal, 0, "1002")});
    // A gives three survivors and B one, out of the six in both. 4 / 6 is 66.67 percent and is
    // shown as 66%, so the share is rounded down.
    for (const int slot : {0, 1, 2}) Level("A").SetPickupCollected(slot, true);
    Level("B").SetPickupCollected(0, true);
    Level("E").SetPickupCollected(0, true);

    const Ref<Node> tag = Spawn("use: UI/Map/ZonePopup");
    ZoneInfoGoalPanel& panel = *tag->GetComponent<ZoneInfoGoalPanel>();
    const Ref<Node> ratio = tag->FindDescendant("Ratio");
    const Ref<Image> icon = tag->FindDescendant("Icon")->GetComponent<Image>();
    // Checks the node as well as the picture, because an icon that is switched off can still hold
    // the picture it last showed.
    const auto isShowing = [&](const char* picture) {
        return icon->GetNode().IsActiveSelf() && icon->Picture() == Resources::Load<Texture>(picture);
    };

    panel.InitialisePanel("1001");
    EXPECT_TRUE(ratio->IsActiveSelf());
    EXPECT_EQ(ratio->GetComponent<Text>()->GetText(), "66%") << "4 of 6: the endless level's survivors do not count";
    EXPECT_FALSE(icon->GetNode().IsActiveSelf());

    // With 6 of 6 rescued the tick takes the place of the percentage. RefreshDisplay reads the
    // zone that InitialisePanel was given last, so that call has to come first.
    for (const int slot : {1, 2}) Level("B").SetPickupCollected(slot, true);
    panel.RefreshDisplay();
    EXPECT_FALSE(ratio->IsActiveSelf());
    EXPECT_TRUE(isShowing("UI/Tick"));

    panel.InitialisePanel("1002");
    EXPECT_TRUE(isShowing("Map/Lock"));

    panel.InitialisePanel("1003");
    EXPECT_FALSE(tag->IsActiveSelf());
    EXPECT_FALSE(icon->GetNode().IsActiveSelf()) << "nothing is shown of a zone out of reach";
    // The tag's own node was switched off above, so the refresh must work on an inactive tag and
    // switch it on again. Zone 1003 has no levels in this table, and its total of zero counts as
    // complete.
    Zone("1003").m_Status = ZoneStatus::Playable;
    panel.RefreshDisplay();
    EXPECT_TRUE(tag->IsActiveSelf());
    EXPECT_TRUE(isShowing("UI/Tick")) << "a zone without survivors has them all";
}

TEST_F(ProgressTest, ALevelBehindOneThatIsNotThereStaysAsItWasAndSaysSo) {
    UseLevels({Row("A", "0"), Row("B", "Z")});
    EXPECT_EQ(Level("B").m_Status, Hidden);
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::Contains("Could not find requirelevel for B"));

    // A different id is reported, yet the zone that comes with it is still taken over.
    Level("A").SetStaticData("Q", "Quarry", "1002");
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("LevelData SetStaticData Error, need to recreate, old:A, new:Q"));
    EXPECT_EQ(Level("A").m_ZoneId, "1002");
}

TEST_F(ProgressTest, TheSuggestionMovesOnThenFallsBackToTheSideLevels) {
    // The side levels stand first in the table, so a search that simply took the first open row
    // would suggest E.
    UseLevels({Row("E", "A", LevelType::Endless), Row("L", "A", LevelType::Limit), Row("A", "0"), Row("B", "A"),
               Row("C", "A")});
    Complete("A");
    // B and C are both open, and the one with the higher sort index is suggested.
    EXPECT_EQ(Suggested(), "C");

    // The statuses are set without VerifyStatus. With the normal levels done the search turns to
    // the side levels, where L sorts after E.
    Level("B").m_Status = Level("C").m_Status = Completed;
    EXPECT_EQ(Suggested(), "L");
    for (const char* id : {"A", "B", "C"}) GameData::TestUnLockLevel(Level(id), true);
    EXPECT_EQ(Suggested(), "E");
}

TEST_F(ProgressTest, EachSearchWantsItsOwnStatuses) {
    // B, C, P and L all wait for A, and P also costs 50, so completing A opens three of the four.
    UseLevels({Row("A", "0"), Row("B", "A"), Row("C", "A"), Row("P", "A", LevelType::Normal, 50),
               Row("L", "A", LevelType::Limit)});
    const auto id = [](const Ref<LevelData>& level) { return level ? level->m_LevelId : "none"; };
    EXPECT_EQ(id(Game().GetLastPlayableLevelData("1001")), "A");
    EXPECT_EQ(id(Game().GetLastSelectableLevelData("1001")), "A");
    EXPECT_EQ(id(Game().GetNextAvailableLevelData("A")), "none") << "each waits for A";

    Complete("A");
    EXPECT_THAT(Statuses("ABCPL"), ElementsAre(Completed, Playable, Playable, Locked, Playable));
    // L is playable and sorts after C, but this search and the next keep to the normal levels.
    EXPECT_EQ(id(Game().GetLastPlayableLevelData("1001")), "C");
    EXPECT_EQ(id(Game().GetNextAvailableLevelData("A")), "C") << "the one further on";
    EXPECT_EQ(id(Game().GetNextAvailableLevelData("C")), "none");
    // A is completed and counts 2; B, C and L are playable and count 1 each; the locked P adds
    // nothing.
    EXPECT_EQ(Game().GetUnlockedLevelsCount(), 2 + 3);

    Level("B").m_Status = Level("C").m_Status = Level("L").m_Status = Completed;
    Level("P").m_Status = Hidden;
    EXPECT_EQ(id(Game().GetLastPlayableLevelData("1001")), "C") << "completed still counts";
    // A selectable level has to be open and not yet completed, whereas the search above also
    // accepts a completed one.
    EXPECT_EQ(id(Game().GetLastSelectableLevelData("1001")), "none");
    EXPECT_EQ(Game().GetUnlockedLevelsCount(), 4 * 2);

    EXPECT_FALSE(Game().IsLevelLocked("P")) << "hidden is not locked";
    Level("P").m_Status = Locked;
    EXPECT_TRUE(Game().IsLevelLocked("P"));
    EXPECT_FALSE(Game().IsLevelLocked("L"));
    // Drops the messages logged so far, so that the empty log below speaks for the next lookups
    // alone.
    TakeLog(LogLevel::Info);
    // "0" and the empty id stand for no level and are answered quietly. An unknown id such as "Q"
    // leaves a message and counts as locked.
    EXPECT_FALSE(Game().GetLevelData("0") || Game().GetLevelData(""));
    EXPECT_TRUE(TakeLog(LogLevel::Info).empty());
    EXPECT_TRUE(Game().IsLevelLocked("Q"));
    EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("Trying to get data for level id Q."));
}

TEST_F(ProgressTest, TheGameManagerAnswersForTheLevelsItKeeps) {
    P_GameManager& manager = *P_GameManager::instance;
    Level("100101").m_BestClimbMeters = 120;
    for (int slot = 0; slot < 3; ++slot) Level("100101").SetPickupCollected(slot, true);
    EXPECT_EQ(P_GameManager::GetBestClimbMeter("100101"), 120);
    EXPECT_EQ(P_GameManager::GetBestClimbMeter("nothing"), 0);
    EXPECT_TRUE(P_GameManager::IsAllPickupCollected("100101"));
    EXPECT_FALSE(P_GameManager::IsAllPickupCollected("100102"));

    TakeLog(LogLevel::Info);
    // The name is looked up in three steps: the zone of the last unlocked level, then the first
    // zone, then a fixed text. A new game has no unlocked level and takes the second step, 100203
    // leads to its zone in the first, and without zones the third is left.
    EXPECT_EQ(manager.GetPeakNameOfLastLevelUnlocked(), "Pinewatch Peak");
    EXPECT_THAT(TakeLog(LogLevel::Info),
                ElementsAre("Cannot get last unlocked level data from last unlocked level: NoUnlockedLevel, assuming "
                            "we are on the first peak named: Zone_Name_1001"));
    Game().m_LastUnlockedLevelId = "100203";
    EXPECT_EQ(manager.GetPeakNameOfLastLevelUnlocked(), "Amber Ridge");
    Game().m_Zones.clear();
    Game().m_LastUnlockedLevelId.clear();
    EXPECT_EQ(manager.GetPeakNameOfLastLevelUnlocked(), "The Mountains");
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("Zone data is null, can't get name of first zone"));

    // The flag closes the lookup even though the level data is still there, so this check comes
    // last.
    manager.m_GameDataInitialised = false;
    EXPECT_FALSE(P_GameManager::GetLevelData("100101")) << "not before the start-up has ended";
}

TEST_F(ProgressTest, ASaveFollowsAChangedTableAndKeepsItsProgress) {
    UseLevels({Row("A", "0"), Row("R", "A")});
    Complete("A");
    const Ref<LevelData> kept = Level("A");
    const Ref<LevelData> retired = Level("R");

    // R leaves the table and N joins it ahead of A. MatchLevelsToTable brings the saved levels in
    // line with the rows, and VerifyStatus then opens N, because A's completion was kept.
    Global::LevelConfig().levels = {Row("N", "A"), Row("A", "0")};
    Game().MatchLevelsToTable(false);
    Game().VerifyStatus();
    // A Ref doesn't keep its level alive: it turns empty when the level is dropped, while the one
    // to A still leads to the same object.
    EXPECT_FALSE(retired);
    EXPECT_TRUE(kept->IsCompleted());
    // The dictionary follows the order of the table, not that of the ids, or A would come first.
    EXPECT_EQ(Game().m_LevelDataDict.begin()->first, "N");
    EXPECT_EQ(Level("N").m_Status, Playable);
}

TEST_F(ProgressTest, ASlotRescuesTheSurvivorThatTheLevelPutsThere) {
    LevelData& level = Level("100102");
    // A level has the slots 0 to 2, so -1 and 3 must be ignored without touching a neighbour. The
    // slot is also the index into the row's pickupIds.
    for (const int slot : {-1, 2, 3}) level.SetPickupCollected(slot, true);
    EXPECT_EQ(level.ReadCollectedList(), "0_0_1");
    EXPECT_THAT(level.GetCollectedMembers(), ElementsAre(Global::GetMemberInfo(level.Config()->pickupIds[2])));
}

TEST_F(ProgressTest, AGadgetSpendsItsBonusBeforeItsStock) {
    // The fields of an entry are id, count, unlocked, slot and worn. An empty entry is skipped, a
    // count of "x" becomes 0, a slot of "abc" becomes -1, and absent fields take the defaults 0,
    // -1 and 0.
    GadgetData inventory{GadgetData::GetGadgetsListFromString("900002_2_1_0_1,,900003_x,900004_2_1_abc")};
    UserGadget gadget(inventory.GetItemDataByType(GadgetType::ThrusterPack));
    std::vector<int> announced;
    GlobalEvents::OnGadgetCountChanged.Subscribe(&gadget, [&](GadgetType, int count) { announced.push_back(count); });
    // Asking for a gadget that the inventory lacks adds an empty entry for it, which is why 900007
    // ends the list below.
    EXPECT_EQ(inventory.GetGadgetCount("900007"), 0);

    gadget.SetExtraCount(2);
    // From a bonus of 2 and a stock of 2, the first call takes 1 of the bonus and the second takes
    // the remaining 1 plus 1 of the stock. The third wants 2 where 1 is left and takes nothing.
    // Only the second changes the stock, so there is one announcement, with the new count 1.
    EXPECT_TRUE(gadget.Consume(1));
    EXPECT_TRUE(gadget.Consume(2));
    EXPECT_FALSE(gadget.Consume(2));
    EXPECT_THAT(announced, ElementsAre(1));
    EXPECT_EQ(inventory.GadgetItemListToString(), "900002_1_1_0_1,900003_0_0_-1_0,900004_2_1_-1_0,900007_0_0_-1_0");
}

TEST_F(ProgressTest, CopyingAnInventoryTakesCountsAndUnlocksButNeitherSlotsNorWhatIsWorn) {
    GadgetData inventory = GadgetData::GetDefaultValue();
    inventory.SetItemSlotId(GadgetType::Radar, 0);
    inventory.SetItemUnlocked(GadgetType::Coolant, true);
    EXPECT_FALSE(inventory.CopyDataFromList({}));

    // Radar takes the count 4 and the unlock but keeps its own slot 0 instead of 2, and isn't
    // worn. Coolant isn't in the list and stays unlocked, and the unknown 900009 is added at the
    // end.
    EXPECT_TRUE(inventory.CopyDataFromList(GadgetData::GetGadgetsListFromString("900001_4_1_2_1,900009_1_1_-1_0")));
    EXPECT_TRUE(inventory.GetGadgetUnlocked(GadgetType::Radar));
    EXPECT_TRUE(inventory.GetGadgetUnlocked("900006"));
    EXPECT_EQ(inventory.GadgetItemListToString(),
              "900001_4_1_0_0,900002_0_0_-1_0,900003_0_0_-1_0,900004_0_0_-1_0,900005_0_0_-1_0,900006_0_1_-1_0,"
              "900009_1_1_-1_0");
}

}  // namespace

}  // namespace torvane
