#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/camera/ShakeType.h"

namespace torvane {

class CameraManager;

/// Shakes the level's camera. A shake that comes too soon after the last one, of whatever type, is refused.
class CameraShaker final : public Component {
public:
    struct CamShakeConfig {
        static void Describe(Type<CamShakeConfig>& type);

        ShakeType m_ShakeType{};
        bool m_StartNewShakeIfCalledAgain = true;
        float m_Duration = 3;  // seconds
        Curve m_NormalisedIntensityOverTime = Curve::Linear({{0, 1}, {1, 0}});
        Curve m_NormalisedIntensityOverDistance = Curve::Linear({{0, 1}, {1, 0}});

        bool m_ShakePosition = false;
        float m_ShakeIntensityPosition = 0.5f;
        Vec3 m_PositionScaleXYZ{1};
        float m_PositionNoiseFrequency = 10;
        bool m_UseOnlyPositiveValuesForPosition = false;

        bool m_ShakeRotation = true;
        float m_ShakeIntensityRotation = 0.5f;  // degrees
        Vec3 m_RotationScaleXYZ{1};
        float m_RotationNoiseFrequency = 10;

        // Shared by every running shake of this type.
        bool m_IsShakeRunning = false;
        bool m_ContinueShaking = false;
    };

    static void Describe(Type<CameraShaker>& type);

    static inline Ref<CameraShaker> instance;

    /// With a cause, the shake weakens with the cause's distance from the camera.
    void StartCamShake(ShakeType shakeType, Ref<Node> objectThatTriggeredShake = {});
    /// The same seed gives the same shake.
    void StartCamShake(ShakeType shakeType, int seed) { StartCamShake(shakeType, nullptr, seed); }
    void StartCamShake(ShakeType shakeType, Ref<Node> objectThatTriggeredShake, int seed);
    void StopCamShake(ShakeType shakeType);
    void StopAllCamShakes();

private:
    void OnCreate() override;
    void OnStart() override;

    void SetSystemActive(bool active);
    /// Granting a shake starts the time in which others are refused.
    bool CamShakeEnabled();
    CamShakeConfig* GetShakeConfigFromType(ShakeType shakeType);
    Sequence CR_ProcessCamShake(ShakeType shakeType, int seed, Ref<Node> cause);
    void Shake(const CamShakeConfig& config, float time, int seed, Ref<Node> cause);

    std::vector<CamShakeConfig> m_CamShakes;
    float m_NoiseDisplacementInputY = 100;
    float m_DistAtWhichIntensityIsMinimum = 50;
    float m_camShakeProtectTIme = 1.2f;  // seconds

    Ref<CameraManager> m_CameraManager;
    bool m_ShakeSystemActive = true;
    float m_lastCamShakeStartTime = 0;
};

}  // namespace torvane
