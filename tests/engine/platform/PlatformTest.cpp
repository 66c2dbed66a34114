/*
 * Checks the platform services: input, screen fitting, frame pacing, preferences and data files,
 * localization, links, the recent log and native messages. Most tests queue or store something,
 * then run frames or load again and look at the outcome, so the order of the steps is part of what
 * they check. The frame pacer tests need no engine and pass their own clock values.
 */
#include <thread>

#include "engine/base/Files.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Localization.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/RecentLog.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using PlatformTest = EngineTest;

TEST_F(PlatformTest, TapsThatArriveTogetherAreEachSeenWhereTheyHappened) {
    Input::QueueTap({10, 20});
    Input::QueuePress({30, 40});
    Input::QueueMove({35, 40});

    std::vector<std::pair<TouchPhase, float>> seen;
    // Three queued events take four frames, since a tap is a press and a release that must each be
    // seen, and the fifth frame shows the finger resting. Handling them all in one frame would
    // lose the tap.
    for (int i = 0; i < 5; ++i) {
        RunFrames();
        ASSERT_THAT(Input::Touches(), SizeIs(1));
        seen.emplace_back(Input::Touches()[0].phase, Input::PointerPosition().x);
        EXPECT_EQ(Input::WasPressed(), seen.back().first == TouchPhase::Began);
        // Only the move from 30 to 35 in the fourth frame counts as a delta. The jump from 10 to
        // 30 starts a new touch and gives 0.
        EXPECT_EQ(Input::PointerDelta().x, i == 3 ? 5 : 0);
    }
    using enum TouchPhase;
    EXPECT_EQ(seen, (decltype(seen){{Began, 10}, {Ended, 10}, {Began, 30}, {Moved, 35}, {Stationary, 35}}));
}

TEST_F(PlatformTest, AHeldKeyRepeatsForTypingButIsPressedOnce) {
    // The key goes down and is still held when the tap presses it again, so the second frame sees
    // typing without a new press. The tap's release comes in the third frame. Both spellings name
    // the same key.
    Input::QueueKeyDown("Backspace");
    Input::QueueKeyTap("backspace");
    RunFrames();
    EXPECT_TRUE(Input::WasKeyPressed("Backspace"));
    RunFrames();
    EXPECT_TRUE(Input::WasKeyTyped("Backspace"));
    EXPECT_FALSE(Input::WasKeyPressed("Backspace"));
    RunFrames();
    EXPECT_TRUE(Input::WasKeyReleased("Backspace"));
}

TEST_F(PlatformTest, TheScreenKeepsItsShapeBetweenBars) {
    // The full height of 1280 gives a 9:16 width of 720, and the 1200 pixels left over are split
    // into bars of 600 on each side.
    Screen::FitToWindow({1920, 1280});
    EXPECT_EQ(Screen::Size(), Vec2i(720, 1280));
    EXPECT_EQ(Screen::Offset(), Vec2i(600, 0));

    // A resolution below the 720 by 1280 area is used as it is, while a larger one is capped to
    // that area.
    Screen::SetResolution(Vec2i{360, 640});
    EXPECT_EQ(Screen::RenderSize(), Vec2i(360, 640));
    Screen::SetResolution(Vec2i{1080, 1920});
    EXPECT_EQ(Screen::RenderSize(), Screen::Size());
}

TEST(FramePacerTest, TheFirstFrameStartsAtOnceAndTheNextAPeriodLater) {
    FramePacer pacer;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(pacer.Next(start, 60).start, start);
    const FramePacer::Slot second = pacer.Next(start + 2ms, 60);
    // The second slot is counted from the first slot's start, not from the 2 ms at which it was
    // asked for, so work time does not add to the period.
    EXPECT_EQ(second.start, start + std::chrono::steady_clock::duration(1s) / 60);
    EXPECT_EQ(second.seconds, 1.0f / 60);
}

