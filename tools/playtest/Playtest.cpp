/*
 * Drives the game by queueing input and running frames until the queue is empty, so that an input
 * call returns once its events have been consumed. Frames pass through RunFrame, which throws when
 * the game is quitting. InCopy forks the process, plays in the child and brings the outcome back
 * through a pipe as one binary value, which the parent turns into an answer or an exception.
 * Pictures are captured from the current render system and saved as PNG.
 */
#include "playtest/Playtest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/audio/AudioSystem.h"
#include "engine/base/BinaryValue.h"
#include "engine/base/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "playtest/Controls.h"

namespace torvane {
namespace {

constexpr int kStripColumns = 6;
constexpr int kLongestStrip = 60;
constexpr int kStripShrink = 2;
constexpr int kStripGap = 4;  // pixels

void StartCalendar(std::optional<DateTime> now) {
    if (now) return Calendar::SetLocalNow(*now);

    const int64_t unixTime = Calendar::UnixTime();
    const DateTime local = Calendar::ToLocal(unixTime);
    // Local time counted as if it were UTC, less the true Unix time, is the zone's offset: two
    // hours ahead of UTC gives 7200.
    Calendar::SetLocalNow(local, static_cast<int>(local.SecondsSince1970() - unixTime));
}

Vec2 OnScreen(Vec2 position) {
    if (!Rect{Vec2(0), Screen::Size()}.Contains(position))
        throw PlaytestError("{}, {} is off the screen", position.x, position.y);
    return position;
}

std::string LastError() {
    return std::strerror(errno);
}

/// All of it, however the pipe splits it.
bool WriteAll(int to, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(to, bytes.data(), bytes.size());
        // A signal came before anything was written, which is no failure, so the write is tried
        // again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string ReadAll(int from) {
    std::string bytes;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t read = ::read(from, chunk, sizeof chunk);
        if (read < 0 && errno == EINTR) continue;
        // Zero means that no process holds the writing end any more. An error ends the reading
        // too, and the caller judges whether the bytes are complete.
        if (read <= 0) return bytes;
        bytes.append(chunk, static_cast<size_t>(read));
    }
}

/// In the copy: plays, and writes what came of it for the original to read.
[[noreturn]] void PlayInCopy(const std::function<Value()>& play, int to) {
    Files::KeepChangesInMemory();
    Value::List faults;
    Value outcome;
    {
        // Lives only in this block, so it no longer refers to the faults when they are moved into
        // the outcome.
        const LogListener listener([&](const LogLine& line) {
            if (line.level == LogLevel::Fault) faults.emplace_back(line.text);
        });
        // Set, not a map made from a list, which would copy what may be a survey of thousands of places.
        try {
            outcome.Set("answer", play());
        } catch (const std::exception& error) {
            outcome.Set("error", error.what());
        } catch (...) {
            outcome.Set("error", "something that is no error was thrown");
        }
    }
    // Outside the try, so the faults go back whether play answered or threw.
    outcome.Set("faults", std::move(faults));
    // Without running this program's ends: the original still owns the window, the sound and the files.
    _exit(WriteAll(to, ToBinary(outcome)) ? 0 : 1);
}

}  // namespace

// The subscriptions and the calendar come before the app, so that sounds and native calls made
// while it starts are collected and it starts at the chosen time.
Playtest::Playtest(const PlaytestOptions& options) {
    NativeBridge::OnCall.Subscribe(this, [this](const NativeCall& call) { m_NativeCalls.push_back(call); });
    AudioSystem::OnSound.Subscribe(this, [this](const std::string& path) { m_Sounds.push_back(path); });
    StartCalendar(options.now);
    m_App.emplace(options.engine, options.seed);
}

Playtest::~Playtest() {
    // The app must be gone before the calendar returns to system time, or its shutdown would see
    // the clock jump.
    m_App.reset();
    Calendar::UseSystemTime();
}

void Playtest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame(kFrameTime);
}

// Counts in whole shortest frames: 0.5 seconds in frames of 0.2 is 30 of them, run as two frames
// of 12 and then six single ones.
void Playtest::RunSeconds(float seconds, float frameTime) {
    int left = RoundToInt(seconds / kFrameTime);
    // At least 1, since a step of 0 would never bring the loop below to its end.
    const int each = std::max(1, RoundToInt(frameTime / kFrameTime));
    for (; left >= each; left -= each) RunFrame(static_cast<float>(each) * kFrameTime);
    RunFrames(left);
}

void Playtest::RunFrame(float seconds) {
    if (Application::IsQuitting()) throw PlaytestError("the game has quit");
    Frame::Run(seconds);
}

bool Playtest::RunUntil(const std::function<bool()>& condition, float timeout, float frameTime) {
    // The condition is checked before the first frame too, so one that already holds costs no
    // time, and a timeout of 0 checks it just once.
    for (int framesLeft = RoundToInt(timeout / frameTime); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrame(frameTime);
    }
    return true;
}

