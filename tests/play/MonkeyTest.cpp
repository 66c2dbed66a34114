// Random play. To go on for longer or down other paths, set TORVANE_MONKEY_MINUTES and TORVANE_MONKEY_SEED.
#include "engine/base/Json.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/save/GameData.h"
#include "play/PlayTest.h"
#include "playtest/Monkey.h"

namespace torvane {
namespace {

constexpr float kPatienceSeconds = 600;

int Setting(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value_or(usual) : usual;
}

class SlowMonkeyTest : public PlayTest {
protected:
    void SetUp() override { m_Options.seed = Setting("TORVANE_MONKEY_SEED", 1); }

    /// Any fault in the log fails the test, so each minute is reported with what led up to it.
    void LetLoose() {
        Monkey monkey(Game(), m_Options.seed);
        for (int minute = Setting("TORVANE_MONKEY_MINUTES", 6); minute > 0 && !HasFailure(); --minute) {
            for (int second = 0; second < 60 && !HasFailure(); ++second) monkey.Play(1);
            if (minute % 3 == 1 && !HasFailure()) EXPECT_TRUE(monkey.FindMap(kPatienceSeconds)) << "stranded";
        }
        if (!HasFailure()) return;
        Game().Shot(ShotFile(fmt::format("monkey-{}", m_Options.seed)));
        ADD_FAILURE() << monkey.RecentActs() << "\n" << ToJson(Do("state"));
    }
};

TEST_F(SlowMonkeyTest, ANewcomerBreaksNothingAndComesBack) {
    InEarlierLaunch([this] { LetLoose(); });
    ++m_Options.seed;
    LetLoose();
}

TEST_F(SlowMonkeyTest, ARichPlayerWithEveryLevelOpenBreaksNothing) {
    InEarlierLaunch([this] {
        EnterMap();
        GameData& game = *Global::GameData();
        game.m_NumCredits = 1'000'000;
        for (const LevelConfigItem& row : Global::LevelConfig().levels)
            game.GetLevelData(row.id)->m_Status = LevelStatus::Completed;
        P_GameManager::instance->SaveAllDataRequest();
        Game().RunSeconds(1);
    });
    LetLoose();
}

}  // namespace
}  // namespace torvane
