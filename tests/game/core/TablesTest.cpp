/*
 * Checks the configuration tables: that the shipped rows hold what the code relies on, that
 * lookups choose the right row or answer with nothing, and that mistakes are reported with their
 * place. Most tests read the tables through Global, whose accessors return references, so an edit
 * changes what later lookups in that test see. Others build a small table by hand or decode one
 * from YAML. The last test replaces the resource folders and therefore starts from the plain scene
 * fixture.
 */
#include "bake/ContentCheck.h"
#include "bake/Yaml.h"
#include "engine/base/BinaryValue.h"
#include "engine/base/Files.h"
#include "game/core/config/CollectionConfig.h"
#include "game/core/config/ModelConfig.h"
#include "game/core/config/SimpleConfig.h"
#include "game/liveops/events/EventConfig.h"
#include "game/tutorial/TutorialManager.h"
#include "support/SavedGameTest.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using TablesTest = SavedGameTest;

TEST_F(TablesTest, ASecondHolderDestroysItself) {
    const Ref<Global> first = Global::instance;
    const Ref<Node> second = Instantiate(LoadTemplate("Global"));
    // The second holder goes away only once frames have run, and its Ref then turns empty.
    RunFrames();
    EXPECT_FALSE(second);
    // The first holder is also tested for being alive, since two empty references would compare
    // equal.
    EXPECT_TRUE(first && Global::instance == first);
}

TEST_F(TablesTest, TheShippedRowsHoldWhatTheCodeCountsOn) {
    // The default inventory has one entry per gadget, so a new gadget row needs a default entry
    // too.
    EXPECT_EQ(Global::GadgetConfig().gadgets.size(), GadgetData::GetDefaultValue().gadgets.size());
    for (const TimerType type : EnumValues<TimerType>())
        EXPECT_EQ(Global::TimerConfig().GetTimerConfig(type) != nullptr, type != TimerType::Default);
    EXPECT_EQ(Global::Config()->DailyLoginConfig.FindItemByWeek("2").size(), 7u);
    // Each group of survivors has exactly one VIP. Going through the members visits a group
    // several times, but it needs no separate list of groups.
    for (const MemberConfigItem& member : Global::MemberConfig().members)
        EXPECT_EQ(std::ranges::count_if(Global::MemberConfig().FindItemsByGroupId(member.m_group_id),
                                        &MemberConfigItem::IsVip),
                  1);

    // The events whose climbs scatter pickups: a coin, a gift and a keepsake of each, and the icons of two of them.
    using enum EventConfig::EventType;
    for (const EventConfig::EventType event : {SprintFestival, SpringEvent, SummerEvent}) {
        for (const CollectItemType kind :
             {CollectItemType::EventCoin, CollectItemType::EventNothing, CollectItemType::EventItem}) {
            EXPECT_TRUE(std::ranges::any_of(Global::CollectionConfig().collections,
                                            [&](const CollectionConfigItem& row) {
                                                // The model has to load too, so a row that names a
                                                // missing one doesn't count.
                                                return row.m_event_id == event && row.m_type == kind &&
                                                       row.ModelPrefab();
                                            }))
                << EnumName(event) << " " << EnumName(kind);
        }
        EXPECT_EQ(Global::EventConfig().GetEvent(event)->m_icons.size(), 2u) << EnumName(event);
    }

    const EndlessChestConfig& chests = Global::Config()->endlessChestConfig;
    for (const char* zone : {"1002", "1003", "1004", "1005"}) {
        // GetMeterList gives the lower ends reached so far, so its size less one is the index of
        // the current chest, and the animation has to bear that number: with one lower end reached
        // it is "0". This holds only while the ranges of a zone leave no gap. The assertion stops
        // at the first wrong height instead of reporting thousands.
        for (int height = 0; height < 2000; ++height)
            ASSERT_EQ(chests.FindAnimation(zone, height), std::to_string(chests.GetMeterList(zone, height).size() - 1));
    }
}

