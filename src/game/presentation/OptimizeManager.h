#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Fits the picture's quality to the device.
// TODO: only the interface so far.
class OptimizeManager final : public Component {
public:
    static void CheckAndReset() {}
    static void SetPowerSavingMode(bool /*active*/) {}
    static float GetAverageFPS() { return 0; }
};

}  // namespace torvane
