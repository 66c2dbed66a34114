// The save file, as whole launches of the game write it and find it.
#include <sys/resource.h>

#include <csignal>

#include "engine/base/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/save/GameData.h"
#include "game/core/save/GameDataSaveable.h"
#include "game/core/save/SaveFile.h"
#include "game/progression/P_EconomyManager.h"
#include "game/progression/collections/MemberConfig.h"
#include "game/ui/notices/UIMessageBox.h"
#include "play/PlayTest.h"
#include "playtest/Controls.h"
#include "support/OldSave.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using enum P_GameManager::VersionType;

constexpr auto kFirstLevel = "100101";
// A new game starts with no coins, so finding exactly this many after a restart shows that they
// came out of the file.
constexpr int kCoins = 777;

// The three numbers are compared as numbers and not as text: by text, 1.10.0 would come before
// 1.9.0. A build that is newer in its last number alone is Normal, one that is newer in the first
// or second is compatibility, and an older build is Updata even if only the last number differs. A
// version that is not three numbers gets no answer, except that an empty one in the save counts as
// an older release.
TEST(SaveVersionTest, OnlyAnOlderReleaseMigratesAndAnyNewerBuildIsRefused) {
    const std::tuple<const char*, const char*, std::optional<P_GameManager::VersionType>> cases[]{
        {"1.2.0", "1.2.0", Normal},         {"1.2.3", "1.2.5", Normal},        {"1.2.0", "1.3.0", compatibility},
        {"1.9.0", "1.10.0", compatibility}, {"1.9.9", "2.0.0", compatibility}, {"", "1.2.0", compatibility},
        {"1.2.5", "1.2.3", Updata},         {"2.0.0", "1.9.9", Updata},        {"1.2", "1.2.0", std::nullopt},
        {"1.x.0", "1.2.0", std::nullopt},
    };
    for (const auto& [save, build, expected] : cases)
        EXPECT_EQ(P_GameManager::JugdingVersionNumIsUp(save, build), expected) << save << " in " << build;
}

class SavedGamePlayTest : public PlayTest {
protected:
    static P_GameManager& Manager() { return *P_GameManager::instance; }
    fs::path SavePath() const { return m_DataFolder.Path() / "SaveData.dat"; }
    std::string SaveText() const { return Files::Read(SavePath()).value_or(""); }

    /// Runs until the start-up is over and its own saves are written.
    void StartUp() {
        // The pointer is tested first because Manager() would follow it while it is still null.
        RunUntil([] { return P_GameManager::instance && Manager().m_GameDataInitialised; });
        Game().RunSeconds(2);
        // Subscribed after the two seconds, so that m_Saves counts the saves a test asks for and
        // not those of the start-up.
        GlobalEvents::OnGameDataSaved.Subscribe(&Game(), [this] { ++m_Saves; });
    }

    /// An earlier launch that finished the first level, and was closed straight after.
    void PlayEarlier() {
        InEarlierLaunch([&] {
            StartUp();
            Global::GameData()->m_NumCredits = kCoins;
            P_GameManager::GetLevelData(kFirstLevel)->m_Status = LevelStatus::Completed;
            // No frame is run after the request, so the coins and the level reach the file only if
            // quitting writes what is still waiting.
            Manager().SaveAllDataRequest();
        });
    }

    // Reads the file into a record, changes it and writes it back without the game. The save has
    // to exist and be readable, since value() throws on an empty result, so another launch must
    // have written it before.
    void EditSave(const std::function<void(GameDataSaveable&)>& edit) {
        GameDataSaveable record = Util::ReadObjectFromFile<GameDataSaveable>(SavePath()).value();
        edit(record);
        ASSERT_FALSE(Util::WriteObjectToFile(SavePath(), record));
    }
    void StampSave(const Value& version) {
        EditSave([&](GameDataSaveable& record) { record.m_CoreVariablesDict.Set(record.kVersionKey, version); });
    }

