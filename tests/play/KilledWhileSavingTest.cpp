// Launches killed at random moments while they climb, buy and save, one after another on the same data folder. Set
// TORVANE_KILLS for more of them than the quick check's, and TORVANE_KILL_SEED for other moments.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "engine/base/Files.h"
#include "engine/scene/Frame.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/save/GameDataSaveable.h"
#include "game/core/save/SaveFile.h"
#include "play/MenuScreenTest.h"
#include "playtest/Monkey.h"
#include "playtest/Route.h"
#include "playtest/bot/ClimbBot.h"
#include "support/Process.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;
using Clockwork = std::chrono::steady_clock;

/// Long enough for a kill to find a launch starting up, in the shop or on the rope, in real time.
constexpr int kLongestLifeMs = 5'000;
constexpr float kPatienceSeconds = 120;
/// Something that opens over the map late, such as news, may cover the shop: then the monkey clears it again.
constexpr int kTriesAtTheShop = 3;
constexpr auto kStartedFresh = "fresh";
constexpr auto kStartedFromTheSave = "loaded";

/// What a save said of itself: enough to tell it from every other, and to tell which came later.
struct SaveMark {
    size_t digest = 0;
    int playSeconds = 0;
};

std::optional<SaveMark> MarkOf(const fs::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    const std::optional<GameDataSaveable> record =
        text ? Util::ReadObject<GameDataSaveable>(*text) : std::optional<GameDataSaveable>();
    if (!record || !record->IsComplete()) return std::nullopt;
    return SaveMark{std::hash<std::string>()(*text),
                    record->m_CoreVariablesDict["m_TotalLifeTimePlayTimeLastSave"].AsInt()};
}

class SlowKilledWhileSavingTest : public MenuScreenTest {
protected:
    fs::path SavePath() const { return m_DataFolder.Path() / "SaveData.dat"; }

    /// A launch that asks for a save on every frame and tells the pipe of each that is done. It goes on until it is
    /// killed.
    [[noreturn]] void PlayUntilKilled(int pipe) {
        const auto tell = [pipe](const std::string& line) {
            const std::string text = line + "\n";
            std::ignore = write(pipe, text.data(), text.size());
        };
        const FrameSystem saver(FramePhase::Settle, [&, toldOfFault = false]() mutable {
            if (P_GameManager::instance && P_GameManager::instance->m_GameDataInitialised)
                P_GameManager::instance->SaveAllDataRequest();
            if (HasFailure() && !std::exchange(toldOfFault, true)) tell("failed: a fault in the log");
        });
        try {
            P_GameManager::OnGameDataInitialised.Subscribe(
                &Game(), [&] { tell(P_GameManager::instance->m_FreshStart ? kStartedFresh : kStartedFromTheSave); });
            // Only this launch writes the file, so at this moment it holds what was just saved.
            GlobalEvents::OnGameDataSaved.Subscribe(&Game(), [&] {
                const std::optional<SaveMark> mark = MarkOf(SavePath());
                tell(mark ? fmt::format("{} {}", mark->digest, mark->playSeconds) : std::string("unreadable"));
            });
            EnterMap();
            Monkey monkey(Game(), m_Options.seed);
            for (;;) {
                BuyCoins(monkey);
                Route::ToLevel(Game(), NextLevel());
                ClimbBot(Game()).ClimbToFlag();
            }
        } catch (const std::exception& error) {
            tell(fmt::format("failed: {}", error.what()));
        }
        for (;;) pause();
    }

    /// From wherever the climb ended. Whatever the map has to say, the monkey sees to.
    void BuyCoins(Monkey& monkey) {
        for (int tries = 1;; ++tries) {
            if (!monkey.FindMap(kPatienceSeconds)) throw PlaytestError("the map was not found");
            try {
                return BuyCoinsOnTheMap();
            } catch (const PlaytestError&) {
                if (tries == kTriesAtTheShop) throw;
            }
        }
    }

