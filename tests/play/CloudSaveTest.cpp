// The cloud copy, between launches that stand for two devices on one account.
#include "engine/platform/Preferences.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/cloud/CloudDataSaveable.h"
#include "game/core/save/GameData.h"
#include "game/core/save/SaveFile.h"
#include "play/PlayTest.h"
#include "playtest/Controls.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;

constexpr std::array kLevels{"100101", "100102", "100103"};

class CloudSaveTest : public PlayTest {
protected:
    // Set before the first launch. iOS is needed because Android keeps no cloud copy, as the last
    // test shows.
    CloudSaveTest() {
        m_Options.engine.platform = PlatformKind::IOS;
        ScriptPublisher(R"("isLogin": true)");
    }

    // Takes the members of a JSON object without its braces. The whole file is replaced, so a
    // later script has to repeat any answer it still wants, such as isLogin.
    void ScriptPublisher(const std::string& answers) {
        ASSERT_FALSE(Files::Write(m_DataFolder.Path() / "publisher.json", R"({"answers": {)" + answers + "}}"));
    }

    // With no file or no entry this is the empty text, so a test can check that nothing was
    // uploaded.
    std::string CloudText() const {
        return ParseJson(Files::Read(CloudFile()).value_or("{}")).value()[CloudDataSaveable::kStorageKey].AsText();
    }
    void SetCloudText(const std::string& text) {
        ASSERT_FALSE(Files::Write(CloudFile(), ToJson(Value::Map{{CloudDataSaveable::kStorageKey, text}})));
    }
    // Only for a copy that holds a readable record; tests with a damaged one compare CloudText
    // instead.
    CloudData Cloud() const { return Util::ReadObject<CloudData>(CloudText()).value(); }
    // Changes the version alone and leaves the rest of the record as it was uploaded.
    void StampCloud(const char* version) {
        CloudData record = Cloud();
        record.m_gameDataSaveable->m_CoreVariablesDict.Set(GameDataSaveable::kVersionKey, version);
        SetCloudText(Util::ToJson(record, true));
    }

    /// The coins tell one device's game from another's.
    static void Complete(int levelCount, int coins) {
        for (const char* id : std::span(kLevels).first(levelCount))
            P_GameManager::GetLevelData(id)->m_Status = LevelStatus::Completed;
        // Has to follow the new statuses, since it opens what they lead to: with two levels
        // completed, 100103 becomes playable.
        Global::GameData()->VerifyStatus();
        Global::GameData()->m_NumCredits = coins;
        P_GameManager::instance->SaveAllDataRequest();
    }
    static int Coins() { return Global::GameData()->m_NumCredits; }
    int CoinsInCloud() const { return Cloud().m_gameDataSaveable->m_CoreVariablesDict["m_NumCredits"].AsInt(); }

    void PlayOnAnotherDevice(int levelCount, int coins) {
        InEarlierLaunch([&] {
            EnterMap();
            Complete(levelCount, coins);
        });
        // Without the local save the next launch starts as a second device would, with only the
        // cloud copy to go by. The preferences stay, and with them the tutorial progress.
        fs::remove(m_DataFolder.Path() / "SaveData.dat");
    }

private:
    fs::path CloudFile() const { return m_DataFolder.Path() / "publisher/cloud.json"; }
};

TEST_F(CloudSaveTest, AGameThatIsFurtherOnGoesUpAtQuitAndComesDownElsewhere) {
    PlayOnAnotherDevice(2, 500);
    EXPECT_EQ(Cloud().m_unlockedLevelCount, 8);  // with the three event climbs that the first level opens
    EXPECT_NE(Cloud().m_tutorialData, "");

    EnterMap();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(P_GameManager::GetLevelData("100103")->m_Status, LevelStatus::Playable);

    // Back at the map, the next save is looked at without waiting for a quit.
    Game().RunSeconds(3);
    // Three levels against the two in the cloud, so this game is further on and may replace the
    // copy.
    Complete(3, 600);
    P_GameManager::instance->LoadMainMenu();
    Game().RunSeconds(5);
    P_GameManager::instance->SaveAllDataRequest();
    Game().RunSeconds(1);
    // Checked before any quit, so the upload came from the save at the map.
    EXPECT_EQ(CoinsInCloud(), 600);
}

TEST_F(CloudSaveTest, ATieChangesNeitherCopy) {
    // No level completed on either side. The coins differ, but they don't decide which game is
    // further on.
    PlayOnAnotherDevice(0, 500);
    EnterMap();
    EXPECT_NE(Coins(), 500);
    Quit();
    EXPECT_EQ(CoinsInCloud(), 500);
}

TEST_F(CloudSaveTest, AnInstallWithoutTutorialProgressTakesAnyCopy) {
    PlayOnAnotherDevice(0, 500);
    Game();
    // The same tie as in the test above, but with the tutorial progress wiped before the game data
    // is initialised, which makes the game take the copy.
    Preferences::DeleteAll();
    RunUntil([] { return P_GameManager::instance && P_GameManager::instance->m_GameDataInitialised; });
    EXPECT_EQ(Coins(), 500);
}