TEST_F(TablesTest, HazardsDecideWhichGadgetsAndMissionsSuitALevel) {
    using enum GadgetType;
    // The first level has goats but no rocks, while the endless one has both. This difference
    // separates several of the cases below.
    UseLevels(
        {{.id = "goats", .zoneId = "1001", .elements = {.countOfWaterfall = 1, .countOfGoat = 2, .countOfHardIce = 1}},
         {.id = "endless",
          .zoneId = "1002",
          .leveltype = LevelType::Endless,
          .elements = {.countOfWaterfall = 1, .countOfRock = 1, .countOfGoat = 1}}});
    EXPECT_THAT(Level("goats").Config()->UnavailableGadgets(), ElementsAre(ExtraGripHook, InflatingZorbBall, Coolant));
    EXPECT_THAT(Level("endless").Config()->UnavailableGadgets(), ElementsAre(Coolant));

    // The flags tell whether the mission can be completed in "goats" and in "endless".
    // GoatKilledByRock needs a goat and a rock, so it fails in the first, and EndlessClimbUp needs
    // an endless level. A zone of 1002 rules out the first level for Collision, but
    // CompleteChallenge passes in both although neither lies in 1003.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"actionType: GrabGoat", true, true},
        {"actionType: GoatKilledByRock", false, true},
        {"actionType: EndlessClimbUp", false, true},
        {"actionType: RescueVIP", true, false},
        {"actionType: Collision, limit_value: true", true, false},
        {"actionType: Collision, matchZoneId: 1002", false, true},
        {"actionType: CompleteChallenge, matchZoneId: 1003", true, true},
    };
    for (const auto& [fields, amongGoats, inEndless] : cases) {
        ReadContext context;
        // Doubled braces come out of the format as single ones, giving for example {id: 1, type:
        // Challenge, actionType: GrabGoat}. Decoding from text also checks the names of the fields
        // and of the action types.
        const auto mission =
            Decode<MissionConfigItem>(ParseYaml(fmt::format("{{id: 1, type: Challenge, {}}}", fields), "row"), context);
        EXPECT_EQ(mission.CanComplete("goats"), amongGoats) << fields;
        EXPECT_EQ(mission.CanComplete("endless"), inEndless) << fields;
    }
}

TEST_F(TablesTest, LevelRowsFindWhatFollowsThemAndSortAcrossZones) {
    using enum LevelType;
    LevelConfig table{
        .levels = {{.id = "A", .zoneId = "1001", .sortIndex = 2},
                   {.id = "B", .zoneId = "1001", .requireLevelId = "A", .pickupIds = {"1", "2", "3"}, .sortIndex = 5},
                   {.id = "C", .zoneId = "1002", .requireLevelId = "A", .sortIndex = 1},
                   {.id = "E1", .zoneId = "1003", .leveltype = Endless},
                   {.id = "P", .zoneId = "1003", .requireCoinCount = 50},
                   {.id = "E2", .zoneId = "1003", .leveltype = Endless}},
        .initialUnlocked = {{.id = "E1", .hasUnlocked = {LevelElementType::Rock}}}};
    const auto ids = [](const std::vector<const LevelConfigItem*>& rows) {
        std::vector<std::string> found;
        for (const LevelConfigItem* row : rows) found.push_back(row->id);
        return found;
    };
    // Rows that require A are found in any zone and come back in table order.
    EXPECT_THAT(ids(table.FindLinkedLevels("A")), ElementsAre("B", "C"));
    EXPECT_TRUE(table.FindLinkedLevels("C").empty());
    // P costs 50 and is passed over. E1 and E2 give no sort index and are equal in it, and the
    // later row is the answer.
    EXPECT_EQ(table.GetFirstLevel("1003")->id, "E2") << "only endless levels are free";
    EXPECT_EQ(table.GetFirstLevel("1009"), nullptr);
    // Within one zone the result is the difference of the sort indexes, 2 - 5. Across zones the
    // zone decides, so C comes after B below although its index is 1 against 5.
    EXPECT_EQ(LevelConfig::CompareLevel(*table.GetLevelById("A"), *table.GetLevelById("B")), -3);
    EXPECT_GT(LevelConfig::CompareLevel(*table.GetLevelById("C"), *table.GetLevelById("B")), 0) << "a later zone";
    EXPECT_TRUE(table.IsElementUnlockedInLevel("E1", LevelElementType::Rock));
    EXPECT_FALSE(table.IsElementUnlockedInLevel("E1", LevelElementType::Goat));
    // E2 has no entry among the initially unlocked, which counts as nothing unlocked.
    EXPECT_FALSE(table.IsElementUnlockedInLevel("E2", LevelElementType::Rock));

    LevelConfigItem& row = table.levels[1];
    // An empty id is refused, and so are the positions -1 and 3, which lie outside the three
    // slots. Only the last case replaces an id, the "2" in the middle.
    for (const auto& [id, pos, taken] : {std::tuple{"", 0, false}, {"9", -1, false}, {"9", 3, false}, {"9", 1, true}})
        EXPECT_EQ(row.SetupPickupId(id, pos), taken) << id << " at " << pos;
    EXPECT_THAT(row.pickupIds, ElementsAre("1", "9", "3"));
}

