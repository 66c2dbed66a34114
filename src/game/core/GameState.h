#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// Where one attempt at a level stands. Only the level manager changes it.
enum class GameState {
    LevelWaitBeforeStartSequence,
    LevelStartSequence,
    ReadyToStart,
    Normal,
    SuckToEndMarkerSequence,
    LevelEndSequence,
    DeathSequence,
};
ENUM_NAMES(GameState, LevelWaitBeforeStartSequence, LevelStartSequence, ReadyToStart, Normal, SuckToEndMarkerSequence,
           LevelEndSequence, DeathSequence)

}  // namespace torvane
