/*
 * Runs the game inside a test process and drives it there. The game is started lazily by the first
 * call that needs it, and nearly every other helper goes through that one accessor, so options and
 * data files must be in place before any of them is called. A process gets a single launch; play
 * that must come before it runs in a forked child that shares only the files on disk. Failed
 * commands and timeouts are thrown as exceptions, while faults in the log are recorded as test
 * failures and let play go on.
 */
#include "play/PlayTest.h"

#include <unistd.h>

#include <ranges>

#include "engine/base/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pixels.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "playtest/Command.h"
#include "playtest/Route.h"
#include "publisher/StandIn.h"
#include "support/Process.h"
#include "support/SceneTest.h"

namespace torvane {

Playtest& PlayTest::Game() {
    if (m_Game) return *m_Game;
    // The flag is set before the game is built and Quit() does not clear it, so a call after
    // quitting throws instead of starting a second game.
    if (std::exchange(m_HasLaunched, true))
        throw PlaytestError("there is one launch to a process: use InEarlierLaunch");
    return m_Game.emplace(m_Options);
}

Value PlayTest::Do(std::string_view line) {
    Value answer = Execute(Game(), line);
    if (!answer["ok"].AsBool()) throw PlaytestError("{}: {}", line, answer["error"].AsText());
    return answer;
}

// The default argument for the caller is evaluated where the call is written, so the message names
// the waiting line of the test and not this one.
void PlayTest::RunUntil(const std::function<bool()>& condition, float timeout, std::source_location caller) {
    if (!Game().RunUntil(condition, timeout))
        throw PlaytestError("{}:{}: still waiting after {} s", caller.file_name(), caller.line(), timeout);
}

int PlayTest::CountNodes() {
    int count = 0;
    // The comma expression counts the node and then returns false, which lets the visit go on to
    // the next one.
    Scenes::Visit(Search::IncludeInactive, [&](Node&) { return ++count, false; });
    return count;
}

PlayTest::Piece PlayTest::LargestParticleOnTheScreens() {
    Piece largest;
    const auto measure = [&](ParticleSystem& system, const auto& onScreen) {
        DrawList list(CameraView::OfScreen(Screen::Size()));
        list.AddRenderer(system);
        size_t pieces = 0;
        // Each piece is a quad of four vertices, so 12 vertices in all make 3 pieces.
        for (const DrawList::Item& item : list.Items()) pieces += list.VerticesOf(item).size() / 4;
        if (pieces < 2) return;  // a flash or a ring, which is meant to spread round what it celebrates
        for (const DrawList::Item& item : list.Items()) {
            const std::span<const DrawVertex> corners = list.VerticesOf(item);
            for (size_t quad = 0; quad + 4 <= corners.size(); quad += 4) {
                for (size_t side = 0; side < 4; ++side) {
                    const Vec2 from = onScreen(corners[quad + side].position);
                    // The remainder closes the outline: side 3 runs from corner 3 back to corner
                    // 0.
                    const float length = glm::distance(from, onScreen(corners[quad + (side + 1) % 4].position));
                    if (length > largest.pixels) largest = {length, system.GetNode().Path()};
                }
            }
        }
    };
    for (const Ref<ParticleSystem>& system : Scenes::FindComponents<ParticleSystem>()) {
        const Ref<Canvas> canvas = Canvas::RootOf(system->GetNode());
        // Systems under no canvas, or under one that stands in the world, are not laid over the
        // screen.
        if (!canvas || canvas->GetSpace() == CanvasSpace::World) continue;
        // The corners of what it would draw, taken back to the screen through the canvas that it is drawn on.
        const RectTransform& sheet = RectTransform::Of(canvas->GetNode());
        measure(*system,
                [&](const Vec3& corner) { return sheet.LocalToScreen(XY(canvas->GetNode().PointToLocal(corner))); });
    }
    return largest;
}

float PlayTest::FingerWidth() {
    // On a screen 1500 pixels wide this gives 176.
    return static_cast<float>(Screen::Width()) * 88 / 750;
}

int PlayTest::Setting(const char* name, int usual) {
    const char* text = std::getenv(name);
    // A variable that is unset and one that does not parse as a number both give the usual value.
    return text ? ParseInt(text).value_or(usual) : usual;
}

std::filesystem::path PlayTest::ShotFile(std::string_view name) {
    return BuildFolder() / "shots" / fmt::format("{}.png", name);
}

void PlayTest::EnterMap() {
    Game();
    // Away from the title this does nothing more, so a test may call it, or the level helpers
    // built on it, repeatedly.
    if (!Route::IsAtTitle()) return;
    Resources::AddFolder(BuildFolder() / "test-data");
    Route::SkipTutorials();
    Route::ToMap(Game());
}

void PlayTest::EnterLevel(const std::string& levelId) {
    EnterMap();
    Route::ToLevel(Game(), levelId);
}

void PlayTest::EnterLevelWithEveryGadget(const std::string& levelId) {
    EnterMap();
    Route::ToLevelWithEveryGadget(Game(), levelId);
}

void PlayTest::SetOnline(const std::string& key, const std::string& value) {
    // This starts the game if it is not yet running, so changes to m_Options must come first.
    Game().Publisher().Config().onlineParameters[key] = value;
}

void PlayTest::RunSummerFestival() {
    SetOnline("summer_festival_switch", "on");
    SetOnline("summer_festival_start", "2027-1-1 00:00:00");
    SetOnline("summer_festival_end", "2027-2-28 23:59:59");
}

void PlayTest::InEarlierLaunch(const std::function<void()>& play) {
    if (m_HasLaunched) throw PlaytestError("this process has launched the game already");

    // Text still in the buffers would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    if (const pid_t child = fork(); child != 0) {
        // The child's launch sets m_HasLaunched only in its own copy, so the parent may run
        // several earlier launches in turn and still have its own.
        if (child < 0 || WaitForExit(child) != 0) throw PlaytestError("the earlier launch failed");
        return;
    }
    try {
        play();
        Quit();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    std::fflush(nullptr);
    // Leaving by _exit skips the destructors, so the child does not run that of the data folder,
    // which the parent still needs. It does not flush either, hence the call before it. The exit
    // code is how the child's failures reach the parent.
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void ExpectSamePicture(const std::filesystem::path& first, const std::filesystem::path& second) {
    const auto picture = [](const std::filesystem::path& file) {
        return Pixels::Decode(Files::Read(file).value_or(""));
    };
    const std::optional<Pixels> one = picture(first), other = picture(second);
    ASSERT_TRUE(one && other) << first << " or " << second << " is no picture";
    // The comparison below uses one index for both pictures, so it relies on equal sizes.
    ASSERT_EQ(one->size, other->size);
    const auto differing = std::ranges::count_if(std::views::iota(size_t{0}, one->colors.size()),
                                                 [&](size_t i) { return one->colors[i] != other->colors[i]; });
    EXPECT_EQ(differing, 0) << "pixels differ between " << first << " and " << second;
}

void PlayTest::FailOnFault(const LogLine& line) {
    if (line.level == LogLevel::Fault) ADD_FAILURE() << line.text;
}

}  // namespace torvane
