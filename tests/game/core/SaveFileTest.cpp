/*
 * Follows a game into its save file and back. StoreGameDataToSaveable copies the live game into a
 * record of dictionaries, which Util writes as JSON in Base64; reading reverses both steps, and
 * PopulateGameDataFromSaveable fills a second, empty game. A record needs its dictionaries before
 * it can store anything, so Initialise comes first. The remaining tests damage single values, the
 * text or the path, and check whether a default, a refusal or an error answers.
 */
#include "game/core/save/GameDataSaveable.h"
#include "game/core/save/SaveFile.h"
#include "game/missions/MissionData.h"
#include "support/SavedGameTest.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SaveFileTest : public SavedGameTest {
protected:
    // Sets up the dictionaries, without which storing and populating are refused.
    SaveFileTest() { m_Record.Initialise(&Game()); }

    GameDataSaveable m_Record;
    GameData m_Loaded;
    // The base class is built before the members of this one, so its folder already exists when
    // the path is made.
    std::filesystem::path m_Path = m_DataFolder.Path() / "SaveData.dat";
};

TEST_F(SaveFileTest, TheFileHasItsKeysInTheirOrder) {
    // The clock stands at 1 March 2020, so the "yesterday" that a new game stores is the leap day
    // 2/29/2020.
    Calendar::SetLocalNow(*DateTime::From(2020, 3, 1, 12));
    // The tables are cut to one or two rows so that the expected text stays short and doesn't
    // change with the shipped content.
    Global::ZoneConfig().zones.resize(1);
    Global::CollectionConfig().collections.clear();
    Global::MemberConfig().members.resize(1);
    Global::HelicopterConfig().helicopters.resize(2);
    Global::PlayerSkinConfig().skins.resize(1);
    Global::ShopBundleConfig().bundles.assign(3, {});
    for (int i = 0; auto& pack : Global::ShopBundleConfig().bundles)
        pack.product_id = pack.id = std::to_string(30 + i++);
    P_GameManager::instance->m_BuildVersion = "1.2.3";
    UseLevels({{.id = "100101", .zoneId = "1001"}});
    // The real clock is back before anything is stored, so the dates in the file have to come from
    // the game data and not from the time of saving.
    Calendar::UseSystemTime();

    // The record was first set up from the game as it was before the tables changed, so it is
    // initialised again before storing.
    ASSERT_TRUE(m_Record.Initialise(&Game()) && m_Record.StoreGameDataToSaveable(&Game()));
    // The write returns an error, so false means success.
    ASSERT_FALSE(Util::WriteObjectToFile(m_Path, m_Record));
    // Compares the whole text, order included. The keys are part of the format, odd spellings such
    // as m_CurrrentHelicopterId too: under a corrected name the value in an existing file would
    // not be found and the default would replace it.
    EXPECT_EQ(DecodeBase64(*Files::Read(m_Path)),
              R"({"_CoreVariablesDict":{"m_NumPermanentPickupsCollected":0,"m_NumCredits":0,)"
              R"("m_LastCompletedLevelId":"NoPlayedLevel","m_LastUnlockedLevelId":"NoUnlockedLevel",)"
              R"("m_LastUnlockedZoneId":"1001","m_LastPlayedLevelIsFirstPlay":false,"m_FirstShowHelicopter":true,)"
              R"("m_HasRemoveInterstitalAds":false,"m_CreditsOwedFromPlayingLevel":0,)"
              R"("m_BonusChallengeModeUnlocked":false,"m_EndlessMountainUnlocked":false,)"
              R"("m_TotalLifeTimePlayTimeLastSave":0,"m_NumPurchasesMade":0,"m_NumTimesAttemptedEndlessMountain":0,)"
              R"("m_NumCoinEarningAdsWatched":0,"m_NumTimesLoadedAnyChallengeLevel":0,"m_NumTimesOpenedShopScreen":0,)"
              R"("m_NumRecoveriesOfferedEver":0,"m_NumRecoveriesTakenEver":0,"m_LastDailyLoginCollected":"",)"
              R"("m_LastGadgetFreeTimeData":"2/29/2020","m_UnlockedElements":"","m_FirstOpenShopEveryDay":"2/29/2020",)"
              R"("m_CurrentCharId":"1000150","m_CurrrentHelicopterId":"1000",)"
              R"("m_UnlockHelicopterData":"1000,True;1001,False","m_UnlockSkinData":"1000150,True",)"
              R"("m_PurchaseGiftPackData":"30,false;31,false","m_EventData":null,"m_CurrrentGameVersionData":"1.2.3",)"
              R"("m_KEY_DailyLandingTime":"0_false","m_KEY_DailyLoginNum":"0_false_0"},)"
              R"("_LevelDataDicts":{"100101":{"m_LevelId":"100101","m_Status":2,"m_TimeTookToComplete":0,)"
              R"("m_PreviousStarRating":-1,"m_NumTimesCompletedLevel":0,"m_NumTimesFailed":0,"m_BestClimbMeters":0,)"
              R"("m_PickupsCollected":"0_0_0"}},)"
              R"("_ZoneDataDicts":{"1001":{"m_ZoneId":"1001","m_ZoneStatus":2,"m_ShowNews":true,)"
              R"("m_ZoneShowComplete":false,"m_ZoneLastCompleteMissionId":""}},)"
              R"("_CollectionDataDicts":{"10101":{"m_CollectionId":"10101","m_CollectionStatus":0}},)"
              R"("_MissionDataDict":{"m_ChallengeMission":"","m_LastCompleteMissionActionTypes":"",)"
              R"("m_TutorialMissionIndex":0},"_GadgetDataDict":{},"_DialogDataDict":{}})");
}