TEST(FramePacerTest, GivesSteadyFramesAndKeepsUpWithRealTimeOnASlowMachine) {
    struct Case {
        std::chrono::microseconds work;
        float seconds;
        bool steady;
    };
    // At 60 frames a second, 600 frames last 10 seconds. Work of 16.683 ms overruns the period by
    // about 0.016 ms, some 10 ms over the whole run, and must not disturb the steady step. Work of
    // 27 ms cannot keep up, so the steps have to add up to the real 600 * 0.027 = 16.2 seconds.
    for (const Case& expected : {Case{3ms, 10, true}, Case{16'683us, 10, true}, Case{27ms, 16.2f, false}}) {
        FramePacer pacer;
        auto now = pacer.Next(std::chrono::steady_clock::now(), 60).start;
        float seconds = 0;
        bool steady = true;
        for (int i = 0; i < 600; ++i) {
            now += expected.work;
            const FramePacer::Slot slot = pacer.Next(now, 60);
            // Stands in for sleeping until the slot starts. When the work ran past that start,
            // time stays where it is.
            now = std::max(now, slot.start);
            seconds += slot.seconds;
            steady &= slot.seconds == 1.0f / 60;
        }
        EXPECT_NEAR(seconds, expected.seconds, 0.15);
        EXPECT_EQ(steady, expected.steady);
    }
}

TEST_F(PlatformTest, PreferencesKeepTheirKindsAndAreStoredOnPause) {
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("volume", 1);
    Preferences::SetString("name", "山");
    Application::SetPaused(true);
    // Clears the values in memory, so what Load brings back can only come from what the pause
    // stored.
    Preferences::DeleteAll();
    Preferences::Load();

    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "山");
    // A number is found only under the kind it was set with, even after a trip through the file.
    // The float 1 does not turn into an int, and the default comes back instead.
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("count", -1), -1);
}

TEST_F(PlatformTest, DamagedPreferencesAreSetAside) {
    // The JSON breaks off after the colon, so it cannot be parsed, and its exact bytes must
    // survive under the other name.
    ASSERT_TRUE(DataFiles::Write("preferences.json", "{\"count\":"));
    Preferences::Load();
    EXPECT_FALSE(Preferences::HasKey("count"));
    EXPECT_EQ(DataFiles::Read("preferences.json.damaged"), "{\"count\":");
}

TEST_F(PlatformTest, AFileLargerThanAnyOfTheGamesOwnIsNotReadButKeptAside) {
    const std::string preferences = R"({"count":3})";
    // Trailing spaces are valid JSON, so only the length, 11 bytes over the limit, can be the
    // reason for refusing it.
    const std::string tooLong = preferences + std::string(DataFiles::kLargestFileBytes, ' ');
    ASSERT_TRUE(DataFiles::Write("preferences.json", tooLong));
    EXPECT_EQ(DataFiles::Read("preferences.json"), std::nullopt);
    Preferences::Load();
    EXPECT_FALSE(Preferences::HasKey("count"));
    const std::string why =
        fmt::format("preferences.json is {} bytes long, more than such a file can be", tooLong.size());
    // The size is reported once for the direct Read and once for Load, which then also reports
    // setting the file aside.
    EXPECT_THAT(TakeLog(LogLevel::Error),
                ElementsAre(HasSubstr(why), HasSubstr(why), HasSubstr("kept as preferences.json.damaged")));

    // The preferences that the game stores from now on go beside it.
    Preferences::SetInt("count", 4);
    Preferences::Save();
    // Compared whole, so that a failure does not print four megabytes.
    EXPECT_TRUE(Files::Read(DataFiles::PathOf("preferences.json.damaged").value()) == tooLong);
    EXPECT_EQ(DataFiles::Read("preferences.json"), R"({"count":4})");

    // As long as it may be.
    ASSERT_TRUE(DataFiles::Write("preferences.json", tooLong.substr(0, DataFiles::kLargestFileBytes)));
    // Cutting to the limit drops only spaces, so the JSON is whole and the limit itself is still
    // allowed. The 3 replaces the 4 set above.
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
}

TEST_F(PlatformTest, FilesStayInsideTheDataFolder) {
    // Written in reverse order, so that the listing has to sort the names.
    EXPECT_TRUE(DataFiles::Write("shots/b.png", "b") && DataFiles::Write("shots/a.png", "a"));
    EXPECT_THAT(DataFiles::List("shots"), ElementsAre("shots/a.png", "shots/b.png"));
    EXPECT_TRUE(DataFiles::Delete("shots/a.png"));
    EXPECT_FALSE(DataFiles::Exists("shots/a.png"));
    // Covers a climb out at the start, one hidden behind a folder, an absolute path and an empty
    // name.
    for (const char* name : {"../out", "shots/../../out", "/tmp/out", ""})
        EXPECT_FALSE(DataFiles::Write(name, "")) << name;
}