    /// All that the message box says, or nothing if there is none.
    static std::string MessageWords() {
        std::string words;
        for (const Ref<UIMessageBox>& box : Scenes::FindComponents<UIMessageBox>()) {
            for (const Ref<Text>& text : box->GetNode().GetComponentsInChildren<Text>()) words += text->GetText() + '|';
        }
        return words;
    }

    // Goes up when OnGameDataSaved is raised, which a failed save does not do.
    int m_Saves = 0;
};

TEST_F(SavedGamePlayTest, ProgressOutlastsAQuitThatComesBeforeItsSaveIsDue) {
    PlayEarlier();
    StartUp();
    EXPECT_FALSE(Manager().m_FreshStart);
    EXPECT_EQ(Global::GameData()->m_NumCredits, kCoins);
    // PlayEarlier marked only the first level, so the game itself has opened the second as a
    // result.
    EXPECT_EQ(P_GameManager::GetLevelData("100102")->m_Status, LevelStatus::Playable);
}

TEST_F(SavedGamePlayTest, RequestsShareAWriteAndWaitForTimeToRun) {
    StartUp();
    for (int request = 0; request < 10; ++request, Game().RunFrames(2)) Manager().SaveAllDataRequest();
    // The wait has to end between the storing and the writing of the first save. Before the
    // storing, the next request would share that write and the count would stay at 1.
    Game().RunSeconds(0.22f);
    Manager().SaveAllDataRequest();  // the first save has been stored by now, and is not yet written
    Game().RunSeconds(2);
    EXPECT_EQ(m_Saves, 2);

    // Frames still run at a time scale of 0, but the delay before a write does not pass. The
    // request made now has to be kept until the scale is back at 1, since no other follows it.
    Clock::SetTimeScale(0);
    Manager().SaveAllDataRequest();
    Game().RunSeconds(2);
    EXPECT_EQ(m_Saves, 2);
    Clock::SetTimeScale(1);
    Game().RunSeconds(1);
    EXPECT_EQ(m_Saves, 3);
}

TEST_F(SavedGamePlayTest, SavesLessThanASecondApartStillAddUpThePlayTime) {
    StartUp();
    const int before = Global::GameData()->m_TotalLifeTimePlayTimeLastSave;
    for (int save = 0; save < 30; ++save, Game().RunSeconds(0.7f)) Manager().SaveAllDataRequest();
    EXPECT_NEAR(Global::GameData()->m_TotalLifeTimePlayTimeLastSave - before, 30 * 0.7f, 1.5f);
}

TEST_F(SavedGamePlayTest, ASaveThatFailsIsNotReportedAndTheNextOneWorks) {
    StartUp();
    const auto save = [&] {
        Manager().SaveAllDataRequest();
        Game().RunSeconds(1);
    };
    fs::remove(SavePath());
    // A folder now stands where the file belongs, and one inside it keeps it from being empty, so
    // that it cannot simply be replaced by a file.
    fs::create_directories(SavePath() / "in the way");
    save();
    EXPECT_EQ(m_Saves, 0);

    fs::remove_all(SavePath());
    // The second failure comes from the data and not from the disk: the levels are taken out of
    // the record and kept for later. With the path cleared before, the missing file afterwards
    // shows that no partial record was written.
    const Value levels = std::exchange(Manager().m_GameDataSaveable->m_LevelDataDicts, Value());
    save();
    EXPECT_EQ(m_Saves, 0);
    EXPECT_FALSE(fs::exists(SavePath()));

    Manager().m_GameDataSaveable->m_LevelDataDicts = levels;
    save();
    EXPECT_EQ(m_Saves, 1);
}

