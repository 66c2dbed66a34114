/*
 * Checks how scores become timed notes, how mistakes in sound files are reported, and how event
 * paths in C++ code are matched to sounds.
 */
#include "bake/SoundPaths.h"
#include "bake/Yaml.h"
#include "bake/sounds/Score.h"
#include "support/BakeFixture.h"
#include "support/SceneTest.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SoundBakeTest = BakeFixture;
using SoundPathsTest = SceneTest;

TEST(ScoreTest, PatternsHoldRestRepeatAndFollowTheChords) {
    const Score score(ParseYaml(R"(
        tempo: 60
        chords: C | Am F
        parts:
          - {instrument: Flute, hold: 1, play: C5 . F#5 - | - Bb4}
          - {instrument: Tuba, hold: 1, from: E2, play: 1 10})"));
    const auto notesOf = [&](int part) {
        std::string text;
        for (const Score::Note& note : score.Parts()[part].notes)
            text += fmt::format("{}@{}-{} ", note.key, note.start, note.end);
        return text;
    };
    EXPECT_EQ(score.Length(), 8);
    // At tempo 60 a beat is a second and a bar is 4. The four steps of bar 1 last 1 each: C5, a
    // rest, then F#5 held. The two of bar 2 last 2 each, so F#5 runs on to 6.
    EXPECT_EQ(notesOf(0), "72@0-1 78@2-6 70@6-8 ");
    // The one bar repeats under both chord bars. 1 is the chord's root at or above E2, key 40, so
    // C gives 48 and Am 45; 10 is a tenth above the root, over F 41 + 16 = 57.
    EXPECT_EQ(notesOf(1), "48@0-2 64@2-4 45@4-6 57@6-8 ");
}

TEST_F(SoundBakeTest, MistakesNameTheirFileAndLine) {
    Author("sounds/A.yaml", "layers:\n  - {pitch: 440, length: 1, lopass: 200}");
    Author("sounds/B.yaml", "score:\n  chords: C | G | F\n  parts:\n    - {instrument: Harp, play: 1 | 5}");
    Author("sounds/C.yaml", "score:\n  chords: C | H7");
    Author("sounds/D.yaml", "layers:\n  - {say: xyz, pitch: 200, length: 1}");
    EXPECT_THAT(BakeAll().errors,
                ElementsAre(HasSubstr("A.yaml:2: lopass"), HasSubstr("B.yaml:4: 2 bars do not go evenly into 3"),
                            HasSubstr("C.yaml:2: H7 is not a chord"), HasSubstr("D.yaml:2: a voice cannot say 'x'")));
}

TEST_F(SoundPathsTest, APathInTheCodeWithoutASoundIsReported) {
    const TempFolder code;
    ASSERT_FALSE(Files::Write(code.Path() / "Goat.cpp", R"(Play("event:/FX/Goat/Idle", "event:/FX/Goat/" + name);
        Play("event:/FX/Goat/Idl");
        Play(fmt::format("event:/FX/UI/ChestUpgrade_{}", 1), "event:/FX/Yak/" + name);)"));
    CheckSoundPaths(code.Path());
    // Idl is reported although Idle begins with it, so a full path must match whole; one that ends
    // in a slash before a name is added needs only a sound under it.
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Goat.cpp:2: there is no sound for event:/FX/Goat/Idl"),
                                                      HasSubstr("Goat.cpp:3: there is no sound for event:/FX/Yak/")));
}

}  // namespace
}  // namespace torvane
