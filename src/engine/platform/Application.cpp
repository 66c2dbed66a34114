/*
 * Keeps one record of the running program, which Start fills, the queries read and End puts back
 * to its defaults. The wish to quit is held apart from it as an atomic, because a signal handler
 * may set it in the middle of anything.
 */
#include "engine/platform/Application.h"

#include <atomic>
#include <utility>

#include "engine/base/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/StartupError.h"
#include "engine/scene/Frame.h"

namespace torvane::Application {
namespace {

namespace fs = std::filesystem;

struct ApplicationState {
    fs::path dataFolder;
    PlatformKind platform = PlatformKind::Android;
    Reachability reachability = Reachability::ViaLocalNetwork;
    bool paused = false;
};

ApplicationState state;
std::atomic<bool> quitting = false;

// One error code serves both steps, so a probe that can be written but not removed also counts as
// a failure.
void RequireWritable(const fs::path& folder) {
    const fs::path probe = folder / ".probe";
    std::error_code error = Files::Write(probe, "", Files::Durability::SurviveCrash);
    if (!error) fs::remove(probe, error);
    if (error) {
        throw StartupError(fmt::format("Cannot write to {} ({}): choose another folder with --data-dir.",
                                       folder.string(), error.message()));
    }
}

}  // namespace

std::string_view Version() {
    return TORVANE_VERSION;
}
PlatformKind Platform() {
    return state.platform;
}
const fs::path& DataFolder() {
    return state.dataFolder;
}
Reachability NetworkReachability() {
    return state.reachability;
}
void SetNetworkReachability(Reachability reachability) {
    state.reachability = reachability;
}
bool IsPaused() {
    return state.paused;
}

void SetPaused(bool paused) {
    // The new value is in place before the hooks run, so IsPaused already gives it to them. Saving
    // comes last, to include preferences that the hooks set.
    if (std::exchange(state.paused, paused) == paused) return;
    Frame::NotifyAppPause(paused);
    if (paused) Preferences::Save();
}

void Quit() {
    quitting = true;
}
bool IsQuitting() {
    return quitting;
}

void Start(const fs::path& dataFolder, PlatformKind platform) {
    RequireWritable(dataFolder);
    // Reached only if the probe succeeded. Members not named here return to their defaults, so a
    // reachability set earlier is lost.
    state = {.dataFolder = dataFolder, .platform = platform};
}

void End() {
    state = {};
    quitting = false;
}

}  // namespace torvane::Application