    void BuyCoinsOnTheMap() {
        Touch("Left/Shop");
        Touch("Tabs/Coins");
        Touch("coinScrollItem/1001/Take");
        Touch("Button1");
        Touch("Shop/Close");
    }

    /// The first that is still to be climbed, and once all are, the last again.
    static std::string NextLevel() {
        std::string level;
        for (const LevelConfigItem& row : Global::LevelConfig().levels) {
            if (row.leveltype == LevelType::Endless || row.isEvent) continue;
            level = row.id;
            if (!P_GameManager::GetLevelData(row.id)->IsCompleted()) break;
        }
        return level;
    }
};

TEST_F(SlowKilledWhileSavingTest, AKillAtAnyMomentLosesNothingThatWasSaved) {
    const int kills = Setting("TORVANE_KILLS", 20);
    RandomStream random(Setting("TORVANE_KILL_SEED", 1));
    std::optional<SaveMark> reported;  // by the last save that the game said was done
    std::vector<size_t> earlier;       // every save reported before that one
    int killsInMidWrite = 0;
    int savesBeyondTheReport = 0;
    int saves = 0;
    fs::file_time_type lastCutShort;

    int kill = 1;
    for (; kill <= kills && !HasFailure(); ++kill) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        std::fflush(nullptr);
        m_Options.seed = kill;
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            PlayUntilKilled(ends[1]);
        }
        close(ends[1]);

        // Hears the launch until the moment of the kill, and then whatever it managed to say before it.
        std::string heard;
        const auto hear = [&](int waitMs) {
            pollfd channel{.fd = ends[0], .events = POLLIN};
            char buffer[4096];
            const ssize_t count = poll(&channel, 1, waitMs) > 0 ? read(ends[0], buffer, sizeof buffer) : 0;
            if (count > 0) heard.append(buffer, count);
            return count;
        };
        const auto moment = Clockwork::now() + std::chrono::milliseconds(random.Range(0, kLongestLifeMs));
        for (auto left = moment - Clockwork::now(); left.count() > 0; left = moment - Clockwork::now())
            hear(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()) + 1);
        ::kill(child, SIGKILL);
        WaitForExit(child);
        while (hear(0) > 0) {
        }
        close(ends[0]);

        for (const std::string& line : Split(heard, '\n', EmptyPieces::Skip)) {
            if (line == kStartedFresh) {
                EXPECT_FALSE(reported) << "kill " << kill << ": a relaunch found no save";
            } else if (line.starts_with("failed") || line == "unreadable") {
                ADD_FAILURE() << "kill " << kill << ": " << line;
            } else if (line != kStartedFromTheSave) {
                const std::vector<std::string> words = Split(line, ' ');
                ASSERT_EQ(words.size(), 2) << "kill " << kill << ": " << line;
                if (reported) earlier.push_back(reported->digest);
                reported = SaveMark{std::stoull(words[0]), ParseInt(words[1]).value_or(0)};
                ++saves;
            }
        }

        // A write that was cut short leaves its temporary file, until the next write.
        std::error_code noFile;
        const fs::file_time_type written = fs::last_write_time(SavePath().string() + ".tmp", noFile);
        killsInMidWrite += !noFile && written != std::exchange(lastCutShort, written);
        if (!reported) continue;
        const std::optional<SaveMark> found = MarkOf(SavePath());
        ASSERT_TRUE(found) << "kill " << kill << " left a save that does not load";
        if (found->digest == reported->digest) continue;
        // A save that was written but not yet reported when the kill came.
        ++savesBeyondTheReport;
        EXPECT_EQ(std::ranges::find(earlier, found->digest), earlier.end())
            << "kill " << kill << " brought back an older save";
        EXPECT_GE(found->playSeconds, reported->playSeconds) << "kill " << kill;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(m_DataFolder.Path()))
        EXPECT_FALSE(Contains(entry.path().string(), ".unreadable")) << entry.path();
    fmt::print("{} kills, {} of them in mid-write and {} after a save that was not yet reported; {} saves reported\n",
               kill - 1, killsInMidWrite, savesBeyondTheReport, saves);
}

}  // namespace
}  // namespace torvane
