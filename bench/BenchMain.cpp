// Plays the real game and prints what it cost, as one JSON object. Give a level's id to climb that one; otherwise it
// climbs the last of the campaign. With --endless it climbs an endless mountain instead, a kilometre at a time.
#include <GLES3/gl3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "engine/base/Json.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "game/climber/PlayerController.h"
#include "game/core/Global.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/endless/EndlessModeManager.h"
#include "game/world/hazards/CollapsingPanel.h"
#include "game/world/triggers/Triggerable.h"
#include "playtest/Inspector.h"
#include "playtest/Route.h"
#include "playtest/bot/ClimbBot.h"
#include "support/TempFolder.h"

namespace torvane {
namespace {

constexpr size_t kLevelsBeforeMemoryIsRead = 10;
constexpr int kMetresInAKilometre = 1000;

constexpr auto kUsage = R"(usage: torvane-bench [LEVEL_ID]
       torvane-bench --endless [LEVEL_ID] [KILOMETRES]

Plays the real game without a window and prints what it cost as one JSON object.
  LEVEL_ID     the campaign level to climb (the last one if left out)
  --endless    climbs an endless level (the last one if left out) for KILOMETRES (10 if left out), and gives each
               kilometre's frame cost, memory and live nodes, and the slowest frame while a sub-level was placed
)";

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Rounded(double value) {
    return std::round(value * 10) / 10;
}

/// What the process holds now, unlike the peak that getrusage gives.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

int CountNodes(const Node& node) {
    int count = 1;
    for (const Node& child : node.EachChild()) count += CountNodes(child);
    return count;
}

int LiveNodes() {
    int count = 0;
    for (const Ref<Scene>& scene : Scenes::All()) {
        for (const Ref<Node>& root : scene->Roots()) count += CountNodes(*root);
    }
    return count;
}

double PercentChange(double from, double to) {
    return Rounded((to - from) / from * 100);
}

void DrawFrame() {
    RenderSystem::Current()->DrawToWindow();
    glFinish();
}

/// Times the game's frames, and leaves out the bot's thinking between them. The systems of a phase run oldest first, so
/// those made before the game come before its own, and those made after it come after.
class Bench {
public:
    explicit Bench(const PlaytestOptions& options) : m_Game(options) {}

    Value Run(std::string climbedLevel) {
        m_Game.RunFrames();
        DrawFrame();
        m_Figures.Set("firstPictureMs", Rounded((Now() - m_LaunchTime) * 1000));

        Route::SkipTutorials();
        Route::ToMap(m_Game);
        DrawFrame();
        const std::vector<std::string> levels = LevelsOf(LevelType::Normal);
        if (climbedLevel.empty()) climbedLevel = levels.back();
        m_Figures.Set("level", climbedLevel);

        MeasureLoads(std::span(levels).last(std::min(levels.size(), kLevelsBeforeMemoryIsRead)));
        MeasureSimulation(climbedLevel);
        MeasureDrawing(climbedLevel);
        MeasureBusiestMoment(climbedLevel);
        return m_Figures;
    }

    Value RunEndless(std::string climbedLevel, int kilometres) {
        Route::SkipTutorials();
        Route::ToMap(m_Game);
        if (climbedLevel.empty()) climbedLevel = LevelsOf(LevelType::Endless).back();
        m_Figures.Set("level", climbedLevel);
        MeasureEndless(climbedLevel, kilometres);
        return m_Figures;
    }

private:
    struct Tally {
        int frames = 0;
        double frameSeconds = 0;
        double physicsSeconds = 0;
        double slowestFrameSeconds = 0;
        int drawCalls = 0;
        int triangles = 0;
    };

    /// The ids of the levels of that type that have a scene, in order.
    static std::vector<std::string> LevelsOf(LevelType type) {
        std::vector<std::string> ids;
        for (const LevelConfigItem& level : Global::LevelConfig().levels) {
            if (level.leveltype == type && !level.scenePath.empty()) ids.push_back(level.id);
        }
        std::ranges::sort(ids);
        return ids;
    }

