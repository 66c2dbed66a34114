/*
 * Shakes a node by adding noise, shaped by an intensity curve, to the local pose it had at the
 * start. StartShake records that pose and launches the sequence, which rewrites the pose each
 * frame and ends through StopShake, where it is put back. m_IsShakeRunning keeps a second start
 * from recording a shaken pose as the original.
 */
#include "game/world/effects/ObjectShaker.h"

#include "game/presentation/camera/ShakeNoise.h"

namespace torvane {

REGISTER_COMPONENT(ObjectShaker);

void ObjectShaker::Describe(Type<ObjectShaker>& type) {
    type.Required("m_NormalisedIntensityOverTime", &ObjectShaker::m_NormalisedIntensityOverTime);
    type.Field("m_Duration", &ObjectShaker::m_Duration);
    type.Field("m_NoiseDisplacementSeed", &ObjectShaker::m_NoiseDisplacementSeed);
    type.Field("m_ShakePosition", &ObjectShaker::m_ShakePosition);
    type.Field("m_ShakeIntensityPosition", &ObjectShaker::m_ShakeIntensityPosition);
    type.Field("m_PositionScaleXYZ", &ObjectShaker::m_PositionScaleXYZ);
    type.Field("m_PositionNoiseFrequency", &ObjectShaker::m_PositionNoiseFrequency);
    type.Field("m_UseOnlyPositiveValuesForPosition", &ObjectShaker::m_UseOnlyPositiveValuesForPosition);
    type.Field("m_ShakeRotation", &ObjectShaker::m_ShakeRotation);
    type.Field("m_ShakeIntensityRotation", &ObjectShaker::m_ShakeIntensityRotation);
    type.Field("m_RotationScaleXYZ", &ObjectShaker::m_RotationScaleXYZ);
    type.Field("m_RotationNoiseFrequency", &ObjectShaker::m_RotationNoiseFrequency);
}

void ObjectShaker::StartShake() {
    if (m_IsShakeRunning)
        return Log::Warning("ProcessShake is being called but a shake is already running on object {}",
                            GetNode().Name());
    m_OriginalPos = GetNode().LocalPosition();
    m_OriginalRot = GetNode().LocalRotation();
    StartSequence(CR_ProcessShake());
}

void ObjectShaker::StopShake() {
    // With no shake running the recorded pose may be out of date, so the node is left where it is.
    if (!std::exchange(m_IsShakeRunning, false)) return;
    StopAllSequences();
    ResetPositionAndRotation();
}

void ObjectShaker::ResetPositionAndRotation() {
    // A part that is not being shaken is not restored either, so movement by other code survives.
    if (m_ShakePosition) GetNode().SetLocalPosition(m_OriginalPos);
    if (m_ShakeRotation) GetNode().SetLocalRotation(m_OriginalRot);
}

Sequence ObjectShaker::CR_ProcessShake() {
    m_IsShakeRunning = true;
    const float startTime = Clock::Time();
    // A duration of 0 skips the loop, and with it the division. Half a second into a 2-second
    // shake, the curve is read at 0.25.
    for (float time = 0; time < m_Duration; time = Clock::Time() - startTime) {
        const float intensity = m_NormalisedIntensityOverTime.Evaluate(time / m_Duration);
        // Offset from the recorded position, not the current one, so the noise does not add up
        // into a drift.
        if (m_ShakePosition) GetNode().SetLocalPosition(m_OriginalPos + PositionNoise(time) * intensity);
        // Adding noise to the four components spoils the unit length a rotation needs; normalizing
        // restores it.
        if (m_ShakeRotation) GetNode().SetLocalRotation(Normalized(m_OriginalRot + RotationNoise(time) * intensity));
        co_await NextFrame();
    }
    StopShake();
}

Vec3 ObjectShaker::PositionNoise(float time) const {
    const Vec3 noise =
        ShakeNoise(time * m_PositionNoiseFrequency, 0, m_NoiseDisplacementSeed, m_UseOnlyPositiveValuesForPosition);
    return noise * m_PositionScaleXYZ * m_ShakeIntensityPosition;
}

Quat ObjectShaker::RotationNoise(float time) const {
    // The false means that m_UseOnlyPositiveValuesForPosition has no say here: rotation does not
    // follow that setting.
    const Vec4 noise = ShakeNoise(time * m_RotationNoiseFrequency, 0, m_NoiseDisplacementSeed, false) *
                       m_RotationScaleXYZ * m_ShakeIntensityRotation;
    // The quaternion takes w first, though the vector stores it last.
    return {noise.w, noise.x, noise.y, noise.z};
}

}  // namespace torvane
