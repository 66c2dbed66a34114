#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace torvane {

/// Each is stored as a preference under its name. The last two are sizes, and the others switches.
enum class OptimizeKey {
    OptimizeCheck,
    DisablePostProcessing,
    DisableShadow,
    LowResolution,
    LowFPS,
    Downscale,
    EndlessCatchSize
};
ENUM_NAMES(OptimizeKey, OptimizeCheck, DisablePostProcessing, DisableShadow, LowResolution, LowFPS, Downscale,
           EndlessCatchSize)

/// Decides at each launch what the device can afford, and measures the frame rate. Its statics are safe without one.
class OptimizeManager final : public Component {
public:
    static void Describe(Type<OptimizeManager>& type);

    /// Made on first use.
    static Ref<OptimizeManager> Instance();
    /// Judges the device, unless that has been done.
    static void CheckAndReset();
    static void Toggle();

    /// Forces every saving on, without touching what is stored.
    static bool PowerSavingMode() { return instance && instance->m_PowerSavingMode; }
    static void SetPowerSavingMode(bool active);

    static int GetOptimizeValue(OptimizeKey key);
    static void SetOptimizeValue(OptimizeKey key, int value);
    static bool GetOptimize(OptimizeKey key) { return GetOptimizeValue(key) != 0; }
    /// Stored, or forced by power saving.
    static bool IsInEffect(OptimizeKey key) { return GetOptimize(key) || PowerSavingMode(); }
    /// Stores a switch and applies it.
    static void SetOptimize(OptimizeKey key, bool value);
    /// Flips it.
    static void SetOptimize(OptimizeKey key) { SetOptimize(key, !GetOptimize(key)); }

    /// How many of the endless mountain's sub-levels may stay loaded.
    static int EndlessCatchSize() { return instance ? instance->m_EndlessCatchSize : kDefaultCatchSize; }
    static Vec2i OriginalScreenRes();
    static float GetCurrentFPS() { return instance ? instance->m_CurrentFps : 0; }
    static float GetAverageFPS() { return instance ? instance->m_AverageFps : 0; }
    static void LogInfo();

private:
    static constexpr int kDefaultCatchSize = 10;

    void OnCreate() override;
    void OnEnable() override { CheckDevice(); }
    void OnDisable() override;
    void OnUpdate() override;

    void CheckDevice();
    static void Refresh();
    static void ReloadOptimize(OptimizeKey key) { SetOptimize(key, GetOptimize(key)); }
    static void SetDisablePostEffect(bool disabled);
    void SetLowResolutionMode(bool on) const;
    void HandleSceneLoaded(Scene& scene, LoadMode mode);
    void AnalyticsEvent_PerformanceAnalysis();

    static inline Ref<OptimizeManager> instance;

    int m_LowResModeScreenHeightToDownscaleTo = 1280;
    int m_EndlessCatchSize = kDefaultCatchSize;
    Vec2i m_originalScreenRes{0};
    bool m_PowerSavingMode = false;
    bool m_isSetted = false;

    // Real seconds
    float m_FpsMeasurePeriod = 0.5f;
    float m_TimeToStartSamplingFPS = 0;
    float m_FpsNextPeriod = 0;
    int m_FpsAccumulator = 0;
    int m_NumTimesSampledFrameRate = 0;
    float m_CurrentFps = 0;
    float m_AverageFps = 0;
};

}  // namespace torvane
