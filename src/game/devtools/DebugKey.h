#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// The developer switches. Each is stored as a preference under its name.
enum class DebugKey {
    None = 0,
    EndlessGadgets = 1,
    FinishTutorial = 3,
    DisableShadow = 4,
    DisablePostProcessing = 5,
    EndlessPickupBomb = 6,
    DoubleClickToUnlock = 7
};
ENUM_NAMES(DebugKey, None, EndlessGadgets, FinishTutorial, DisableShadow, DisablePostProcessing, EndlessPickupBomb,
           DoubleClickToUnlock)

}  // namespace torvane
