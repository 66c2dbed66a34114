#pragma once

#include <gmock/gmock.h>

#include <source_location>

#include "engine/scene/Scenes.h"
#include "playtest/Playtest.h"
#include "support/TempFolder.h"

namespace torvane {

/// The whole game, with an empty data folder, a fixed seed and a fixed date. Any fault in the log fails the test.
///
/// The game starts on the first use of Game() or Do(); until then a test may change m_Options or put files in the
/// folder. A suite whose name starts with "Slow" gets the CTest label `slow`.
class PlayTest : public testing::Test {
public:
    Playtest& Game();
    /// Runs a line of the driver's protocol and gives its answer. A command that fails ends the test.
    Value Do(std::string_view line);
    /// Runs frames until the condition holds. Running out of time ends the test.
    void RunUntil(const std::function<bool()>& condition, float timeout = Playtest::kDefaultTimeout,
                  std::source_location caller = std::source_location::current());

    /// From wherever the game is, by way of the title and with the tutorials done, to where the first shot is possible.
    /// In place of a level's id it takes the name of a scene, which may be one of tests/content/scenes.
    void EnterLevel(const std::string& levelId);
    /// The same for a player who has plenty of every gadget, with each that the level lets him take packed.
    void EnterLevelWithEveryGadget(const std::string& levelId);
    /// The same, as far as the map.
    void EnterMap();

    /// Sets a value of the online parameters, as the publisher's service sends them.
    void SetOnline(const std::string& key, const std::string& value);
    /// Switches the summer festival on, from January to February of the test's year: its climb scatters keepsakes.
    void RunSummerFestival();

    /// Every node of every scene, active or not: a count that grows with each restart shows a leak.
    static int CountNodes();

    /// The longest side of the largest piece of a spray of particles drawn now on the screens laid over the game, in
    /// pixels; 0 for none. Systems that draw a single piece are left out.
    struct Piece {
        float pixels = 0;
        std::string owner;  // the path of the system that draws it
    };
    static Piece LargestParticleOnTheScreens();
    /// The smallest that a control is made, in pixels: 88 of the 750 units across the screen.
    static float FingerWidth();

    /// A whole number from the environment, by which a slow test is made to run longer than its quick check.
    static int Setting(const char* name, int usual);

    /// Where a test leaves a picture for people to look at: build/shots/NAME.png.
    static std::filesystem::path ShotFile(std::string_view name);

    /// Plays a whole launch in another process, on the same data folder, and quits it. It must come before this
    /// process's own launch. What it asserts counts, but what it changes in memory is lost.
    void InEarlierLaunch(const std::function<void()>& play);
    /// Quits as closing the window does.
    void Quit() { m_Game.reset(); }

protected:
    void TearDown() override { Quit(); }

    TempFolder m_DataFolder;
    PlaytestOptions m_Options{.engine = {.dataFolder = m_DataFolder.Path()}, .now = DateTime::From(2027, 1, 15, 10)};

private:
    static void FailOnFault(const LogLine& line);

    LogListener m_FaultListener{FailOnFault};
    std::optional<Playtest> m_Game;
    bool m_HasLaunched = false;
};

/// Fails the test unless the two files hold the same picture, pixel for pixel.
void ExpectSamePicture(const std::filesystem::path& first, const std::filesystem::path& second);

}  // namespace torvane