TEST_F(SavedGamePlayTest, AFullDiskOrAKillInMidWriteLeavesTheEarlierSave) {
    PlayEarlier();
    const std::string earlier = SaveText();
    // A file that outgrows this limit raises a signal: ignored, the write fails; otherwise the process dies there.
    const auto saveWithLittleRoom = [&](void (*onSignal)(int)) {
        // Half of the earlier save: if that was 8,000 bytes, writing stops at 4,000, well short of
        // a save of about the same size.
        const rlimit room{earlier.size() / 2, earlier.size() / 2};
        std::signal(SIGXFSZ, onSignal);
        setrlimit(RLIMIT_FSIZE, &room);
        StartUp();
        Manager().SaveAllDataRequest();
        Game().RunSeconds(1);
        // The count becomes the exit code, so 0 means that no save was reported. _exit leaves at
        // once, without destructors or exit handlers that could still write.
        _exit(m_Saves);
    };
    // Each EXPECT_EXIT runs in a child process, so the limit and the handler are gone with it, and
    // this process can play on normally below.
    EXPECT_EXIT(saveWithLittleRoom(SIG_IGN), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(saveWithLittleRoom([](int) { raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(SaveText(), earlier);
    StartUp();
    EXPECT_EQ(Global::GameData()->m_NumCredits, kCoins);
}

/// A disk with only so many bytes left on it, for as long as this lasts.
class FullDisk {
public:
    // The limit is one setting for the whole process. The destructor lifts it altogether rather
    // than restoring an earlier one, so two of these must not overlap.
    explicit FullDisk(uintmax_t room = 0) { Files::SetFreeSpaceForTesting(room); }
    ~FullDisk() { Files::SetFreeSpaceForTesting(std::nullopt); }
    FullDisk(const FullDisk&) = delete;
};

TEST_F(SavedGamePlayTest, AProgressThatCannotBeSavedIsToldOnceAndSavedWhenTheDiskHasRoomAgain) {
    const auto kept = [&] {
        const std::optional<GameDataSaveable> record = Util::ReadObjectFromFile<GameDataSaveable>(SavePath());
        return record ? record->m_CoreVariablesDict["m_NumCredits"].AsInt() : -1;
    };
    // No save is requested here, so awarding has to bring one about by itself; the second gives it
    // time to be tried.
    const auto award = [&](int coins) {
        P_EconomyManager::instance->AwardCredits(coins);
        Game().RunSeconds(1);
    };
    const auto toldWords = [&] {
        std::string words;
        for (const Ref<UIMessageBox>& box : Scenes::FindComponents<UIMessageBox>()) {
            if (!box->GetNode().IsActive()) continue;
            for (const Ref<Text>& text : box->GetNode().GetComponentsInChildren<Text>()) words += text->GetText() + '|';
        }
        return words;
    };
    EnterMap();
    award(1800 - Global::GameData()->m_NumCredits);
    ASSERT_EQ(kept(), 1800);

    // In the first round the file stays at 1800 while the purse goes to 1980 and then 1990; the
    // last award makes 2000 and saves it. The second round starts from there, and being told again
    // in it shows that the successful save has reset the notice.
    for (const auto& [language, reason] : {std::pair{"zh-CN", "磁盘已满"}, std::pair{"en", "The disk is full"}}) {
        Manager().SetLanguage(language);
        {
            const FullDisk full;
            award(90);
            award(90);
            EXPECT_EQ(Global::GameData()->m_NumCredits, kept() + 180);
            EXPECT_THAT(toldWords(), HasSubstr(reason)) << language;
        }
        Game().RunSeconds(2);  // for the coins to count up
        for (const Ref<Text>& text : Text::FindOverflowing()) ADD_FAILURE() << text->DebugName() << " overflows";
        Game().Shot(ShotFile(fmt::format("SaveFailed-{}", language)));
        {
            // Nothing is awarded between the two spells of a full disk, so this failure belongs to
            // the one already told.
            const FullDisk full;
            Game().Click("Button1");
            award(10);
            EXPECT_EQ(toldWords(), "") << "told twice";
        }
        // The next save finds room, and a later failure is told again.
        award(10);
        EXPECT_EQ(kept(), Global::GameData()->m_NumCredits);
    }
}

TEST_F(SavedGamePlayTest, AProgressThatCouldNotBeSavedIsTriedAgainAtTheEnd) {
    InEarlierLaunch([&] {
        EnterMap();
        const FullDisk full;
        // The award's save fails within the second that follows, and no frame is run once there is
        // room, which leaves only the quit to write the coins.
        P_EconomyManager::instance->AwardCredits(kCoins);
        Game().RunSeconds(1);
        // The player frees some room, and closes the game.
        Files::SetFreeSpaceForTesting(std::nullopt);
    });
    StartUp();
    EXPECT_EQ(Global::GameData()->m_NumCredits, kCoins);
}

TEST_F(SavedGamePlayTest, SharePicturesLeaveTheLastRoomOnTheDiskToTheSave) {
    // These 262,144 bytes hold the save but not the share pictures as well. The limit is set
    // before EnterMap, so that it covers the writes on the way there.
    const FullDisk nearlyFull(256 * 1024);
    EnterMap();
    EXPECT_TRUE(fs::exists(SavePath()));
    EXPECT_FALSE(fs::exists(m_DataFolder.Path() / "1001.jpg"));
    EXPECT_FALSE(fs::exists(m_DataFolder.Path() / "1002.jpg"));
}

TEST_F(SavedGamePlayTest, ADamagedSaveIsKeptAsideAndANewGameStarts) {
    // Each damage spoils the file that the launch before it left, which from the second on is the
    // save of a new game. They are a file cut in half, bytes that are no text, a record of the
    // wrong shape, missing zones, a version without numbers and an oversized file.
    const std::function<void()> damages[]{
        [&] { fs::resize_file(SavePath(), SaveText().size() / 2); },
        [&] { std::ignore = Files::Write(SavePath(), std::string("\0\1\0\0\0\xff\xff garbage", 15)); },
        [&] { std::ignore = Files::Write(SavePath(), EncodeBase64(R"({"_CoreVariablesDict": 7})")); },
        [&] { EditSave([](GameDataSaveable& record) { record.m_ZoneDataDicts = {}; }); },
        [&] { StampSave("one.two"); },
        // A record that would read, but is larger than any that the game writes.
        [&] {
            EditSave([](GameDataSaveable& record) {
                const Value level = record.m_LevelDataDicts[kFirstLevel];
                for (int number = 0; number < 20'000; ++number)
                    record.m_LevelDataDicts.EditMap().Append(fmt::format("9{:05}", number), level);
            });
            ASSERT_GT(SaveText().size(), DataFiles::kLargestFileBytes);
        },
    };
    PlayEarlier();
    for (int number = 1; const auto& damage : damages) {
        damage();
        const std::string damaged = SaveText();
        InEarlierLaunch([&] {
            StartUp();
            EXPECT_TRUE(Manager().m_FreshStart) << number;
        });
        // The number goes up with each damaged save, from .unreadable1 to .unreadable6, so an
        // earlier one is not overwritten. A missing file fails the comparison too.
        EXPECT_EQ(Files::Read(fmt::format("{}.unreadable{}", SavePath().string(), number++)), damaged);
    }
}

TEST_F(SavedGamePlayTest, APartOfTheSaveThatCannotBeReadIsNamedAndThePlayerIsToldOnce) {
    const std::pair<std::function<void(GameDataSaveable&)>, std::string> damages[]{
        {[](GameDataSaveable& record) { record.m_MissionDataDict = Value::List{}; }, "_MissionDataDict is not"},
        {[](GameDataSaveable& record) { record.m_LevelDataDicts.EditMap()[kFirstLevel] = "text"; },
         "_LevelDataDicts has an entry \"100101\""},
        {[](GameDataSaveable& record) { record.m_CoreVariablesDict.Set(record.kVersionKey, "banana"); },
         "m_CurrrentGameVersionData \"banana\""},
        {[](GameDataSaveable& record) { record.m_CollectionDataDicts = {}; }, "has no _CollectionDataDicts"},
    };
    const auto messageShown = [&] { return Contains(ToJson(Do("state")["screens"]), "UIMessageBox"); };
    PlayEarlier();
    for (int number = 1; const auto& [damage, reason] : damages) {
        EditSave(damage);
        InEarlierLaunch([&] {
            EnterMap();
            std::string told;  // of why the save was no use
            for (const LogLine& line : Game().TakeLog()) {
                if (Contains(line.text, "cannot be read") || Contains(line.text, "no save of an older build"))
                    told += line.text + '\n';
            }
            EXPECT_THAT(told, HasSubstr("The saved game cannot be read: ")) << reason;
            EXPECT_THAT(told, HasSubstr(reason));
            EXPECT_THAT(told, Not(HasSubstr("older build")));

            ASSERT_TRUE(messageShown()) << reason;
            EXPECT_THAT(MessageWords(),
                        HasSubstr(fmt::format("could not be read, so the game starts again from the beginning. "
                                              "The old save has been kept as SaveData.dat.unreadable{}.",
                                              number)));
            Game().Click("Button1");
            Game().RunSeconds(0.5f);
            GlobalEvents::OnMainMenuReady.Raise();
            EXPECT_FALSE(messageShown()) << reason;
        });
        EXPECT_TRUE(fs::exists(fmt::format("{}.unreadable{}", SavePath().string(), number++))) << reason;
    }
    EnterMap();
    EXPECT_FALSE(Manager().m_FreshStart);
    EXPECT_FALSE(messageShown());
}

TEST_F(SavedGamePlayTest, TheUnreadableSaveIsToldInEitherLanguageWithTheNewStart) {
    const std::pair<const char*, const char*> languages[]{{"en", "starts again from the beginning"},
                                                          {"zh-CN", "游戏将从头开始"}};
    PlayEarlier();
    for (const auto& [language, newStart] : languages) {
        std::ignore = Files::Write(SavePath(), std::string("not a saved game"));
        InEarlierLaunch([&] {
            Game();
            Preferences::SetString("Language", language);
            EnterMap();
            EXPECT_THAT(MessageWords(), HasSubstr(newStart)) << language;
            EXPECT_TRUE(Text::FindOverflowing().empty()) << language;
            Game().Shot(ShotFile(fmt::format("unreadable-save-{}", language)));
        });
    }
}

TEST_F(SavedGamePlayTest, ASaveFromAnOlderReleaseIsGivenItsZone) {
    PlayEarlier();
    StampSave("1.1.9");
    StartUp();

    const GameData& game = *Global::GameData();
    // PlayEarlier set neither the zones nor the pickups, so what is checked here comes from
    // bringing the old save up to date.
    EXPECT_EQ(game.GetZoneData("1001")->m_Status, ZoneStatus::Completed);
    EXPECT_TRUE(P_GameManager::IsAllPickupCollected("100104"));
    EXPECT_TRUE(game.GetZoneData("1002")->IsUnlock());
    EXPECT_THAT(DecodeBase64(SaveText()).value(), HasSubstr(fmt::format("\"{}\"", Manager().m_BuildVersion)));
}

TEST_F(SavedGamePlayTest, ASaveInTheOldFormIsPlayedOnAndWrittenBackInTheNew) {
    ASSERT_FALSE(Files::Write(SavePath(), OldSave()));
    const auto expectOldProgress = [] {
        EXPECT_FALSE(Manager().m_FreshStart);
        EXPECT_EQ(Global::GameData()->m_NumCredits, 750);
        EXPECT_TRUE(P_GameManager::GetLevelData(kFirstLevel)->IsCompleted());
        EXPECT_TRUE(P_GameManager::GetLevelData("100102")->IsOpen());
    };
    InEarlierLaunch([&] {
        EnterMap();
        expectOldProgress();
    });

    // Checked between the launches, so that the second is known to read the new form. A text that
    // does not decode becomes empty and fails the match.
    EXPECT_THAT(DecodeBase64(SaveText()).value_or(""), HasSubstr("_CoreVariablesDict"));
    StartUp();
    expectOldProgress();
}

TEST_F(SavedGamePlayTest, ADeveloperCanListTheSaveDeleteItAndPlayOnWithoutOne) {
    StartUp();
    Manager().m_FullDebugLogging = true;
    Game().TakeLog();
    Manager().CheckLoadedData();
    EXPECT_THAT(Game().TakeLog().front().text, HasSubstr("Completed status is: Playable"));

    Manager().DeleteSaveFile();
    Manager().CreateTempGameData();
    Manager().SaveAllDataRequest();
    Game().RunSeconds(1);
    EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(SavedGamePlayTest, ASaveFromANewerBuildIsLeftAloneBehindANotice) {
    PlayEarlier();
    StampSave("9.0.0");
    const std::string newer = SaveText();

    // StartUp is not used: the level data stays unloaded here, as the check below shows, so the
    // notice's button is what to wait for.
    RunUntil([] { return Controls::CanPress("UIVersionTipPanel/Dialog/Content/Update"); });
    Manager().SaveAllDataRequest();
    Game().RunSeconds(20);
    EXPECT_THAT(Scenes::FindNode("Content/Version")->GetComponent<Text>()->GetText(), HasSubstr("9.0.0"));
    EXPECT_FALSE(P_GameManager::GetLevelData(kFirstLevel));
    EXPECT_EQ(Pointers::PressableControls().size(), 1);
    // Quitting is also a time when saves are written, so the file is compared only afterwards.
    Quit();
    EXPECT_EQ(SaveText(), newer);
}

TEST_F(SavedGamePlayTest, TheDailyMarkerOnlyMovesOnAndANewDayRenewsTheSignIn) {
    StartUp();
    GameData& game = *Global::GameData();
    game.m_DailyLandingTime = "20270115_false";
    game.m_DailyLoginNum = "3_true_20270115";
    // The rows run on the same data, each from where the last one ended. An earlier day and a text
    // without its flag change nothing, the same day takes the new flag, and a later day also turns
    // the middle part of the sign-in to false, leaving its number and date.
    const std::array<const char*, 3> steps[]{
        {"20270114_true", "20270115_false", "3_true_20270115"},
        {"20270116", "20270115_false", "3_true_20270115"},
        {"20270115_true", "20270115_true", "3_true_20270115"},
        {"20270116_false", "20270116_false", "3_false_20270115"},
    };
    for (const auto& [written, marker, signIn] : steps) {
        Manager().SetDailyLandingTime(written);
        EXPECT_EQ(Manager().m_DailyLandingTime(), marker) << written;
        EXPECT_EQ(game.m_DailyLoginNum, signIn) << written;
    }
}

TEST_F(SavedGamePlayTest, AnOutsideUnlockMarksTheSurvivorsOwnSlotAndTheResetClearsIt) {
    StartUp();
    const auto& members = Global::MemberConfig().members;
    const MemberConfigItem& third = *std::ranges::find(members, 3, &MemberConfigItem::m_level_pos);
    P_GameManager::CommunityUnlockExternal(third.m_id, true);
    // Position 3 is the third of three slots, which makes 0_0_1; the other two stay 0.
    EXPECT_EQ(P_GameManager::GetLevelData(third.m_level_id)->ReadCollectedList(), "0_0_1");

    Manager().DebugClearAllLevelProgress();
    EXPECT_EQ(P_GameManager::GetLevelData(third.m_level_id)->ReadCollectedList(), "0_0_0");
}

}  // namespace
}  // namespace torvane
