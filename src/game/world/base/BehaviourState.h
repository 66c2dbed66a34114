#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// What a living thing is doing. None asks it to go back to whatever is normal for it.
enum class BehaviourState {
    Deactivated,
    None,
    Idle,
    Sliding,
    Dazed,
    Attacking,
    Airborne,
    Falling,
    Hopping,
    FlyingFromImpact,
    GettingBackUp,
    CaughtByAnimal,
    CaughtByAnimalAndSwinging,
    CapturingPrey,
    DealingWithCapturedPrey,
    HangingOntoSwinger,
    Dead
};
ENUM_NAMES(BehaviourState, Deactivated, None, Idle, Sliding, Dazed, Attacking, Airborne, Falling, Hopping,
           FlyingFromImpact, GettingBackUp, CaughtByAnimal, CaughtByAnimalAndSwinging, CapturingPrey,
           DealingWithCapturedPrey, HangingOntoSwinger, Dead)

}  // namespace torvane
