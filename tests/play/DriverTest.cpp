// The driver itself, and the programs as a script or a player starts them.
#include "engine/audio/SoundEvent.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Resources.h"
#include "engine/ui/controls/Button.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "play/PlayTest.h"
#include "playtest/Command.h"
#include "support/Process.h"
#include "support/SceneTest.h"

namespace torvane {
namespace {

using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

// A component whose state and hooks the tests know fully, so that the driver's commands can be
// checked against exact values.
class Probe final : public Component {
public:
    // The names given here are the ones that the driver's lines use, as in "set Probe m_Count 40".
    // A name not described here, such as m_Missing, is refused.
    static void Describe(Type<Probe>& type) {
        type.State("m_Count", &Probe::m_Count);
        type.Operation("Greet", &Probe::Greet);
    }

    // Sends the count along with the name, so the recorded call also shows the state at that
    // moment.
    void Greet(std::string name) { NativeBridge::CallStatic("Greeter", "greet", {name, m_Count}); }
    // Each test adds 0 or 1, so a right press and an F9 take 40 to 42.
    void OnUpdate() override { m_Count += Input::WasPressed(PointerButton::Right) + Input::WasKeyPressed("F9"); }
    // Overwrites the text, while quitting appends to it. Only pause followed by quit leaves "pause
    // quit"; the other order would leave "pause".
    void OnAppPause(bool) override { Preferences::SetString("hooks", "pause"); }
    void OnAppQuit() override { Preferences::SetString("hooks", Preferences::GetString("hooks") + " quit"); }

private:
    int m_Count = 0;
};

class DriverTest : public PlayTest {
protected:
    void AddProbe() {
        // Called for its effect: the game has to be running before a node can be made in it.
        Game();
        const Ref<Node> node = Node::Create("Test Probe");
        // Keeps the probe alive when a scene is loaded, so its hooks are still there at the end of
        // the launch.
        node->KeepAcrossScenes();
        node->AddComponent<Probe>();
    }
};

TEST_F(DriverTest, ArrangesAndInspectsByClassOrPath) {
    AddProbe();
    Do("set Probe m_Count 40");
    Do("tap 5 5 right");
    Do("key F9");
    EXPECT_EQ(Do(R"(get "Test Probe")")["values"].At(0)["m_Count"].AsInt(), 42);

    // Throws away the calls recorded so far. Each answer empties the record, which the last check
    // of this test confirms.
    Do("sdk");
    Do(R"(call Probe Greet "dear \"friend\"")");
    // The quotes must survive both the command line's own escaping and the JSON.
    EXPECT_EQ(ToJson(Do("sdk")["sdk"]), R"([{"class":"Greeter","method":"greet","args":["dear \"friend\"",42]}])");
    EXPECT_TRUE(Do("sdk")["sdk"].AsList().empty());
}

TEST_F(DriverTest, RefusesWhatItCannotDo) {
    AddProbe();
    for (const char* line :
         {"fly", "wait", "wait soon", "frames -1", "tap 5000 5", "tap 5 5 middle", "release now", "get Nothing",
          "set Probe m_Missing 1", "set Probe m_Count many", "call Probe Missing", "key \"Left Shift"}) {
        // Execute hands back the failed answer for inspection; Do is used where a line is expected
        // to succeed.
        const Value answer = Execute(Game(), line);
        // The default is true, so an answer that lacks "ok" fails the check too.
        EXPECT_FALSE(answer["ok"].AsBool(true)) << line;
        EXPECT_NE(answer["error"].AsText(), "") << line;
    }
}

TEST_F(DriverTest, ClicksAControlOnlyIfAFingerCould) {
    Game();
    // Lets the Showcase scene be found, so it must come before the scene is asked for.
    Resources::AddFolder(BuildFolder() / "test-data");
    Do("scene Showcase");
    const Ref<Button> button = Scenes::FindNode("Panel/Start")->GetComponent<Button>();
    int clicks = 0;
    button->OnClick.Subscribe(button.Get(), [&] { ++clicks; });
    EXPECT_THAT(ToJson(Do("controls")), HasSubstr(R"({"path":"Canvas/Panel/Start","text":"Start","x":270,"y":115})"));
    Do("click Panel/Start");
    EXPECT_EQ(clicks, 1);

    Do("set Cover active true");
    // The refusal names the node that lies on top, and the count below shows that no press got
    // through.
    EXPECT_THAT(Execute(Game(), "click Panel/Start")["error"].AsText(), HasSubstr("Canvas/Cover would take the press"));
    EXPECT_EQ(clicks, 1);

    const fs::path file = m_DataFolder.Path() / "shot.png";
    // A count above 0 shows that something was drawn, not just that a file was written.
    EXPECT_GT(Do("shot " + file.string())["triangles"].AsInt(), 0);
    EXPECT_EQ(Pixels::Decode(Files::Read(file).value()).value().size, Vec2i(540, 960));
}