TEST_F(SaveFileTest, APlayedGameComesBackWholeAndRetiredIdsStayInTheFile) {
    Game().m_NumCredits = 1234;
    Game().m_EventData = "xmas;collect,35";
    Game().m_DailyLoginNum = "3_true_20200301";
    Game().m_DialogData = {4, 7};
    Game().m_UnlockedLevelElements = {LevelElementType::Goat, LevelElementType::Rock};
    Game().m_GadgetData = GadgetData::GetDefaultValue();
    Game().m_GadgetData->SetItemCount(GadgetType::Radar, 5);
    Game().m_MissionData->m_TutorialMissionIndex = 2;
    Game().m_CollectionDataDict["500001"].m_Status = CollectionStatus::Picked;
    // This also collects the pickups of the zone's levels, which the last check of this test
    // relies on.
    Game().UnLockAllLevel("1001");
    Level("100102").m_NumTimesFailed = 9;
    Level("100102").m_BestClimbMeters = 80;
    Zone("1001").m_ShowComplete = true;
    Zone("1001").m_LastCompleteMissionId = "12";
    // Puts a level into the record that no table row knows. Storing has to update the entries of
    // known levels and leave this one in place, not rebuild the dictionary.
    m_Record.m_LevelDataDicts.Set("retired", m_Record.m_LevelDataDicts["100101"]);
    ASSERT_TRUE(m_Record.StoreGameDataToSaveable(&Game()));
    ASSERT_FALSE(Util::WriteObjectToFile(m_Path, m_Record));

    std::optional<GameDataSaveable> read = Util::ReadObjectFromFile<GameDataSaveable>(m_Path);
    ASSERT_TRUE(read && read->PopulateGameDataFromSaveable(m_Loaded));
    // Drops the retired level from the loaded game. The record that was read still has it, so
    // storing over that record must give the same JSON as before.
    m_Loaded.MatchLevelsToTable(false);
    ASSERT_TRUE(read->StoreGameDataToSaveable(&m_Loaded));
    EXPECT_EQ(ToJson(read->ToValue()), ToJson(m_Record.ToValue()));
    EXPECT_EQ(m_Loaded.m_NumCredits, 1234);
    EXPECT_EQ(m_Loaded.m_GadgetData->GetGadgetCount(GadgetType::Radar), 5);
    EXPECT_THAT(*m_Loaded.m_DialogData, ElementsAre(4, 7));
    EXPECT_TRUE(m_Loaded.GetLevelData("100102")->IsAllPickupCollected());
}