TEST_F(TablesTest, LookupsTakeTheFirstMatchingRowAndNothingElse) {
    // Both "idle" rows match, but only the first one loops, so the flag shows which row was taken.
    const ModelConfig models{.memeberClips = {{.id = "idle", .loop = true}, {.id = "idle"}},
                             .memberModels = {{.id = "7"}},
                             .itemModels = {{.id = "abc"}}};
    EXPECT_TRUE(models.IsMemberClipsAvailable());
    EXPECT_FALSE(ModelConfig().IsMemberClipsAvailable());
    EXPECT_TRUE(models.GetMemberAnimationClip("idle")->loop);
    EXPECT_EQ(models.GetMemberAnimationClip("wave"), nullptr);
    EXPECT_EQ(models.GetMemberModleConfig("7")->ID(), 7);
    // The row is found by its text, but "abc" is no number and gives the numeric id 0.
    EXPECT_EQ(models.GetItemModleConfig("abc")->ID(), 0);
    EXPECT_EQ(models.GetItemModleConfig("7"), nullptr);

    // Compares addresses, not contents, so two gadgets that share a name would fail: the second
    // would find the row of the first.
    for (const GadgetConfigItem& gadget : Global::GadgetConfig().gadgets)
        EXPECT_EQ(Global::GadgetConfig().FindGadgetByName(gadget.name), &gadget);
    EXPECT_EQ(Global::GadgetConfig().FindGadgetByName("Umbrella"), nullptr);

    // Ranges that overlap: the earlier row gives the chest, and every lower end reached is listed.
    const EndlessChestConfig chests{.chestList = {{.id = "1", .zoneID = "z", .min = 0, .max = 100, .animation = "0"},
                                                  {.id = "2", .zoneID = "y", .min = 0, .max = 999, .animation = "y"},
                                                  {.id = "3", .zoneID = "z", .min = 50, .max = 200, .animation = "1"}}};
    // Both ends belong to a range. 100 is the upper end of row 1 and also lies within row 3, and
    // the earlier row wins; 101 is left to row 3, and 201 lies beyond both. Row 2 covers these
    // heights but belongs to another zone.
    EXPECT_EQ(chests.FindChestByHeight("z", 100), &chests.chestList[0].award);
    EXPECT_EQ(chests.FindAnimation("z", 50), "0");
    EXPECT_EQ(chests.FindAnimation("z", 101), "1");
    EXPECT_FALSE(chests.FindAnimation("z", 201));
    // At 60 the lower ends 0 and 50 have been reached, though FindAnimation would still choose row
    // 1.
    EXPECT_THAT(chests.GetMeterList("z", 60), ElementsAre(0, 50));
}

