#pragma once

#include "engine/scene/Component.h"

namespace torvane {

enum class OptimizeKey {
    OptimizeCheck,
    DisablePostProcessing,
    DisableShadow,
    LowResolution,
    LowFPS,
    Downscale,
    EndlessCatchSize
};

/// Fits the picture's quality to the device.
// TODO: only the interface so far.
class OptimizeManager final : public Component {
public:
    static void CheckAndReset() {}
    static void SetPowerSavingMode(bool /*active*/) {}
    static bool PowerSavingMode() { return false; }
    static bool GetOptimize(OptimizeKey) { return false; }
    static float GetAverageFPS() { return 0; }
};

}  // namespace torvane
