#include "playtest/Monkey.h"

#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointers.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/tutorial/TutorialManager.h"
#include "playtest/Command.h"
#include "playtest/Controls.h"
#include "playtest/bot/ClimbBot.h"

namespace torvane {
namespace {

constexpr size_t kActsRemembered = 25;
constexpr auto kQuitQuestion = "PublisherExit/Dialog/Positive";
constexpr auto kStayButton = "PublisherExit/Dialog/Negative";
/// Pressable only on the map. The top bar stays above the screens, so it is not enough on its own.
constexpr auto kMapControl = "Settings/Open";
/// Where the screens that open over the map keep their controls.
constexpr std::string_view kScreensOverTheMap = "/UIMain/Screens/";
constexpr std::array kWaysOut{"Leave", "Map", "Next", "Skip", "Decline", "Close", "Back", "Resume", "Pause"};
/// How often it answers yes when the game asks whether to quit, and how often putting the game away means closing it.
constexpr float kQuitWhenAskedChance = 0.06f;
constexpr float kCloseWhenPuttingAwayChance = 0.25f;

}  // namespace

bool Monkey::Play(float seconds) {
    try {
        for (const float end = Clock::RealTime() + seconds; Clock::RealTime() < end && !Application::IsQuitting();)
            Act();
    } catch (const PlaytestError&) {
        // The game may take a few frames to close after the monkey has asked it to.
        if (!Application::IsQuitting()) throw;
    }
    return !Application::IsQuitting();
}

bool Monkey::FindMap(float patienceSeconds) {
    m_MayQuit = false;
    for (const float end = Clock::RealTime() + patienceSeconds; Clock::RealTime() < end;) {
        if (IsOnTheBareMap()) return m_MayQuit = true;
        if (IsKeptInGuidedLevel()) {
            AskForAHand();
            continue;
        }

        const auto wayOut = std::ranges::find_if(kWaysOut, Controls::CanPress);
        if (wayOut != kWaysOut.end() && m_Random.Fraction() < 0.7f) {
            Tap(Controls::FindPressable(*wayOut).position, *wayOut);
            m_Game.RunSeconds(0.5f);
        } else {
            Act();
        }
    }
    m_MayQuit = true;
    return false;
}

bool Monkey::IsOnTheBareMap() {
    if (!P_GameManager::AreWeInTheMainMenu() || !Controls::CanPress(kMapControl)) return false;
    // A message box or a shop over the map leaves the top bar pressable, but nothing of the map below it.
    return std::ranges::none_of(Pointers::PressableControls(), [](const Pointers::Control& control) {
        return Contains(control.node->Path(), kScreensOverTheMap);
    });
}

bool Monkey::IsKeptInGuidedLevel() const {
    if (!LevelManager::instance || TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::ForceGuideEnd)) return false;
    // Paused there, the pause screen offers no way to the map, and the climb has to be resumed first.
    const GameState state = LevelManager::instance->m_GameState;
    return (state == GameState::ReadyToStart || state == GameState::Normal) && !LevelManager::instance->IsGamePaused();
}

void Monkey::AskForAHand() {
    Note("let the climbing bot take it to the flag");
    ClimbBot(m_Game).ClimbToFlag();
    m_Game.RunSeconds(0.5f);
}

void Monkey::Act() {
    struct Habit {
        void (Monkey::*act)();
        int weight;
    };
    static constexpr Habit kHabits[]{
        {&Monkey::PressAControl, 34}, {&Monkey::TapAnywhere, 34}, {&Monkey::Dawdle, 22},
        {&Monkey::DragAnywhere, 5},   {&Monkey::GoBack, 4},       {&Monkey::PutAway, 1},
    };
    if (Controls::CanPress(kQuitQuestion)) {
        if (m_MayQuit && m_Random.Fraction() < kQuitWhenAskedChance) return Quit("said yes to quitting");
        return m_Game.Click(kStayButton);
    }

    int roll = m_Random.Range(0, 100);
    for (const Habit& habit : kHabits) {
        roll -= habit.weight;
        if (roll < 0) return (this->*habit.act)();
    }
}

void Monkey::PressAControl() {
    const std::vector<Pointers::Control> controls = Pointers::PressableControls();
    // With a single control on offer, such as the pause button, it would otherwise do little else.
    if (controls.empty() || (controls.size() == 1 && m_Random.Fraction() < 0.9f)) return TapAnywhere();

    const Pointers::Control& control = m_Random.Pick(controls);
    const std::string path = control.node->Path();
    Tap(control.position, path);
    if (m_Random.Fraction() < 0.2f) Tap(control.position, path + " again");
}

void Monkey::TapAnywhere() {
    Tap(AnyPoint(), "the screen");
    m_Game.RunFrames(m_Random.Range(0, 30));
}

void Monkey::DragAnywhere() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Note(fmt::format("dragged from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y));
    m_Game.Drag(from, to, m_Random.Range(0.05f, 0.6f));
}

void Monkey::GoBack() {
    Note("pressed Escape");
    m_Game.PressKey("Escape");
}

void Monkey::PutAway() {
    constexpr std::array kAbsences{2, 90, 4'000, 90'000};  // seconds
    if (m_MayQuit && m_Random.Fraction() < kCloseWhenPuttingAwayChance) return Quit("closed the game");
    const std::string line = fmt::format("suspend {}", m_Random.Pick(kAbsences));
    Note(line);
    Execute(m_Game, line);
}

void Monkey::Quit(std::string_view how) {
    Note(std::string(how));
    if (Controls::CanPress(kQuitQuestion)) return m_Game.Click(kQuitQuestion);
    Application::Quit();
}

void Monkey::Dawdle() {
    m_Game.RunSeconds(m_Random.Range(0.0f, 1.5f));
}

Vec2 Monkey::AnyPoint() {
    return Vec2(m_Random.Range(1, Screen::Width()), m_Random.Range(1, Screen::Height()));
}

void Monkey::Tap(Vec2 point, std::string_view what) {
    if (Controls::CanPress(kQuitQuestion)) return;
    Note(fmt::format("tapped {} at {:.0f}, {:.0f}", what, point.x, point.y));
    m_Game.Tap(point);
}

void Monkey::Note(std::string act) {
    ++m_ActCount;
    if (m_Acts.size() == kActsRemembered) m_Acts.erase(m_Acts.begin());
    m_Acts.push_back(fmt::format("{:.2f} s: {}", Clock::RealTime(), act));
}

std::string Monkey::RecentActs() const {
    return Join(m_Acts, "\n");
}

}  // namespace torvane
