#pragma once

#include "game/world/pickups/InGamePickup.h"

namespace torvane {

/// The items collected in one endless run.
// TODO: only the interface so far.
class EndlessLevelCollectionVO {
public:
    void SubmitCollectedPickup(InGamePickup&) {}
};

}  // namespace torvane