TEST_F(SaveFileTest, MissingAndDamagedValuesTakeTheirDefaults) {
    Value& core = m_Record.m_CoreVariablesDict;
    // Text where a number belongs isn't converted: the credits become 0, not 500. The next value,
    // 2 to the power of 40, doesn't fit a 32-bit int and becomes 0 as well, rather than its lower
    // bits.
    core.Set("m_NumCredits", "500");
    core.Set("m_NumPurchasesMade", int64_t{1} << 40);
    // The flag after the underscore is missing, so the whole value falls back to "0_false".
    core.Set("m_KEY_DailyLandingTime", "20200301");
    core.EditMap().Remove("m_CurrentCharId");
    // Two slots where three belong discard the list as a whole; the first two aren't kept. The
    // level's other fields are absent and take their defaults.
    m_Record.m_LevelDataDicts.Set("100101", Value::Map{{"m_PickupsCollected", "1_1"}});
    // An empty gadget dictionary loads as the default inventory with its six gadgets, not as an
    // empty one.
    m_Record.m_GadgetDataDict = {};

    ASSERT_TRUE(m_Record.PopulateGameDataFromSaveable(m_Loaded));
    EXPECT_EQ(m_Loaded.m_NumCredits + m_Loaded.m_NumPurchasesMade, 0);
    EXPECT_EQ(m_Loaded.m_DailyLandingTime, "0_false");
    EXPECT_EQ(m_Loaded.m_CurrentCharId, "1000150");
    EXPECT_EQ(m_Loaded.GetLevelData("100101")->ReadCollectedList(), "0_0_0");
    EXPECT_EQ(m_Loaded.m_GadgetData->gadgets.size(), 6u);
    EXPECT_THAT(m_Loaded.m_UnlockedLevelElements, ElementsAre(LevelElementType::CollapsingSnow));
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::Contains(">>>>> key: m_NumCredits"));
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                testing::Contains("This key didn't exist in save data so setting default value: m_CurrentCharId"));
}

TEST_F(SaveFileTest, WhatIsNoRecordIsRefused) {
    const std::string whole = Util::ToJson(m_Record, true);
    // Half of the text, rounded down to a multiple of four, is still valid Base64, so it is the
    // JSON inside that breaks off. The other texts are empty, not encoded, no map at the top, or
    // hold a value of the wrong type further down.
    for (const std::string& text : {std::string(), whole.substr(0, whole.size() / 8 * 4), Util::ToJson(m_Record, false),
                                    EncodeBase64("[]"), EncodeBase64(R"({"_LevelDataDicts":{"1":7}})"),
                                    EncodeBase64(R"({"_DialogDataDict":{"m_UserDialogs":["x"]}})")}) {
        EXPECT_FALSE(Util::ReadObject<GameDataSaveable>(text)) << text;
    }

    // An empty map can be read, but the record then lacks its dictionaries. Populating sets up the
    // core values, stops at the missing levels and leaves the record incomplete.
    std::optional<GameDataSaveable> hollow = Util::ReadObject<GameDataSaveable>(EncodeBase64("{}"));
    EXPECT_FALSE(hollow.value().IsComplete());
    TakeLog(LogLevel::Error);
    EXPECT_FALSE(hollow->PopulateGameDataFromSaveable(m_Loaded));
    EXPECT_THAT(TakeLog(LogLevel::Error),
                ElementsAre("No dictionary setup for game data core values. Initialising one now with defaults to try "
                            "and get out of this horrible situation...",
                            "m_LevelDataDict in GameData is null, cannot initialise GameDataSaveable."));
    EXPECT_FALSE(hollow->IsComplete());
    EXPECT_FALSE(hollow->StoreGameDataToSaveable(&Game()));
    // The loaded game was never filled, so storing it is refused, and the refusal must come before
    // anything in the good record is overwritten.
    EXPECT_FALSE(m_Record.StoreGameDataToSaveable(&m_Loaded));
    EXPECT_EQ(Util::ToJson(m_Record, true), whole);
}

TEST_F(SaveFileTest, AFailedWriteIsNotReportedAsSaved) {
    ASSERT_FALSE(Util::WriteObjectToFile(m_Path, m_Record));
    // A regular file stands where the folder would have to be, so the write fails whatever rights
    // the test runs with. Here true means that an error came back.
    EXPECT_TRUE(Util::WriteObjectToFile(m_Path / "below a file", m_Record));
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Could not write")));
}

}  // namespace

}  // namespace torvane