Value Playtest::InCopy(const std::function<Value()>& play) {
    int ends[2];
    if (pipe(ends) != 0) throw PlaytestError("the game cannot be copied: {}", LastError());
    // What this process has yet to write out would otherwise be written twice.
    std::fflush(nullptr);
    const pid_t copy = fork();
    if (copy < 0) {
        close(ends[0]);
        close(ends[1]);
        throw PlaytestError("the game cannot be copied: {}", LastError());
    }
    if (copy == 0) {
        // Otherwise the copy would hold a reading end itself, and could wait for ever on a full
        // pipe if the original were gone.
        close(ends[0]);
        // Does not return, so everything below runs in the original alone.
        PlayInCopy(play, ends[1]);
    }
    // ReadAll ends only when every writing end is closed, and this process holds one as well.
    close(ends[1]);
    // Read before waiting for the exit: a pipe holds little, so a copy with a long outcome would
    // block in its write while this process waited for it.
    const std::string bytes = ReadAll(ends[0]);
    close(ends[0]);
    int status = 0;
    while (waitpid(copy, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) throw PlaytestError("the copy of the game was killed by signal {}", WTERMSIG(status));
    std::optional<Value> outcome = ParseBinary(bytes);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !outcome)
        throw PlaytestError("the copy of the game ended without saying what came of it");
    // Logged before any error is thrown, so that faults are not lost when play failed.
    for (const Value& fault : (*outcome)["faults"].AsList()) Log::Write(LogLevel::Fault, fault.AsText());
    if ((*outcome)["error"].IsText()) throw PlaytestError("{}", (*outcome)["error"].AsText());
    return std::move(outcome->EditMap()["answer"]);
}

// Stops quietly when the game quits, so the input that makes it quit does not itself throw; the
// next frame asked for does.
void Playtest::RunQueuedInput() {
    while (Input::HasQueuedEvents() && !Application::IsQuitting()) RunFrames();
}

void Playtest::Tap(Vec2 position, PointerButton button) {
    Input::QueueTap(OnScreen(position), button);
    RunQueuedInput();
}

void Playtest::TapWorld(Vec2 point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw PlaytestError("there is no main camera");
    const Vec3 onScreen = camera->WorldToScreen(WithZ(point));
    // A point behind the camera still projects to some x and y, so only its depth tells that it
    // cannot be tapped.
    if (onScreen.z <= 0) throw PlaytestError("{}, {} is behind the camera", point.x, point.y);
    Tap(XY(onScreen));
}

void Playtest::Click(std::string_view path) {
    Tap(Controls::FindPressable(path).position);
}

void Playtest::ClickWhenReady(std::string_view path, float timeout) {
    // If the time runs out, Click says what is in the way.
    std::ignore = RunUntil([path] { return Controls::CanPress(path); }, timeout);
    Click(path);
}

void Playtest::Press(Vec2 position) {
    Input::QueuePress(OnScreen(position));
    RunQueuedInput();
}

void Playtest::Move(Vec2 position) {
    // Unlike a press, a move is not held to the screen, so a drag may end outside it.
    Input::QueueMove(position);
    RunQueuedInput();
}

void Playtest::Release() {
    Input::QueueRelease();
    RunQueuedInput();
}

void Playtest::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    const int frames = std::max(1, RoundToInt(seconds / kFrameTime));
    // Counts from 1 so that the last move lands on the end point: 0.1 seconds makes six moves, at
    // 1/6 to 6/6 of the way.
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Release();
}

void Playtest::TurnWheel(float notches) {
    Input::QueueWheel(notches);
    RunQueuedInput();
}

void Playtest::PressKey(std::string_view key) {
    Input::QueueKeyTap(key);
    RunQueuedInput();
}

void Playtest::TypeText(std::string text) {
    Input::QueueText(std::move(text));
    RunQueuedInput();
}

RenderStats Playtest::Shot(const std::filesystem::path& file) {
    SavePicture(RenderSystem::Current()->CaptureScreen(), file);
    return RenderSystem::Current()->Stats();
}

void Playtest::Strip(const std::filesystem::path& file, int count, int framesApart) {
    if (count < 1 || count > kLongestStrip) throw PlaytestError("a strip has 1 to {} pictures", kLongestStrip);

    const Vec2i cell = Screen::Size() / kStripShrink + kStripGap;
    // Rows are rounded up: 8 pictures take 6 columns and 7 / 6 + 1 = 2 rows, and the last, number
    // 7, goes to column 1 of row 1.
    const Vec2i grid{std::min(count, kStripColumns), (count - 1) / kStripColumns + 1};
    // Each cell includes the gap after it, so one gap is taken off for the right and bottom edges.
    Pixels sheet(grid * cell - kStripGap, Color32::From(kBlack));
    for (int i = 0; i < count; ++i) {
        if (i > 0) RunFrames(framesApart);
        sheet.Paste(RenderSystem::Current()->CaptureScreen().Shrunk(kStripShrink),
                    Vec2i(i % grid.x, i / grid.x) * cell);
    }
    SavePicture(sheet, file);
}

void Playtest::SavePicture(const Pixels& picture, const std::filesystem::path& file) {
    if (const auto error = Files::Write(file, picture.ToPng(), Files::Durability::SurviveCrash))
        throw PlaytestError("cannot write {}: {}", file.string(), error.message());
}

}  // namespace torvane
