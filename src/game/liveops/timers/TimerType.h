/*
 * Names the cool-downs that a timer can stand for. ENUM_NAMES repeats the list, so a new value has
 * to be entered in both places.
 */
#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// What a cool-down timer holds back.
enum class TimerType {
    Default,
    MissionRefill,
    MissionReplace,
    MissionReload,
    Resurrect,
    GadgetPush,
    DailyBonus,
    DoubleCoin,
    Interstitial,
    GadgetByAD,
    GameLevelLimit,
    EndlessGadget,
};
ENUM_NAMES(TimerType, Default, MissionRefill, MissionReplace, MissionReload, Resurrect, GadgetPush, DailyBonus,
           DoubleCoin, Interstitial, GadgetByAD, GameLevelLimit, EndlessGadget)

}  // namespace torvane
