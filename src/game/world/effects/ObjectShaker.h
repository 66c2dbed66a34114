#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Shakes its node about its local pose for a time, then puts it back.
class ObjectShaker final : public Component {
public:
    static void Describe(Type<ObjectShaker>& type);

    void StartShake();
    void StopShake();
    void ResetPositionAndRotation();

    float m_Duration = 1;  // seconds

private:
    Sequence CR_ProcessShake();
    Vec3 PositionNoise(float time) const;
    Quat RotationNoise(float time) const;

    bool m_IsShakeRunning = false;
    Vec3 m_OriginalPos{0};
    Quat m_OriginalRot = kNoRotation;
    Curve m_NormalisedIntensityOverTime;
    float m_NoiseDisplacementSeed = 100;  // keeps the axes' noise apart

    bool m_ShakePosition = false;
    float m_ShakeIntensityPosition = 0.5f;
    Vec3 m_PositionScaleXYZ{1};
    float m_PositionNoiseFrequency = 1;
    bool m_UseOnlyPositiveValuesForPosition = false;

    bool m_ShakeRotation = false;
    float m_ShakeIntensityRotation = 0.5f;
    Vec4 m_RotationScaleXYZ{1};  // for the quaternion's x, y, z and w
    float m_RotationNoiseFrequency = 1;
};

}  // namespace torvane