TEST_F(PlatformTest, TermsFollowTheLanguageTheCountAndTheirParameters) {
    using namespace Localization;
    EXPECT_EQ(Translate("Test/Stage", {{"STAGE_NUM", "4"}}), "Stage 4");
    EXPECT_EQ(TranslatePlural("Test/Goats", 0), "No goats");
    // The plural form is chosen by the count, but the placeholder stays in the text for the caller
    // to fill.
    EXPECT_EQ(TranslatePlural("Test/Goats", 1), "{0} goat");
    EXPECT_EQ(TranslatePlural("Test/Goats", 2), "{0} goats");
    EXPECT_EQ(Translate("Test/Missing"), "");

    EXPECT_FALSE(SetLanguage("fr"));
    // SystemLanguage reads the locale from the environment, so the variable is set just before the
    // call and removed right after it.
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    EXPECT_TRUE(SetLanguage(SystemLanguage().code));
    unsetenv("LC_ALL");
    EXPECT_EQ(LanguageName(), "Chinese (Simplified)");
    EXPECT_EQ(TranslatePlural("Test/Goats", 1), "{0}只山羊");

    // Right to left, as a renderer that lays out left to right must be given it.
    EXPECT_EQ(FixRightToLeft("שלום 42 לך\nעוד"), "ךל 42 םולש\nדוע");
    // Above, the letters are reversed within each line while 42 keeps its digit order and the
    // lines keep their places. Text with nothing to reverse comes back unchanged.
    EXPECT_EQ(FixRightToLeft("7"), "7");
    EXPECT_EQ(FixRightToLeft(""), "");
}

TEST_F(PlatformTest, OnlyWebAndMailLinksOpen) {
    EXPECT_TRUE(Desktop::OpenLink("https://example.com/?a=1;b"));
    // Refused are a local file, text that a launcher could take for an option, a bare file name
    // and an empty string.
    for (const char* url : {"file:///bin/sh", "--help", "run.desktop", ""}) EXPECT_FALSE(Desktop::OpenLink(url)) << url;
}

TEST_F(PlatformTest, TheRecentLogDropsItsOldestLines) {
    // It has room for two lines and must exist before they are logged. The third line pushes out
    // "1".
    RecentLog log(2);
    for (int i = 1; i <= 3; ++i) Log::Info("{}", i);
    EXPECT_THAT(log.Lines(), ElementsAre(testing::Field(&LogLine::text, "2"), testing::Field(&LogLine::text, "3")));
}

struct Mailbox final : Component {
    // Messages name their operation as text, so Receive has to be registered under that name to be
    // reached.
    static void Describe(Type<Mailbox>& type) { type.Operation("Receive", &Mailbox::Receive); }
    void Receive(std::string text) { received.push_back(std::move(text)); }

    std::vector<std::string> received;
};

struct EchoHost final : NativeHost {
    Value Answer(const NativeCall& call) override {
        // The temporary jthread joins at the end of this statement. The call it captures by
        // reference therefore outlives it, and the message is sent before Answer returns, which
        // keeps "one" ahead of "two".
        std::jthread([&] { NativeBridge::SendMessage("Inbox", "Receive", call.arguments[0].AsText()); });
        return true;
    }
};

TEST_F(PlatformTest, NativeAnswersArriveInOrderAtTheNextFrame) {
    const Ref<Mailbox> mailbox = Node::Create("Inbox")->AddComponent<Mailbox>();
    // With no host alive yet, the call gives null. Constructing the host below is enough for later
    // calls to reach it.
    EXPECT_TRUE(NativeBridge::CallStatic("Echo", "say", {"unheard"}).IsNull());

    EchoHost host;
    NativeBridge::SendMessage("Nobody", "Receive", "lost");
    for (const char* text : {"one", "two"}) EXPECT_TRUE(NativeBridge::CallStatic("Echo", "say", {text}).AsBool());
    // Messages sent from the other thread wait for the next frame, so the component receives
    // nothing during the calls themselves.
    EXPECT_THAT(mailbox->received, SizeIs(0));
    RunFrames();
    EXPECT_THAT(mailbox->received, ElementsAre("one", "two"));
    EXPECT_THAT(TakeLog(LogLevel::Warning), SizeIs(1));
}

}  // namespace
}  // namespace torvane
