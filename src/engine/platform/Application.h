// The running program: what it is, where it keeps its files, and whether it goes on.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/Enum.h"

namespace torvane {

/// Whose rules the game plays by. A desktop window stands in for a phone.
enum class PlatformKind { Android, IOS, Editor };
ENUM_NAMES(PlatformKind, Android, IOS, Editor)

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };
ENUM_NAMES(Reachability, NotReachable, ViaCarrier, ViaLocalNetwork)

namespace Application {

/// "1.2.0"
std::string_view Version();

PlatformKind Platform();

/// The player's own folder, which exists and can be written to.
const std::filesystem::path& DataFolder();

Reachability NetworkReachability();
void SetNetworkReachability(Reachability reachability);
inline bool IsNetworkReachable() {
    return NetworkReachability() != Reachability::NotReachable;
}

/// While the game is in the background no frames run.
bool IsPaused();
/// A change runs the pause hooks, and pausing stores the preferences.
void SetPaused(bool paused);

/// Ends the game after this frame. Safe to call from a signal handler.
void Quit();
bool IsQuitting();

// For the engine alone.

/// Throws StartupError if the folder cannot be written to.
void Start(const std::filesystem::path& dataFolder, PlatformKind platform);
void End();

}  // namespace Application
}  // namespace torvane
