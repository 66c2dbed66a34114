#pragma once

#include "game/world/base/LivingThing.h"

namespace torvane {

/// The climber.
// TODO: only the interface so far.
class PlayerController final : public LivingThing {
public:
    static inline Event<CauseOfDeath, float /*maxDistClimbed*/> OnPlayerKilled;
    static inline Event<float /*collisionEnergy*/> OnPlayerInjuryCollision;
    static inline Event<> OnPlayerResetComplete;
};

}  // namespace torvane
