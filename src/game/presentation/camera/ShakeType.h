/*
 * Names the kinds of shake by which CameraShaker finds its settings, and lists them again so that
 * they can be written as text in the logs.
 */
#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// The things that can shake the camera.
enum class ShakeType {
    ExplosionDynamite,
    Avalanche,
    WallCollision,
    LargeObjectHitGround,
    WallCollisionHeavy,
    ConnectGrappleSnow,
    LaunchGrapple,
    KickedByGoat,
    GiantBoulderRolling,
    CollapsingPanelComeLoose,
    FallingRockComeLoose,
    CollapsingPanelGrappleConnected,
    CollapsingPanelShatter
};
// A kind added to the enum has to be added here too.
ENUM_NAMES(ShakeType, ExplosionDynamite, Avalanche, WallCollision, LargeObjectHitGround, WallCollisionHeavy,
           ConnectGrappleSnow, LaunchGrapple, KickedByGoat, GiantBoulderRolling, CollapsingPanelComeLoose,
           FallingRockComeLoose, CollapsingPanelGrappleConnected, CollapsingPanelShatter)

}  // namespace torvane
