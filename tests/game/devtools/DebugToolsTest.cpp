// The stopwatches with which start-up times its stages.
#include <gmock/gmock.h>

#include <thread>

#include "engine/base/Log.h"
#include "game/devtools/DebugTools.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

// Collects every log line while a test runs. Lines hands over what has gathered and empties the
// store, so each expectation sees only the lines since the last call. The store is declared before
// the listener that writes to it, and so outlives it.
class DebugToolsTest : public testing::Test {
protected:
    std::vector<std::string> Lines() { return std::exchange(m_Lines, {}); }
    static void Wait(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

    std::vector<std::string> m_Lines;
    LogListener m_Listener{[this](const LogLine& line) { m_Lines.push_back(line.text); }};
};

TEST_F(DebugToolsTest, AStepLogsTheTotalAndTheTimeSinceTheLastStepUnderItsTag) {
    DebugTools::StartWatch("A", "load");
    Wait(150);
    DebugTools::StartWatch("A", "parse");
    Wait(50);
    DebugTools::StopWatch("A");
    // A step is reported under the name given when it began, by the call that ends it. The
    // patterns leave room for late wake-ups: a wait of 150 ms may read 0.150 to 0.199 s.
    EXPECT_THAT(Lines(),
                ElementsAre("[DebugTools] Start Watch\t : A",
                            MatchesRegex("\\[DebugTools\\] Rusume Watch\t : A,\t Elapsed : 0\\.1[5-9][0-9]s,\t "
                                         "0\\.1[5-9][0-9]s for load"),
                            MatchesRegex("\\[DebugTools\\] Stop Watch\t : A,\t Elapsed : 0\\.[23][0-9][0-9]s,\t "
                                         "0\\.0[5-9][0-9]s for parse")));

    // Stopped again, it has no step to report. Started again, it goes on from its total.
    DebugTools::StopWatch("A");
    // An unknown tag logs nothing, which is why only three lines follow from four calls.
    DebugTools::StopWatch("never started");
    DebugTools::StartWatch("A");
    DebugTools::StartWatch("A");
    EXPECT_THAT(Lines(), ElementsAre(MatchesRegex("\\[DebugTools\\] Stop Watch\t : A,\t Elapsed : 0\\.[0-9]+s"),
                                     "[DebugTools] Start Watch\t : A",
                                     MatchesRegex(".*Rusume Watch\t : A,\t Elapsed : 0\\.[23][0-9][0-9]s,\t "
                                                  "0\\.[23][0-9][0-9]s for last section")));

    DebugTools::StartWatch("B");
    DebugTools::StopAllWatches();
    const std::vector<std::string> lines = Lines();
    // Guards the indexing below. The list of watches is one entry of several lines, and still
    // includes A, which was started earlier.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "[DebugTools] Stop All Watches");
    EXPECT_THAT(lines[2], StartsWith("[DebugTools] Log All Watches\nWatch : A,\t Elapsed : 0."));
    EXPECT_THAT(lines[2], HasSubstr("s\nWatch : B,\t Elapsed : 0."));
}

}  // namespace
}  // namespace torvane