TEST_F(TablesTest, ALevelsElementsUnlockedFromTheStartAreFoundByItsId) {
    ReadContext context;
    // Decoding from text also turns the element names into their enum values, which a table built
    // in code would skip.
    const auto table = Decode<LevelConfig>(
        ParseYaml("{initialUnlocked: [{id: endless, hasUnlocked: [Rock, Goat]}, {id: bare}]}", "levels"), context);
    EXPECT_TRUE(table.IsElementUnlockedInLevel("endless", LevelElementType::Goat));
    EXPECT_FALSE(table.IsElementUnlockedInLevel("endless", LevelElementType::Mountaincat));
    // The row "bare" exists but has no list, unlike "elsewhere" below, which has no row at all.
    // Both must answer no.
    EXPECT_FALSE(table.FindInitialUnlockedLevel("bare")->IsElementUnlocked(LevelElementType::Rock)) << "no list";
    EXPECT_FALSE(table.IsElementUnlockedInLevel("elsewhere", LevelElementType::Rock));
}

TEST_F(TablesTest, AChestDrawsByWeight) {
    ChestConfigItem chest;
    // The weights add up to 4, so "rare" is expected in a quarter of the 4000 draws, about 1000.
    // The standard deviation is about 27, so the tolerance of 120 lets a chance failure happen
    // only very rarely.
    chest.m_items = {{.m_id = "rare", .weight = 1}, {.m_id = "never", .weight = 0}, {.m_id = "common", .weight = 3}};
    const std::vector<ChestRewardConfig> drawn = chest.LuckyDraw(4000);
    EXPECT_NEAR(std::ranges::count(drawn, "rare", &ChestRewardConfig::m_id), 1000, 120);
    EXPECT_EQ(std::ranges::count(drawn, "never", &ChestRewardConfig::m_id), 0);
    // A chest without items draws nothing, though one draw was asked for.
    EXPECT_TRUE(ChestConfigItem().LuckyDraw(1).empty());
    // The text holds just an id and an amount; the type comes from looking up the id.
    EXPECT_EQ(ChestRewardConfig::CreateFromRaw("900001_2").value().m_type, ItemType::Gadget);
}

TEST_F(TablesTest, EventsKeepTheirProgressSideBySideInTheSave) {
    EventConfigItem& xmas = *Global::EventConfig().GetEvent(EventConfig::EventType::Xmas);
    // Events are separated by a bar. Each starts with its id, followed by pairs of key and value
    // between semicolons.
    Game().m_EventData = "xmas;collect,5|spring_event;reward,2";
    EXPECT_EQ(xmas.GetDataValue("collect", 0), 5);
    xmas.SetDataValue("collect", 35);
    xmas.SetIsFinish(true);
    // The changed event is written anew at the end, so xmas moves behind spring_event, whose own
    // values must stay as they were.
    EXPECT_EQ(Game().m_EventData, "spring_event;reward,2|xmas;collect,35;finish,True");
    EXPECT_TRUE(xmas.IsFinish());

    // A key may have several values. "x" is no number and becomes 0 in its place, so 100 keeps its
    // position.
    xmas.m_config = "step,20,x,100;item,1";
    EXPECT_THAT(xmas.GetConfigValues<int>("step"), ElementsAre(20, 0, 100));
    // The second argument is the least number of values wanted, and the missing one is filled with
    // 0.
    EXPECT_THAT(xmas.GetConfigValues<int>("item", 2), ElementsAre(1, 0));
    EXPECT_EQ(xmas.GetConfigValue("ratio", 7), 7);
}