TEST_F(CloudSaveTest, AfterATimeOutTheGameStartsAndLooksBeforeItOverwrites) {
    PlayOnAnotherDevice(3, 500);
    // The null leaves the first download without an answer; later ones are answered as usual.
    ScriptPublisher(R"("isLogin": true, "loadToCloud": [null])");
    EnterMap();
    EXPECT_THAT(Do("log").ToText(), testing::HasSubstr("CloudDataManager Loading Timeout!"));
    EXPECT_NE(Coins(), 500);

    Game().RunSeconds(3);
    // This save makes the game look at the cloud again. One level is behind the three it finds
    // there, so the copy must survive the quit.
    Complete(1, 7);
    Game().RunSeconds(2);
    EXPECT_TRUE(CloudDataSaveable::IsRemoteKnown());
    Quit();
    EXPECT_EQ(CoinsInCloud(), 500);
}

TEST_F(CloudSaveTest, ACopyThatCannotBeReadIsNeitherTakenNorOverwritten) {
    SetCloudText("not a record");
    EnterMap();
    // Real progress to upload, so the copy is spared for being unreadable and not for want of
    // anything to save.
    Complete(1, 7);
    Game().RunSeconds(3);
    Quit();
    EXPECT_EQ(CloudText(), "not a record");
}

TEST_F(CloudSaveTest, ACopyThatLacksItsZonesOrAVersionIsNotTaken) {
    PlayOnAnotherDevice(2, 500);
    const std::string whole = CloudText();
    const std::function<void()> damages[]{
        [&] { StampCloud("one.two"); },
        [&] {
            CloudData record = Cloud();
            record.m_gameDataSaveable->m_ZoneDataDicts = {};
            SetCloudText(Util::ToJson(record, true));
        },
    };
    for (const auto& damage : damages) {
        // Starts each round from the undamaged copy, so that the damages don't add up.
        SetCloudText(whole);
        damage();
        InEarlierLaunch([&] {
            EnterMap();
            // The copy has this level completed, so finding it open shows that nothing was taken
            // over.
            EXPECT_FALSE(P_GameManager::GetLevelData(kLevels[0])->IsCompleted());
        });
    }
}

TEST_F(CloudSaveTest, TheEditorKeepsItsCopyInAFile) {
    Game().RunFrames();
    std::vector<std::string> loaded;
    const auto keep = [&](const std::string& text) { loaded.push_back(text); };
    CloudDataSaveable::LoadCloudForEditor(keep);
    CloudDataSaveable::SaveCloudForEditor("雪山");
    CloudDataSaveable::LoadCloudForEditor(keep);

    // Writing the file by hand forgets the copy held from the last download, but only when there is something to write.
    CloudDataSaveable::SetM_LocalCloudData(nullptr);
    CloudDataSaveable::WriteToLocalDataCache("");
    // Null was stored just above and still counts as a held copy: a download that brought nothing
    // differs from no download.
    EXPECT_TRUE(CloudDataSaveable::GetLocalCloudData());
    CloudDataSaveable::WriteToLocalDataCache("峰");
    EXPECT_FALSE(CloudDataSaveable::GetLocalCloudData());
    CloudDataSaveable::LoadCloudForEditor(keep);
    // The first load finds no file and gives the empty text, and the other two give what was last
    // written.
    EXPECT_THAT(loaded, testing::ElementsAre("", "雪山", "峰"));
}

TEST_F(CloudSaveTest, ACopyFromAnOlderReleaseIsMigrated) {
    PlayOnAnotherDevice(1, 500);
    StampCloud("1.1.0");
    EnterMap();
    EXPECT_EQ(Coins(), 500);
    // Only 100101 was completed, so the pickups of this level come from the migration.
    EXPECT_TRUE(P_GameManager::IsAllPickupCollected("100104"));
}

TEST_F(CloudSaveTest, ACopyFromANewerBuildStopsTheGame) {
    PlayOnAnotherDevice(1, 500);
    StampCloud("9.0.0");
    const std::string newer = CloudText();
    RunUntil([] { return Controls::CanPress("Content/Update"); });
    Game().RunSeconds(3);
    // Initialising stays blocked behind the update prompt, and quitting from there must not write
    // over the newer copy.
    EXPECT_FALSE(P_GameManager::instance->m_GameDataInitialised);
    Quit();
    EXPECT_EQ(CloudText(), newer);
}

TEST_F(CloudSaveTest, AndroidKeepsNoCopy) {
    // Replaces the constructor's choice before anything is launched.
    m_Options.engine.platform = PlatformKind::Android;
    PlayOnAnotherDevice(2, 500);
    EXPECT_EQ(CloudText(), "");
}

}  // namespace
}  // namespace torvane
