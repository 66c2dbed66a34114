#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// The sounds of the climber and the rope. Each name is the end of its sound's path.
enum class CharFXEvent {
    Dazed,
    HitWall,
    HitWallGrunt,
    LeptOnByCat,
    PlayerFallingOut,
    PlayerKicked,
    PlayerOnLava,
    StrugglingWithCat,
    RetractingGrapple,
    ShootingOutGrapple,
    Swinging,
    LevelFinished,
};
ENUM_NAMES(CharFXEvent, Dazed, HitWall, HitWallGrunt, LeptOnByCat, PlayerFallingOut, PlayerKicked, PlayerOnLava,
           StrugglingWithCat, RetractingGrapple, ShootingOutGrapple, Swinging, LevelFinished)

}  // namespace torvane