TEST_F(TablesTest, LookupsAnswerAMissingRowWithNothing) {
    using enum CollectItemType;
    const RewardConfig& rewards = Global::RewardConfig();
    EXPECT_EQ(rewards.GetRewardNumberByItemType(Low), rewards.GetRewardItem("2003")->m_number);
    EXPECT_EQ(rewards.GetRewardNumberByItemType(High), rewards.GetRewardNumberByType(RewardType::Pick_ItemHighValue));
    // A kind of item without a reward row is worth 0, so callers can add the result without a
    // check.
    EXPECT_EQ(rewards.GetRewardNumberByItemType(Clue), 0);
    EXPECT_EQ(rewards.GetRewardNumberByItemType(Unknown), 0);
    EXPECT_EQ(rewards.GetRewardNumberByMemberType(true), rewards.GetRewardItem("1001")->m_number);
    EXPECT_EQ(rewards.GetRewardNumberByMemberType(false), rewards.GetRewardItem("1002")->m_number);
    EXPECT_FALSE(rewards.GetRewardItem("9999"));

    EXPECT_EQ(Global::GetTipsConfig("2")->id, "2");
    EXPECT_FALSE(Global::GetTipsConfig("99"));
    EXPECT_EQ(Global::NewsConfig().GetItemWithID("1002")->name, "News_Title_1002");
    EXPECT_EQ(Global::TimerConfig().GetTimerConfig("3")->m_type, TimerType::MissionReload);
    EXPECT_EQ(Global::GetItemType("100"), ItemType::Coin);
    EXPECT_EQ(Global::GetItemType("nothing"), ItemType::Unknown);
    for (const MissionConfigItem* mission : Global::GetMissionConfigByHUDType(MissionCatalog::Operation))
        EXPECT_EQ(mission->catalog, MissionCatalog::Operation);
    // The loop above passes on an empty list, so this check makes sure that it looked at
    // something.
    EXPECT_FALSE(Global::GetMissionConfigByHUDType(MissionCatalog::Operation).empty());
    EXPECT_TRUE(Global::GetMissionConfigByHUDType(MissionCatalog::Default).empty());

    const DailyLoginConfig& signIn = Global::Config()->DailyLoginConfig;
    // Days count from one, so day 3 is at index 2, and a week has no day 8.
    EXPECT_EQ(signIn.FindItemByDay("2", "3"), signIn.FindItemByWeek("2")[2]);
    EXPECT_FALSE(signIn.FindItemByDay("2", "8"));
    EXPECT_TRUE(DailyLoginConfig().FindItemByWeek("1").empty());

    DialogConfig& dialogs = Global::DialogConfig();
    const DialogConfigItem& line = dialogs.dialogs.front();
    // A line can be found by its number or by its text id, and both lead to the same row.
    EXPECT_EQ(dialogs.GetDialogConfigItemById(line.ID()), &line);
    EXPECT_EQ(dialogs.GetDialogConfigItemById(line.m_id), &line);
    EXPECT_FALSE(dialogs.GetDialogConfigItemById(-5));
    EXPECT_EQ(line.ActorNameKey(), Global::DialogActorConfig().GetDialogActorItemById(line.actor_id)->name_key);
    EXPECT_TRUE(line.Icon());
    // An actor that doesn't exist gives an empty name key and no icon instead of an error.
    DialogConfigItem alone{.m_id = "1", .actor_id = "nobody"};
    EXPECT_EQ(alone.ActorNameKey(), "");
    EXPECT_FALSE(alone.Icon());
    EXPECT_TRUE(DialogConfig::GetDefaultValue().empty());

    CollectionConfig collections;
    // An empty id makes the table choose one, 10001 in an empty table; a given id is kept. Rows
    // are compared by address only after both calls, since adding a row can move the earlier ones.
    collections.AddNewCollection("");
    collections.AddNewCollection("20002");
    EXPECT_EQ(collections.FindItemById("10001"), &collections.collections[0]);
    EXPECT_EQ(collections.collections[1].m_id, "20002");
    EXPECT_FALSE(collections.collections[1].IsLinkedToLevel());
    const CollectionConfigItem& placed = *Global::GetCollectionItem(Global::CollectionConfig().collections[0].m_id);
    EXPECT_TRUE(placed.IsLinkedToLevel());
    // The model is loaded on first use, so it isn't ready until ModelPrefab has been called. The
    // order of these three checks matters.
    EXPECT_FALSE(placed.IsModelPrefabReady());
    EXPECT_TRUE(placed.ModelPrefab());
    EXPECT_TRUE(placed.IsModelPrefabReady());
}

