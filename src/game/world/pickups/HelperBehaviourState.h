/*
 * Lists the states that can be asked of a figure; Human plays an animation for None and Idle and
 * ignores the rest.
 */
#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// What a decorative figure is doing.
enum class HelperBehaviourState {
    None,
    Idle,
    Clap,
    Bow,
    Wave,
    Jump,
    Nod,
    MountainWave,
    MountainHang,
    MountainDown,
    MountainStandShake
};
ENUM_NAMES(HelperBehaviourState, None, Idle, Clap, Bow, Wave, Jump, Nod, MountainWave, MountainHang, MountainDown,
           MountainStandShake)

}  // namespace torvane