TEST_F(DriverTest, ALevelOfAZoneNotYetOpenedLeadsBackToTheMap) {
    Do("skip-tutorials");
    Do("start");
    Do("level 100201");
    // Can only work if the refused entry to zone 1002 has led back to the map.
    Do("level 100101");
    EXPECT_EQ(Do("state")["level"], "100101");
}

// A replay can climb as a player who has every gadget and packs them all: their row is up along the foot of the screen.
TEST_F(DriverTest, ALevelWithGadgetsIsEnteredWithEveryGadgetPacked) {
    Do("skip-tutorials");
    Do("start");
    // An unknown word after the level is refused, and the error names the one that is accepted.
    EXPECT_THAT(Execute(Game(), "level 100602 sideways")["error"].AsText(), testing::HasSubstr("gadgets"));
    Do("level 100602 gadgets");
    EXPECT_EQ(Do("state")["level"], "100602");
    EXPECT_GT(P_GadgetManager::GetEquipedGadgetList().size(), 1U);
}

// The screens over the map are named after their templates, "UI/UIMain", with a "/" of their own.
TEST_F(DriverTest, APathThatItPrintsIsAPathThatItTakes) {
    Do("skip-tutorials");
    Do("start");
    std::string settings;
    const Value controls = Do("controls");
    for (const Value& control : controls["controls"].AsList()) {
        const std::string path = control["path"].AsText();
        // The path is quoted because a node's name may hold spaces, as "Test Probe" does.
        EXPECT_EQ(Do(fmt::format("get \"{}\"", path))["values"].At(0)["path"], path);
        if (path.ends_with("Settings/Open")) settings = path;
    }
    // Stops here if the button was not listed, since the click below would have no path to use.
    ASSERT_THAT(settings, HasSubstr("/UI/UIMain/"));
    Do(fmt::format("click \"{}\"", settings));
    Game().RunSeconds(1);
    EXPECT_THAT(ToJson(Do("state")["screens"]), HasSubstr("UISettingsMenuScreen"));
    Do("click UIMain/Screens/Settings/Dialog/Close");
    Game().RunSeconds(1);
    EXPECT_THAT(ToJson(Do("state")["screens"]), Not(HasSubstr("UISettingsMenuScreen")));
}

TEST_F(DriverTest, QuittingRunsTheHooksAndTheNextLaunchFindsWhatTheyStored) {
    // That launch is over when this returns, so its pause and quit hooks have run before the next
    // one starts.
    InEarlierLaunch([&] { AddProbe(); });
    Game();
    EXPECT_EQ(Preferences::GetString("hooks"), "pause quit");
}

