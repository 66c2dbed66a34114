#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// What killed a climber or an animal. The names go into logs and analytics.
enum class CauseOfDeath {
    OutOfLevelBounds,
    HitSurfaceHard,
    HitSurfaceHardWhenDazed,
    DeathZone,
    Crushed,
    HitHardByObject,
    Avalanche,
    Exploded,
    SelfExploded,
    PouncedOnByCat,
    KilledByCatHangingOn,
    ExceededMaxTemperature,
    ChallengeFailed,
    SOS,
    TimeOut,
};
ENUM_NAMES(CauseOfDeath, OutOfLevelBounds, HitSurfaceHard, HitSurfaceHardWhenDazed, DeathZone, Crushed, HitHardByObject,
           Avalanche, Exploded, SelfExploded, PouncedOnByCat, KilledByCatHangingOn, ExceededMaxTemperature,
           ChallengeFailed, SOS, TimeOut)

}  // namespace torvane