TEST_F(TablesTest, BundlesShowOnceTheirLevelIsDone) {
    ShopBundleConfig& shop = Global::ShopBundleConfig();
    // Id, product and the level that must be done first.
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"2001", "", "100102"},       {"4001", "", ""}, {"3001", "gift.1", ""},
        {"3002", "gift.2", "100101"}, {"1001", "", ""},
    };
    // Only three fields of each row are set below; the others keep what the shipped table gave
    // them.
    shop.bundles.resize(std::size(rows));
    for (int i = 0; const auto& [id, product, level] : rows) {
        ShopBundleConfigItem& bundle = shop.bundles[i++];
        bundle.id = id;
        bundle.product_id = product;
        bundle.product_unlockLevel = level;
    }
    const auto ids = [](const ShopBundleConfig::Bundles& bundles) {
        std::vector<std::string> found;
        for (const ShopBundleConfigItem* bundle : bundles) found.push_back(bundle->id);
        return found;
    };
    EXPECT_THAT(ids(shop.GetGadgetBundle()), ElementsAre("2001", "4001"));
    EXPECT_THAT(ids(shop.GetCoinBundle()), ElementsAre("1001"));
    // For this list it is enough that the level is open: 3002 is in it, although 100101 has not
    // been completed.
    EXPECT_THAT(ids(shop.GetUpdateGiftBundle()), ElementsAre("3001", "3002")) << "100101 is open";
    EXPECT_TRUE(ids(shop.GetUpdateGadgetBundle()).empty()) << "100102 is not";
    EXPECT_EQ(Global::GetShopBundleByProductId("gift.2"), &shop.bundles[3]);
    EXPECT_FALSE(Global::GetShopBundleByProductId("gift.3"));

    TutorialManager::Setup(*P_GameManager::instance);
    ASSERT_FALSE(TutorialManager::IsAllCompleted());
    // This lookup asks for more than the lists above, namely a completed level. An id without a
    // row counts as visible, and so does a bundle that names no level.
    EXPECT_TRUE(shop.GetVisibleBundleByID("9999"));
    EXPECT_TRUE(shop.GetVisibleBundleByID("4001"));
    EXPECT_FALSE(shop.GetVisibleBundleByID("3002")) << "100101 is open but not done";
    Level("100101").m_Status = LevelStatus::Completed;
    EXPECT_TRUE(shop.GetVisibleBundleByID("3002"));
    // 2001 waits for 100102, so completing 100101 doesn't help it.
    EXPECT_FALSE(shop.GetVisibleBundleByID("2001"));
    // The same bundle becomes visible with its level still undone, because the rule applies only
    // while there is a tutorial manager. Running frames lets the destruction take effect first.
    Destroy(TutorialManager::Instance);
    RunFrames();
    EXPECT_TRUE(shop.GetVisibleBundleByID("2001")) << "without tutorials there are none left to do";

    // A line is an id and a count joined by an underscore, and further fields are ignored. A count
    // that is no number becomes 0 and an unknown id keeps its line with the type Unknown, but
    // without an underscore there is no line at all.
    const std::tuple<const char*, std::optional<int>, ItemType> lines[] = {
        {"100_250", 250, ItemType::Coin},
        {"900001_2_9", 2, ItemType::Gadget},
        {"100_x", 0, ItemType::Coin},
        {"404_1", 1, ItemType::Unknown},
        {"100", std::nullopt, ItemType::Unknown},
        {"", std::nullopt, ItemType::Unknown},
    };
    for (const auto& [raw, count, type] : lines) {
        const std::optional<ShopBundleContentItem> line = ShopBundleContentItem::CreateFromRawString(raw);
        // An assertion, because the checks below read the expected count, which is empty in the
        // cases that give no line.
        ASSERT_EQ(line.has_value(), count.has_value()) << raw;
        if (!line) continue;
        EXPECT_EQ(line->count, *count) << raw;
        EXPECT_EQ(line->type, type) << raw;
        EXPECT_EQ(line->id, std::string(raw).substr(0, std::string(raw).find('_'))) << raw;
    }
}

// The lookups below are templates over the row type, so an empty type with the inherited Name is
// enough to try them.
struct Tuning : SimpleConfig {};

