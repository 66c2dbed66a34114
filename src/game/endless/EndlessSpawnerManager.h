#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Fills each sub-level with hazards and pickups.
// TODO: only the interface so far.
class EndlessSpawnerManager final : public Component {
public:
    static inline Event<> OnFinishedSpawningRegisteredSpawners;
};

}  // namespace torvane
