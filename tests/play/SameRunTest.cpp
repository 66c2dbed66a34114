// Two launches with the same seed, the same clock and the same taps must leave the same game behind them. Each is a
// program of its own, so that nothing is shared between them, not even where memory lies.
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "play/PlayTest.h"
#include "support/Process.h"
#include "support/SceneTest.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;

/// From the title to the first level's flag, with a picture of the first swing and one of the flag.
constexpr auto kClimb = R"(skip-tutorials
start
level 100101
tap-world 0 12
wait 1.5
shot {0}-swing.png
climb all
wait 3
shot {0}-flag.png
)";

struct Launch {
    /// Plays the climb in a new data folder, and quits as closing the window does.
    explicit Launch(std::string_view name) {
        const std::vector<std::string> command{BuildFolder() / "torvane-playtest",
                                               "--data-dir",
                                               data.Path(),
                                               "--seed",
                                               "20270115",
                                               "--now",
                                               "2027-01-15T10:00:00"};
        shots = PlayTest::ShotFile(name).replace_extension();
        Process driver(command, fmt::format(kClimb, shots.string()));
        status = driver.Wait();
        answers = driver.Output();
    }

    fs::path File(std::string_view name) const { return data.Path() / name; }
    fs::path Shot(std::string_view name) const { return shots.string() + fmt::format("-{}.png", name); }

    TempFolder data;
    fs::path shots;
    int status = -1;
    std::string answers;
};

TEST(SameRunTest, TheSameSeedClockAndTapsGiveTheSameSaveFileAndPictures) {
    fs::create_directories(PlayTest::ShotFile("").parent_path());
    const Launch first("same-run-first"), second("same-run-second");
    ASSERT_EQ(first.status, 0) << first.answers;
    ASSERT_EQ(second.status, 0) << second.answers;
    EXPECT_EQ(first.answers, second.answers) << "the climbs went differently";

    for (const char* name : {"SaveData.dat", "preferences.json"}) {
        const std::optional<std::string> one = Files::Read(first.File(name)), other = Files::Read(second.File(name));
        ASSERT_TRUE(one.has_value()) << name << " is missing";
        EXPECT_TRUE(one == other) << name << " differs";
    }
    for (const char* name : {"swing", "flag"}) ExpectSamePicture(first.Shot(name), second.Shot(name));
}

}  // namespace
}  // namespace torvane