TEST_F(TablesTest, TablesThatTheGameCarriesStillAnswer) {
    // Takes a copy, so the edits below leave the shared table alone.
    AssetBundleConfig assets = Global::Config()->assetBundleConfig;
    EXPECT_TRUE(assets.GetBunldeNames().empty());
    assets.assetBundles = {{.name = "zone1"}, {.name = "zone2", .assets = {"a"}}};
    EXPECT_THAT(assets.GetBunldeNames(), ElementsAre("zone1", "zone2"));
    AssetBundleConfigItem& bundle = *assets.GetAssetBundleConfig("zone2");
    EXPECT_FALSE(assets.GetAssetBundleConfig("zone3"));
    // Adding reports whether the list changed: a new asset gives true and one already there false.
    // Removing follows the same rule.
    EXPECT_TRUE(bundle.AddAsset("b"));
    EXPECT_FALSE(bundle.AddAsset("a"));
    EXPECT_TRUE(bundle.RemoveAsset("a"));
    EXPECT_FALSE(bundle.RemoveAsset("a"));
    EXPECT_TRUE(bundle.Exists("b") && !bundle.Exists("a"));

    // Clears earlier warnings so that the exact comparison below sees just the one about the blank
    // name.
    TakeLog(LogLevel::Warning);
    std::vector<Tuning> tunings(2);
    tunings[0].Name = "Soft";
    tunings[1].Name = "Hard";
    EXPECT_EQ(SimpleConfig::GetConfigThatMatchesName(&tunings, "Hard"), &tunings[1]);
    // No name means the first row, with a warning. A name that matches nothing gives no row and an
    // error, as "Medium" shows below.
    EXPECT_EQ(SimpleConfig::GetConfigThatMatchesName(&tunings, std::nullopt), &tunings[0]);
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre("Config name string is blank, choosing default config named: Soft"));
    const std::vector<Tuning> none;
    // The row type has to be spelled out here, because it can't be deduced from a null pointer.
    EXPECT_FALSE(SimpleConfig::GetConfigThatMatchesName<Tuning>(nullptr, "Hard"));
    EXPECT_FALSE(SimpleConfig::GetConfigThatMatchesName(&none, "Hard"));
    EXPECT_FALSE(SimpleConfig::GetConfigThatMatchesName(&tunings, "Medium"));
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("config is null, something has gone horribly wrong.",
                                                      "config length is 0, something has gone horribly wrong.",
                                                      StartsWith("Could not find a config named: Medium in the config "
                                                                 "array: ")));
}

using TableRulesTest = SceneTest;

TEST_F(TableRulesTest, MistakesAreReportedWithTheirLines) {
    const Value holder = ParseYaml(R"(Global:
  m_config:
    zoneConfig: {zones: [{id: 1, sortIndex: 1, name: Nameless}]}
    memberConfig: {members: [{m_id: 11, m_group_id: 1, m_zone_id: 1}]}
    itemConfig: {items: [{id: 100, type: Coin}]}
    chestConfig: {rewards: [{m_id: 1, m_items: [{m_id: 100, m_type: Skin, m_amount: 1}]}]}
    levelConfig:
      levels:
        - {id: 1, zoneId: 1, requireLevelId: 0, pickupIds: [11, 12, 11]}
        - {id: 1, zoneId: 1, requireLevelId: 7}
)",
                                   "Tables");
    const TempFolder data;
    // CheckContent takes no argument, so the broken tables have to lie where the Global template
    // is loaded from, and the quoted lines have to survive the binary form.
    ASSERT_FALSE(Files::Write(data.Path() / "templates/Global.bin", ToBinary(holder)));
    // The shipped folders go first, so that their Global template can't be found in place of this
    // one.
    Resources::RemoveAllFolders();
    Resources::AddFolder(data.Path());

    // A superset is enough, since tables this small may give rise to other reports as well.
    EXPECT_THAT(CheckContent(), testing::IsSupersetOf({
                                    StartsWith("Tables:3: there is no term \"Nameless\""),
                                    StartsWith("Tables:6: item 100 is a Coin"),
                                    StartsWith("Tables:9: there is no pickup \"12\""),
                                    StartsWith("Tables:9: survivor 11 is already placed"),
                                    StartsWith("Tables:10: there is no level \"7\""),
                                    StartsWith("Tables:10: the id 1 is already taken"),
                                    StartsWith("Tables:10: the level needs exactly 3 pickupIds"),
                                }));
}

}  // namespace

}  // namespace torvane
