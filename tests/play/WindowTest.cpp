// A real window on a virtual display, worked by a real pointer.
#include <thread>

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"
#include "support/SceneTest.h"

namespace torvane {
namespace {

using namespace std::chrono_literals;

constexpr Vec2i kDisplaySize{800, 640};
constexpr auto kPatience = 60s;

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

class WindowTest : public SceneTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Eventually([&] { return m_Display.Output().ends_with('\n'); })) << m_Display.Errors();
        setenv("DISPLAY", fmt::format(":{}", Trim(m_Display.Output())).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    static bool RunXdotool(const std::string& words) { return Process(Split("xdotool " + words, ' ')).Wait() == 0; }

    /// What the display shows, counted from its top left. The server keeps its pixels at the end of a file.
    Color32 DisplayedAt(Vec2i point) const {
        const std::string file = Files::Read(m_Folder.Path() / "Xvfb_screen0").value();
        const size_t at = file.size() - 4 * static_cast<size_t>((kDisplaySize.y - point.y) * kDisplaySize.x - point.x);
        return {static_cast<uint8_t>(file[at + 2]), static_cast<uint8_t>(file[at + 1]), static_cast<uint8_t>(file[at])};
    }

    TempFolder m_Folder;
    Process m_Display{{"Xvfb", "-displayfd", "1", "-noreset", "-fbdir", m_Folder.Path(), "-screen", "0",
                       fmt::format("{}x{}x24", kDisplaySize.x, kDisplaySize.y)}};
};

Sequence CR_WaitFor(std::function<bool()> condition, std::string what) {
    const float deadline = Clock::RealTime() + kPatience.count();
    while (!condition() && Clock::RealTime() < deadline) co_await NextFrame();
    EXPECT_TRUE(condition()) << what;
}

class ShowcaseWindowTest : public WindowTest {
protected:
    Sequence CR_WidenThenClick(Ref<Button> button) {
        EXPECT_TRUE(RunXdotool(
            fmt::format("search --name Torvane windowmove 0 0 windowsize {} {}", kDisplaySize.x, kDisplaySize.y)));
        co_await CR_WaitFor([] { return Screen::WindowSize() == kDisplaySize; }, "the window's new size");
        EXPECT_EQ(Screen::Size(), Vec2i(360, 640));
        co_await NextFrame();

        // Beside the label, where the button shows its own colour.
        const Vec2i up = Vec2i(button->GetComponent<RectTransform>()->LocalToScreen({-150, 0})) + Screen::Offset();
        const Vec2i point{up.x, kDisplaySize.y - up.y};
        const auto isOrange = [](Color32 color) { return color.r > 230 && color.g > 110 && color.b < 90; };
        co_await CR_WaitFor([&] { return isOrange(DisplayedAt(point)); }, "the button on the display");
        EXPECT_EQ(DisplayedAt({100, 300}), Color32::From(kBlack));

        bool clicked = false;
        button->OnClick.Subscribe(button.Get(), [&] { clicked = true; });
        EXPECT_TRUE(RunXdotool(fmt::format("mousemove {} {} click 1", point.x, point.y)));
        co_await CR_WaitFor([&] { return clicked; }, "the click");
        Application::Quit();
    }
};

TEST_F(ShowcaseWindowTest, AClickReachesTheButtonInAWindowWithBars) {
    Engine engine({.dataFolder = m_Folder.Path(), .screenSize = Vec2i(270, 480), .windowed = true});
    Scenes::LoadNow("Showcase");
    const Ref<Button> button = Scenes::FindComponent<Button>();
    button->StartSequence(CR_WidenThenClick(button));
    engine.RunUntilQuit();
}

TEST_F(WindowTest, TheGameOpensAndEndsCleanlyWhenTold) {
    Process game({BuildFolder() / "torvane", "--data-dir", m_Folder.Path()});
    ASSERT_TRUE(Eventually([] { return RunXdotool("search --name Torvane"); })) << game.Errors();
    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_THAT(game.Errors(), testing::Not(testing::HasSubstr("fault")));
}

TEST_F(WindowTest, ASoundServerThatNeverAnswersHoldsUpNeitherTheTitleNorTheEnd) {
    const LoopbackServer silent;  // it takes the connection, and says nothing
    setenv("PULSE_SERVER", fmt::format("tcp:{}", silent.Host()).c_str(), 1);
    setenv("ALSOFT_DRIVERS", "pulse", 1);
    const auto launched = std::chrono::steady_clock::now();
    Process game({BuildFolder() / "torvane", "--data-dir", m_Folder.Path(), "--verbose"});
    unsetenv("PULSE_SERVER");
    unsetenv("ALSOFT_DRIVERS");

    // The start button comes after a splash of a few seconds; the sound server once held it up for thirty more.
    ASSERT_TRUE(Eventually([&] { return Contains(game.Errors(), "StartScene333"); })) << game.Errors();
    EXPECT_LT(std::chrono::steady_clock::now() - launched, 20s);
    EXPECT_THAT(game.Errors(), testing::HasSubstr("goes on in silence"));
    const auto told = std::chrono::steady_clock::now();
    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - told, 5s);
}

// A player who started the game from a menu sees no standard error.
TEST_F(WindowTest, AFolderThatCannotBeUsedIsToldInAWindowAsWellUntilThePlayerClosesIt) {
    const std::filesystem::path file = m_Folder.Path() / "not-a-folder";
    ASSERT_FALSE(Files::Write(file, ""));
    Process game({BuildFolder() / "torvane", "--data-dir", file});
    // xdotool cannot read the box's name, which is kept only as UTF-8.
    std::string box;
    ASSERT_TRUE(Eventually([&] {
        Process search({"xwininfo", "-name", "Torvane cannot start", "-int"});
        if (search.Wait() != 0) return false;
        const std::string output = search.Output();
        const size_t id = output.find("id: ");
        if (id != std::string::npos) box = Split(output.substr(id + 4), ' ').front();
        return !box.empty();
    })) << game.Errors();
    EXPECT_THAT(game.Errors(), testing::HasSubstr("choose another folder with --data-dir"));

    EXPECT_TRUE(RunXdotool(fmt::format("key --window {} Return", box)));
    EXPECT_EQ(game.Wait(), 1);
}

TEST_F(WindowTest, AFirstLaunchSpeaksTheSystemsLanguageAndALaterOneKeepsTheChoice) {
    const std::filesystem::path folder = m_Folder.Path() / "game";
    std::filesystem::create_directories(folder);
    const auto launchIn = [&](const char* locale) {
        setenv("LC_ALL", locale, 1);
        Process game({BuildFolder() / "torvane", "--data-dir", folder});
        unsetenv("LC_ALL");
        const auto language = [&] {
            const std::optional<Value> preferences = ParseJson(Files::Read(folder / "preferences.json").value_or(""));
            return preferences ? (*preferences)["Language"].ToText() : "";
        };
        EXPECT_TRUE(Eventually([] { return RunXdotool("search --name Torvane"); })) << game.Errors();
        EXPECT_TRUE(Eventually([&] { return !language().empty(); })) << game.Errors();
        EXPECT_EQ(game.Terminate(), 0);
        return language();
    };
    EXPECT_EQ(launchIn("zh_CN.UTF-8"), "zh-CN");
    EXPECT_EQ(launchIn("en_GB.UTF-8"), "zh-CN");
}

}  // namespace
}  // namespace torvane