    static bool IsPlacingSubLevel() {
        for (const Value& manager : Inspector::Get("EndlessModeManager")) {
            if (manager["m_isLoadingNewStage"].AsBool()) return true;
        }
        return false;
    }

    /// Each kilometre's frames, and what is left in memory at its end. The frames are not drawn, so that drawing
    /// in software does not hide the rest.
    void MeasureEndless(const std::string& level, int kilometres) {
        Route::ToLevel(m_Game, level);
        double slowestPlacingFrame = 0;
        bool placing = false;
        // A frame counts if a placing was under way at its start or at its end, which takes in the frame that
        // begins one. The flag is read after the frame's time is taken, so that reading it costs nothing.
        const FrameSystem afterFrame(FramePhase::Draw, [&] {
            const double seconds = Now() - m_FrameStart;
            const bool wasPlacing = std::exchange(placing, IsPlacingSubLevel());
            if (wasPlacing || placing) slowestPlacingFrame = std::max(slowestPlacingFrame, seconds);
        });

        Value::List rows;
        for (int kilometre = 1; kilometre <= kilometres; ++kilometre) {
            const Tally tally = Time(/*drawn=*/false, [&] {
                const ClimbBot::Result result = ClimbBot(m_Game).ClimbToHeight(kilometre * kMetresInAKilometre);
                if (!result.finished) throw PlaytestError("the bot stopped at {} m: {}", result.height, result.cause);
            });
            // One frame drawn, to see whether what is drawn grows too.
            const Tally drawn = Time(/*drawn=*/true, [&] { m_Game.RunFrames(); });
            Value row = Value::Map{};
            row.Set("km", kilometre);
            // In microseconds, since a tenth of a millisecond is too coarse for a tenth of the cost.
            row.Set("frameUs", Rounded(tally.frameSeconds / tally.frames * 1e6));
            row.Set("slowestFrameMs", Rounded(tally.slowestFrameSeconds * 1000));
            row.Set("memoryMb", Rounded(ResidentMegabytes()));
            row.Set("liveNodes", LiveNodes());
            row.Set("drawCalls", drawn.drawCalls);
            row.Set("triangles", drawn.triangles);
            rows.push_back(std::move(row));
        }
        m_Figures.Set("kilometres", rows);
        m_Figures.Set("slowestPlacingFrameMs", Rounded(slowestPlacingFrame * 1000));
        if (rows.size() < 3) return;

        const Value& second = rows[1];
        const Value& last = rows.back();
        m_Figures.Set("lastOverSecondKmFramePercent",
                      PercentChange(second["frameUs"].AsFloat(), last["frameUs"].AsFloat()));
        m_Figures.Set("memoryGrowthPercent", PercentChange(second["memoryMb"].AsFloat(), last["memoryMb"].AsFloat()));
        m_Figures.Set("liveNodesGrowthPercent", PercentChange(second["liveNodes"].AsInt(), last["liveNodes"].AsInt()));
    }

