// A real window on a virtual display, worked by a real pointer.
#include <thread>

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "play/WindowManager.h"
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
    WindowTest() : WindowTest(std::vector<std::string>{}) {}
    /// With more of the display server's options.
    explicit WindowTest(std::vector<std::string> displayOptions) : m_Display(DisplayCommand(displayOptions)) {}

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

    /// The window of that name, once it is on the display.
    static std::optional<std::string> FindWindow(std::string_view name) {
        // xdotool cannot read a name that is kept only as UTF-8.
        Process search({"xwininfo", "-name", std::string(name), "-int"});
        if (search.Wait() != 0) return std::nullopt;
        const std::string output = search.Output();
        const size_t id = output.find("id: ");
        if (id == std::string::npos) return std::nullopt;
        return Split(output.substr(id + 4), ' ').front();
    }

    TempFolder m_Folder;
    Process m_Display;

private:
    std::vector<std::string> DisplayCommand(const std::vector<std::string>& options) const {
        std::vector<std::string> command{
            "Xvfb",     "-displayfd", "1",
            "-noreset", "-fbdir",     m_Folder.Path(),
            "-screen",  "0",          fmt::format("{}x{}x24", kDisplaySize.x, kDisplaySize.y)};
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }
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
    std::string box;
    ASSERT_TRUE(Eventually([&] {
        box = FindWindow("Torvane cannot start").value_or("");
        return !box.empty();
    })) << game.Errors();
    EXPECT_THAT(game.Errors(), testing::HasSubstr("choose another folder with --data-dir"));

    EXPECT_TRUE(RunXdotool(fmt::format("key --window {} Return", box)));
    EXPECT_EQ(game.Wait(), 1);

    // Asked to end, as a desktop that logs out asks every program, it goes with its box.
    Process again({BuildFolder() / "torvane", "--data-dir", file});
    ASSERT_TRUE(Eventually([] { return FindWindow("Torvane cannot start").has_value(); })) << again.Errors();
    EXPECT_EQ(again.Terminate(5s), 1);
}

/// A display with none of the fonts that the desktop's own box writes with, as on a new machine.
class FontlessDisplayTest : public WindowTest {
protected:
    FontlessDisplayTest() : WindowTest({"-fp", "built-ins"}) {}

    /// Where the game's box lies on the display, with its writing and its button, from the display's top left.
    struct Box {
        Rect panel{Vec2(kDisplaySize), Vec2(0)};
        Rect writing = panel;
        Rect button = panel;
        int lines = 0;  // of writing above the button
    };

    /// Nothing while there is no button to be seen: the box is drawn in a frame or two, and the display is black.
    std::optional<Box> Look() const {
        const std::string file = Files::Read(m_Folder.Path() / "Xvfb_screen0").value();
        const auto shownAt = [&](int x, int y) {
            const char* const pixel =
                &file[file.size() - 4 * static_cast<size_t>((kDisplaySize.y - y) * kDisplaySize.x - x)];
            return Color32{static_cast<uint8_t>(pixel[2]), static_cast<uint8_t>(pixel[1]),
                           static_cast<uint8_t>(pixel[0])};
        };
        const auto isOrange = [](Color32 color) {
            return color.r > 230 && color.g > 110 && color.g < 160 && color.b < 90;
        };
        const auto isWriting = [](Color32 color) { return color.r > 200 && color.g > 200 && color.b > 200; };

        Box box;
        std::vector<bool> writtenRows(kDisplaySize.y);
        for (int y = 0; y < kDisplaySize.y; ++y) {
            for (int x = 0; x < kDisplaySize.x; ++x) {
                const Color32 color = shownAt(x, y);
                const auto grow = [&](Rect& rect) {
                    rect = {glm::min(rect.min, Vec2(x, y)), glm::max(rect.max, Vec2(x + 1, y + 1))};
                };
                if (color != Color32::From(kBlack)) grow(box.panel);
                if (isOrange(color)) grow(box.button);
                if (isWriting(color)) grow(box.writing), writtenRows[y] = true;
            }
        }
        if (box.button.min.x > box.button.max.x) return std::nullopt;
        for (int y = 1; y < box.button.min.y; ++y) box.lines += writtenRows[y] && !writtenRows[y - 1];
        return box;
    }
};

// The desktop's box once showed nothing here, and the game's own box for a long path was wider than the display.
TEST_F(FontlessDisplayTest, TheGameWritesTheBoxItselfWrappedToTheDisplayAndEveryWayOfClosingItEndsTheGame) {
    std::filesystem::path file = m_Folder.Path();
    for (int folder = 1; folder <= 8; ++folder) file /= fmt::format("a-folder-with-a-rather-long-name-{}", folder);
    std::filesystem::create_directories(file);
    file /= "file";
    ASSERT_FALSE(Files::Write(file, ""));
    ASSERT_GT(file.string().size(), 300u);

    struct Shown {
        Process& game;
        std::string window;
        Vec2 okButton;
    };
    // Each way gives the game's exit status, or -2 if the box stays. A game left running is ended with the test.
    const auto whenClosed = [](Shown& shown) {
        return Eventually([] { return !FindWindow("Torvane cannot start"); }) ? shown.game.Wait() : -2;
    };
    const auto pressKey = [&](const char* key) {
        return [=](Shown& shown) {
            EXPECT_TRUE(RunXdotool(fmt::format("key --window {} {}", shown.window, key)));
            return whenClosed(shown);
        };
    };
    const std::vector<std::pair<std::string, std::function<int(Shown&)>>> ways{
        {"Return", pressKey("Return")},
        {"Escape", pressKey("Escape")},
        {"OK",
         [&](Shown& shown) {
             EXPECT_TRUE(RunXdotool(fmt::format("mousemove {} {} click 1", shown.okButton.x, shown.okButton.y)));
             return whenClosed(shown);
         }},
        {"the close button",
         [&](Shown& shown) {
             WindowManager::Close(std::stoull(shown.window));
             return whenClosed(shown);
         }},
        {"SIGTERM", [](Shown& shown) { return shown.game.Terminate(5s).value_or(-2); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        Process game({BuildFolder() / "torvane", "--data-dir", file});
        std::optional<Box> box;
        ASSERT_TRUE(Eventually([&] { return (box = Look()).has_value(); })) << game.Errors();
        EXPECT_THAT(game.Errors(), testing::HasSubstr("(Not a directory): choose another folder with --data-dir"));

        // Whole on the display, with room round the writing, which is broken into lines, the path too.
        EXPECT_GT(box->panel.min.x, 0);
        EXPECT_LT(box->panel.max.x, kDisplaySize.x);
        EXPECT_GT(box->writing.min.x, box->panel.min.x + 8);
        EXPECT_LT(box->writing.max.x, box->panel.max.x - 8);
        EXPECT_GE(box->lines, 6);
        EXPECT_LT(box->button.max.y, box->panel.max.y);

        // Only once it is drawn: the desktop's own box may open a window of that name on its way to failing.
        Shown shown{game, FindWindow("Torvane cannot start").value_or(""), box->button.Center()};
        ASSERT_FALSE(shown.window.empty());
        EXPECT_EQ(close(shown), 1);
    }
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
