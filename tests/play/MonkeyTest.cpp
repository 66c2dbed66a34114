// Random play over several launches. To go on for longer or down other paths, set TORVANE_MONKEY_MINUTES (of game
// time, for each profile) and TORVANE_MONKEY_SEED.
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/save/GameData.h"
#include "game/progression/zones/ZoneConfig.h"
#include "game/progression/zones/ZoneData.h"
#include "play/PlayTest.h"
#include "playtest/Monkey.h"

namespace torvane {
namespace {

constexpr float kPatienceSeconds = 600;
constexpr int kMinutesBetweenSearches = 3;

/// Whose game the monkey finds on the first launch.
enum class Profile { Fresh, MidGame, Finished };

class SlowMonkeyTest : public PlayTest, public testing::WithParamInterface<Profile> {
protected:
    /// Launch after launch on the one data folder, each in a process of its own, until the time is up. The monkey
    /// ends a launch by quitting; the time running out ends the last one.
    void LetLoose() {
        const float seconds = static_cast<float>(Setting("TORVANE_MONKEY_MINUTES", 6)) * 60;
        const uint64_t firstSeed = Setting("TORVANE_MONKEY_SEED", 1);
        float played = 0;
        for (uint64_t seed = firstSeed; played < seconds && !HasFailure(); ++seed) {
            m_Options.seed = seed;
            InEarlierLaunch([&] { Tally(PlayALaunch(seconds - played)); });
            played += ParseFloat(Files::Read(TallyFile()).value_or("")).value_or(seconds);
        }
        fmt::print("The monkey played {:.0f} s of game time in {} launches from seed {}\n", played,
                   m_Options.seed - firstSeed + 1, firstSeed);
    }

    /// Gives the seconds of game time that the launch lasted. Any fault in the log fails the test, so each second is
    /// reported with what led up to it.
    float PlayALaunch(float seconds) {
        Monkey monkey(Game(), m_Options.seed);
        bool isOpen = true;
        for (int minute = 1; isOpen && Clock::RealTime() < seconds && !HasFailure(); ++minute) {
            for (int second = 0; second < 60 && isOpen && !HasFailure(); ++second) isOpen = monkey.Play(1);
            if (isOpen && minute % kMinutesBetweenSearches == 1 && !HasFailure())
                EXPECT_TRUE(monkey.FindMap(kPatienceSeconds)) << "stranded";
        }
        const float played = Clock::RealTime();
        fmt::print("Launch {}: {:.0f} s of game time, {}\n", m_Options.seed, played,
                   isOpen ? "until the time was up" : "until the monkey quit");
        if (HasFailure()) {
            Game().Shot(ShotFile(fmt::format("monkey-{}", m_Options.seed)));
            ADD_FAILURE() << monkey.RecentActs() << "\n" << ToJson(Do("state"));
        }
        return played;
    }

    /// The profile, as an earlier launch leaves it.
    void Arrange() {
        if (GetParam() == Profile::Fresh) return;
        InEarlierLaunch([this] {
            EnterMap();
            GameData& game = *Global::GameData();
            const auto& zones = Global::ZoneConfig().zones;
            // Half way up the mountains, or at the top of all of them with coins to spare.
            const size_t zonesDone = GetParam() == Profile::MidGame ? zones.size() / 2 : zones.size();
            for (size_t zone = 0; zone < zonesDone; ++zone) {
                game.UnLockAllLevel(zones[zone].id);
                game.GetZoneData(zones[zone].id)->m_Status = ZoneStatus::Completed;
            }
            if (zonesDone < zones.size()) {
                game.GetZoneData(zones[zonesDone].id)->m_Status = ZoneStatus::Playable;
                game.UnLockFirstLevel(zones[zonesDone].id);
                game.m_NumCredits = 2'500;
            } else {
                for (const LevelConfigItem& row : Global::LevelConfig().levels)
                    game.GetLevelData(row.id)->m_Status = LevelStatus::Completed;
                game.m_NumCredits = 1'000'000;
            }
            P_GameManager::instance->SaveAllDataRequest();
            Game().RunSeconds(1);
        });
    }

    std::filesystem::path TallyFile() const { return m_Tally.Path() / "played"; }
    void Tally(float seconds) const { ASSERT_FALSE(Files::Write(TallyFile(), fmt::format("{}", seconds))); }

    /// Outside the data folder, for the launches to tell how long they played.
    TempFolder m_Tally;
};

TEST_P(SlowMonkeyTest, BreaksNothingAndAlwaysFindsTheMapAgain) {
    Arrange();
    LetLoose();
}

std::string ProfileName(const testing::TestParamInfo<Profile>& profile) {
    constexpr std::array kNames{"Fresh", "MidGame", "Finished"};
    return kNames[static_cast<size_t>(profile.param)];
}

INSTANTIATE_TEST_SUITE_P(Profiles, SlowMonkeyTest, testing::Values(Profile::Fresh, Profile::MidGame, Profile::Finished),
                         ProfileName);

}  // namespace
}  // namespace torvane
