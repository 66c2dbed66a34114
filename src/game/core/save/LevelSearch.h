// Choosing the level that the player most likely wants next.
#pragma once

#include <span>

#include "game/core/save/LevelData.h"

namespace torvane {

/// How much each status is wanted. One of priority 0, as a hidden level always is, is never chosen.
struct StatusPriorities {
    int Of(LevelStatus status) const;

    int locked = 0;
    int playable = 0;
    int completed = 0;
};

/// The most wanted of these levels, and among equals the one furthest on. Failing that, an open time-limit level while
/// pickups are still missing, or the endless level once none is.
Ref<LevelData> SearchLevelDataByDict(const StatusPriorities& compairDict, std::span<const Ref<LevelData>> levels);

}  // namespace torvane