    void MeasureLoads(std::span<const std::string> levels) {
        double slowest = 0;
        for (const std::string& level : levels) {
            Route::RequestLevel(m_Game, level);
            const double start = Now();
            if (!m_Game.RunUntil([] { return LevelManager::instance && LevelManager::instance->m_Player; }))
                throw PlaytestError("level {} did not load", level);
            slowest = std::max(slowest, Now() - start);
            Route::ToFirstShot(m_Game);
            DrawFrame();
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        m_Figures.Set("levelLoadMs", Rounded(slowest * 1000));
        m_Figures.Set("peakMemoryMb", Rounded(static_cast<double>(usage.ru_maxrss) / 1024));
    }

    void MeasureSimulation(const std::string& level) {
        const Tally climb = Climb(level, /*drawn=*/false);
        m_Figures.Set("simulationSpeed", Rounded(climb.frames * Playtest::kFrameTime / climb.frameSeconds));
        m_Figures.Set("frameOverPhysics", Rounded(climb.frameSeconds / climb.physicsSeconds));
        m_Figures.Set("slowestFrameMs", Rounded(climb.slowestFrameSeconds * 1000));
    }

    void MeasureDrawing(const std::string& level) {
        const Tally climb = Climb(level, /*drawn=*/true);
        m_Figures.Set("softwareFps", Rounded(climb.frames / climb.frameSeconds));
        m_Figures.Set("drawCalls", climb.drawCalls);
        m_Figures.Set("triangles", climb.triangles);
    }

    /// A panel shatters in the thick of an avalanche.
    void MeasureBusiestMoment(const std::string& level) {
        Route::ToLevel(m_Game, level);
        SetOff("Hazards/Avalanche", 1.5f);
        const Ref<CollapsingPanel> panel = SetOff("Hazards/Panel", 2)->GetComponentInChildren<CollapsingPanel>();
        const Tally moment = Time(/*drawn=*/false, [this] { m_Game.RunSeconds(2); });
        if (!panel->m_Shattered) throw PlaytestError("the panel did not shatter");
        m_Figures.Set("busiestMomentMs", Rounded(moment.frameSeconds / moment.frames * 1000));
        m_Figures.Set("busiestFrameMs", Rounded(moment.slowestFrameSeconds * 1000));
    }

    /// Puts a hazard above the climber, triggers it and plays on for a time.
    Ref<Node> SetOff(std::string_view hazard, float seconds) {
        const Vec2 above = LevelManager::instance->m_Player->GetNode().Position2D() + Vec2(0, 12);
        const Ref<Node> node = Instantiate(LoadTemplate(hazard), WithZ(above), kNoRotation);
        m_Game.RunFrames(2);
        node->GetComponentInChildren<Triggerable>()->AttemptToTrigger();
        m_Game.RunSeconds(seconds);
        return node;
    }

    Tally Climb(const std::string& level, bool drawn) {
        Route::ToLevel(m_Game, level);
        return Time(drawn, [&] {
            const ClimbBot::Result result = ClimbBot(m_Game).ClimbToFlag();
            if (!result.finished) throw PlaytestError("the bot did not finish level {}: {}", level, result.cause);
        });
    }

    Tally Time(bool drawn, const std::function<void()>& play) {
        Tally tally;
        const FrameSystem afterPhysics(FramePhase::Physics, [&] { tally.physicsSeconds += Now() - m_PhysicsStart; });
        const FrameSystem afterFrame(FramePhase::Draw, [&] {
            if (drawn) DrawFrame();
            const double seconds = Now() - m_FrameStart;
            const RenderStats& stats = RenderSystem::Current()->Stats();
            ++tally.frames;
            tally.frameSeconds += seconds;
            tally.slowestFrameSeconds = std::max(tally.slowestFrameSeconds, seconds);
            tally.drawCalls = std::max(tally.drawCalls, stats.drawCalls);
            tally.triangles = std::max(tally.triangles, stats.triangles);
        });
        play();
        return tally;
    }

    double m_LaunchTime = Now();
    double m_FrameStart = 0;
    double m_PhysicsStart = 0;
    FrameSystem m_BeforeFrame{FramePhase::Input, [this] { m_FrameStart = Now(); }};
    FrameSystem m_BeforePhysics{FramePhase::Physics, [this] { m_PhysicsStart = Now(); }};
    Playtest m_Game;
    Value m_Figures = Value::Map{};
};

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) try {
    using namespace torvane;
    std::vector<std::string> words(argv + 1, argv + argc);
    if (std::ranges::find(words, "--help") != words.end() || std::ranges::find(words, "-h") != words.end()) {
        fmt::print("{}", kUsage);
        return EXIT_SUCCESS;
    }
    const bool endless = !words.empty() && words.front() == "--endless";
    if (endless) words.erase(words.begin());
    const std::string level = words.empty() ? "" : words[0];
    const std::optional<int> kilometres = words.size() > 1 ? ParseInt(words[1]) : 10;
    if (words.size() > (endless ? 2 : 1) || !kilometres || *kilometres < 1) {
        fmt::print(stderr, "{}", kUsage);
        return EXIT_FAILURE;
    }

    const TempFolder dataFolder;
    Bench bench({.engine = {.dataFolder = dataFolder.Path()}, .now = DateTime::From(2027, 1, 15, 10)});
    fmt::print("{}\n", ToJson(endless ? bench.RunEndless(level, *kilometres) : bench.Run(level)));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