// A copy of the game plays on apart: what it does, to its memory or its files, is lost with it, and it says why it
// could not do what it was asked.
TEST_F(DriverTest, ACopyOfTheGamePlaysOnWithoutTouchingThisOneOrItsFiles) {
    Do("skip-tutorials");
    Do("start");
    ASSERT_TRUE(DataFiles::Write("kept.txt", "as it was"));
    ASSERT_TRUE(DataFiles::Write("untouched.txt", "as it was"));
    // Maps each file to a hash of its content, so a change that keeps the length is noticed as
    // well as a file added or removed.
    const auto files = [&] {
        // By their names and what they hold, shortly.
        std::map<std::string, size_t> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_DataFolder.Path())) {
            if (entry.is_regular_file())
                found[entry.path()] = std::hash<std::string>()(Files::Read(entry.path()).value_or(""));
        }
        return found;
    };
    const std::map<std::string, size_t> before = files();
    const float time = Clock::Time();

    // Only the returned value comes back. Anything the function changed in captured variables
    // would be lost with the copy, so every finding goes into the map.
    const Value copy = Game().InCopy([&] {
        Game().RunSeconds(2);
        Preferences::SetString("copy", "was here");
        Preferences::Save();
        const bool changed = DataFiles::Write("made.txt", "by the copy") && DataFiles::Delete("kept.txt");
        return Value::Map{{"changed", changed},
                          {"made", DataFiles::Read("made.txt").value_or("")},
                          {"kept", DataFiles::Read("kept.txt").has_value()},
                          {"untouched", DataFiles::Read("untouched.txt").value_or("")},
                          {"sound", Resources::ReadValue(SoundEvent::kResourceKind, "FX/Cat/Jumps").has_value()},
                          {"time", Clock::Time()}};
    });
    EXPECT_EQ(copy["changed"], true);
    EXPECT_EQ(copy["made"], "by the copy") << "it reads what it wrote";
    EXPECT_EQ(copy["kept"], false) << "and not what it removed";
    EXPECT_EQ(copy["untouched"], "as it was") << "but all else as it is on the disk";
    EXPECT_EQ(copy["sound"], true) << "including what the game had yet to load";
    // The copy ran for 2 seconds, so its clock must be well past the start, while this game's
    // clock must not have moved.
    EXPECT_GT(copy["time"].AsFloat(), time + 1);

    EXPECT_EQ(Clock::Time(), time);
    EXPECT_EQ(Preferences::GetString("copy"), "");
    // The file made by the copy is absent and the one it deleted is still here, with the same
    // content.
    EXPECT_EQ(files(), before);

    EXPECT_THAT([&] { Game().InCopy([]() -> Value { throw PlaytestError("no way on"); }); },
                testing::ThrowsMessage<PlaytestError>(HasSubstr("no way on")));
}

TEST_F(DriverTest, TheProgramAnswersEachLineAndExitsWithOneAfterAFailure) {
    const std::vector<std::string> command{BuildFolder() / "torvane-playtest", "--data-dir", m_DataFolder.Path()};
    // The empty line gets no answer, so three lines of input give two of output.
    Process good(command, "frames 2\n\nwait 0.1\n");
    EXPECT_EQ(good.Wait(), 0);
    EXPECT_EQ(good.Output(), "{\"ok\":true}\n{\"ok\":true}\n");

    // A failure does not stop the program: the next line is still answered, and the exit code
    // remembers the failure.
    Process bad(command, "frames\nframes 1\n");
    EXPECT_EQ(bad.Wait(), 1);
    EXPECT_EQ(bad.Output(), "{\"ok\":false,\"error\":\"usage: frames N\"}\n{\"ok\":true}\n");
}

TEST_F(DriverTest, TheGameSaysInOneLineWhyItCannotStart) {
    const std::string game = BuildFolder() / "torvane";
    const std::string folder = m_DataFolder.Path();
    // Puts the program by itself into another folder for the first case. The second case needs it
    // too: no folder can be made below "stray", because that is a file.
    fs::copy(game, folder + "/stray");
    const std::pair<std::vector<std::string>, std::string> cases[]{
        {{folder + "/stray", "--data-dir", folder}, "run ./play"},
        {{"env", "SDL_VIDEODRIVER=offscreen", game, "--data-dir", folder + "/stray/below"}, "--data-dir"},
        {{"env", "SDL_VIDEODRIVER=dummy", game, "--data-dir", folder}, "install a graphics driver"},
        {{"env", "-i", "XDG_RUNTIME_DIR=" + folder, game, "--data-dir", folder}, "no display"},
        {{game, "--size", "big"}, "540x960"},
        {{"env", "-i", "XDG_RUNTIME_DIR=" + folder, game, "--data-dir", ""}, "--data-dir: give the name of a folder"},
    };
    for (const auto& [command, advice] : cases) {
        Process process(command);
        EXPECT_GT(process.Wait(), 0) << advice;
        // Exactly one line that is not empty may be written to the error stream, and it must hold
        // the advice.
        EXPECT_THAT(Split(process.Errors(), '\n', EmptyPieces::Skip), testing::ElementsAre(HasSubstr(advice)));
    }
}

}  // namespace
}  // namespace torvane
