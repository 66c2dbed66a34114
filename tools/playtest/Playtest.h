#pragma once

#include <utility>

#include "app/App.h"
#include "engine/base/DateTime.h"
#include "engine/platform/Input.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/RecentLog.h"
#include "engine/render/RenderSystem.h"
#include "playtest/PlaytestError.h"

namespace torvane {

struct PlaytestOptions {
    EngineOptions engine;
    uint64_t seed = 1;
    /// The local time at launch; left out, the system's. From there the calendar runs with the frames.
    std::optional<DateTime> now;
};

/// Plays the real game without a person or a window, on a virtual clock. What it cannot do throws PlaytestError.
class Playtest final : public Object {
public:
    static constexpr float kFrameTime = 1.0f / 60;
    static constexpr float kDefaultTimeout = 30;  // seconds

    explicit Playtest(const PlaytestOptions& options);
    /// Quits as closing the window does.
    ~Playtest() override;

    // Time, in real seconds

    void RunFrames(int count = 1);
    /// In frames of so many real seconds as long as they fit, and the rest in the shortest, so that the clock moves on
    /// by the same.
    void RunSeconds(float seconds, float frameTime = kFrameTime);
    /// False if the time ran out first. The condition is looked at after each frame, each of so many real seconds:
    /// longer frames, as a slower device draws, step the game's physics as often.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeout = kDefaultTimeout,
                                float frameTime = kFrameTime);

    /// Plays on in a copy of this process and gives what `play` answers there, while this one, with its files and its
    /// screen, stays exactly as it was. What the copy writes is kept in its memory and lost with it. A PlaytestError
    /// or any other failure there is thrown here, and faults that the copy logs are logged here too. The copy must not
    /// draw: the threads that draw stay with this one.
    Value InCopy(const std::function<Value()>& play);

    // Input. Each runs the frames that it takes for the game to see it.

    void Tap(Vec2 position, PointerButton button = PointerButton::Left);
    /// Where the main camera shows this point of the climbing plane, which must be on screen.
    void TapWorld(Vec2 point);
    /// Taps the centre of the control whose path ends like this, which a finger must be able to press now.
    void Click(std::string_view path);
    /// The same, once it can be pressed.
    void ClickWhenReady(std::string_view path, float timeout = kDefaultTimeout);
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();
    void Drag(Vec2 from, Vec2 to, float seconds);
    void TurnWheel(float notches);
    void PressKey(std::string_view key);
    void TypeText(std::string text);

    // Pictures, as PNG files

    RenderStats Shot(const std::filesystem::path& file);
    /// Plays on, and lays so many small pictures side by side, for judging motion.
    void Strip(const std::filesystem::path& file, int count, int framesApart);
    static void SavePicture(const Pixels& picture, const std::filesystem::path& file);

    /// For scripting its answers.
    StandIn& Publisher() { return m_App->Publisher(); }

    // What came since it was last taken

    std::vector<LogLine> TakeLog() { return m_Log.Take(); }
    std::vector<NativeCall> TakeNativeCalls() { return std::exchange(m_NativeCalls, {}); }
    /// The paths of the sound events.
    std::vector<std::string> TakeSounds() { return std::exchange(m_Sounds, {}); }

private:
    static constexpr size_t kLogCapacity = 100'000;

    void RunFrame(float seconds);
    void RunQueuedInput();

    RecentLog m_Log{kLogCapacity};
    std::vector<NativeCall> m_NativeCalls;
    std::vector<std::string> m_Sounds;
    std::optional<App> m_App;
};

}  // namespace torvane
