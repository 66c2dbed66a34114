/*
 * Plays camera shakes as sequences that hand CameraManager a fresh offset, rotation or both on
 * each frame that isn't paused. A request first has to pass a time gate shared by all types, then
 * its type's config is looked up and run until its duration is over or its flag is cleared. The
 * run flags live in the config, so stopping a type stops all its running shakes. Starting a level
 * switches the system on, and reaching the end screen switches it off.
 */
#include "game/presentation/camera/CameraShaker.h"

#include "engine/render/Camera.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/util/Util.h"
#include "game/presentation/camera/CameraManager.h"
#include "game/presentation/camera/ShakeNoise.h"

namespace torvane {

REGISTER_COMPONENT(CameraShaker);

void CameraShaker::CamShakeConfig::Describe(Type<CamShakeConfig>& type) {
    // The key by which a request finds its config.
    type.Required("m_ShakeType", &CamShakeConfig::m_ShakeType);
    type.Field("m_StartNewShakeIfCalledAgain", &CamShakeConfig::m_StartNewShakeIfCalledAgain);
    type.Field("m_Duration", &CamShakeConfig::m_Duration);
    type.Field("m_NormalisedIntensityOverTime", &CamShakeConfig::m_NormalisedIntensityOverTime);
    type.Field("m_NormalisedIntensityOverDistance", &CamShakeConfig::m_NormalisedIntensityOverDistance);
    type.Field("m_ShakePosition", &CamShakeConfig::m_ShakePosition);
    type.Field("m_ShakeIntensityPosition", &CamShakeConfig::m_ShakeIntensityPosition);
    type.Field("m_PositionScaleXYZ", &CamShakeConfig::m_PositionScaleXYZ);
    type.Field("m_PositionNoiseFrequency", &CamShakeConfig::m_PositionNoiseFrequency);
    type.Field("m_UseOnlyPositiveValuesForPosition", &CamShakeConfig::m_UseOnlyPositiveValuesForPosition);
    type.Field("m_ShakeRotation", &CamShakeConfig::m_ShakeRotation);
    type.Field("m_ShakeIntensityRotation", &CamShakeConfig::m_ShakeIntensityRotation);
    type.Field("m_RotationScaleXYZ", &CamShakeConfig::m_RotationScaleXYZ);
    type.Field("m_RotationNoiseFrequency", &CamShakeConfig::m_RotationNoiseFrequency);
    type.State("m_IsShakeRunning", &CamShakeConfig::m_IsShakeRunning);
}

void CameraShaker::Describe(Type<CameraShaker>& type) {
    type.Field("m_CamShakes", &CameraShaker::m_CamShakes);
    type.Field("m_NoiseDisplacementInputY", &CameraShaker::m_NoiseDisplacementInputY);
    type.Field("m_DistAtWhichIntensityIsMinimum", &CameraShaker::m_DistAtWhichIntensityIsMinimum);
    type.Field("m_camShakeProtectTIme", &CameraShaker::m_camShakeProtectTIme);
}

void CameraShaker::OnCreate() {
    // The first shaker stays. A later one removes its own node and leaves the shared instance as
    // it is.
    if (instance) return Destroy(GetNode());
    instance = this;
    m_CameraManager = GetComponent<CameraManager>();
}

void CameraShaker::OnStart() {
    LevelEnd::OnReachedEndOfLevelScreen.Subscribe(this, [this] { SetSystemActive(false); });
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, [this] { SetSystemActive(true); });
}

// Switching either way ends the running shakes, so a level doesn't begin with one left from
// before.
void CameraShaker::SetSystemActive(bool active) {
    m_ShakeSystemActive = active;
    StopAllCamShakes();
}

void CameraShaker::StartCamShake(ShakeType shakeType, Ref<Node> objectThatTriggeredShake) {
    // A new seed for each call keeps shakes of one type from looking alike.
    StartCamShake(shakeType, objectThatTriggeredShake, Util::GetNextSeed());
}

void CameraShaker::StartCamShake(ShakeType shakeType, Ref<Node> objectThatTriggeredShake, int seed) {
    // The gate is asked before the sequence looks at the config or the active flag, so a request
    // dropped there has still started the protect time.
    if (CamShakeEnabled()) StartSequence(CR_ProcessCamShake(shakeType, seed, objectThatTriggeredShake));
}

bool CameraShaker::CamShakeEnabled() {
    const float now = Clock::TimeSinceSceneLoad();
    // A start time of 0 means that no shake has been granted yet, so the first request passes
    // however early it comes. With the default 1.2 seconds, after a shake at 10.0 a request at
    // 11.0 is refused and one at 11.3 passes. A refusal doesn't lengthen the wait.
    if (m_lastCamShakeStartTime != 0 && now - m_lastCamShakeStartTime <= m_camShakeProtectTIme) return false;
    m_lastCamShakeStartTime = now;
    return true;
}

void CameraShaker::StopCamShake(ShakeType shakeType) {
    CamShakeConfig* config = GetShakeConfigFromType(shakeType);
    if (!config) return;
    if (!config->m_IsShakeRunning)
        return Log::Info("No cam shake of type {} is currently running so can't stop one.", EnumName(shakeType));
    // The sequence isn't cut off here. It sees the cleared flag at its next loop test and ends by
    // itself.
    config->m_IsShakeRunning = config->m_ContinueShaking = false;
}

void CameraShaker::StopAllCamShakes() {
    for (CamShakeConfig& config : m_CamShakes) config.m_IsShakeRunning = config.m_ContinueShaking = false;
}

CameraShaker::CamShakeConfig* CameraShaker::GetShakeConfigFromType(ShakeType shakeType) {
    // If two entries have the same type, the first is used. The pointer leads into m_CamShakes and
    // sequences hold it across frames, so the vector must not grow or shrink while a shake runs.
    const auto found = std::ranges::find(m_CamShakes, shakeType, &CamShakeConfig::m_ShakeType);
    if (found != m_CamShakes.end()) return &*found;
    Log::Error("Could not find camera shake: {} in the settings array in CameraShaker.", EnumName(shakeType));
    return nullptr;
}

Sequence CameraShaker::CR_ProcessCamShake(ShakeType shakeType, int seed, Ref<Node> cause) {
    CamShakeConfig* config = GetShakeConfigFromType(shakeType);
    if (!config || !m_ShakeSystemActive) co_return;
    // A config may let shakes of its type overlap; otherwise a new request is dropped while one
    // runs.
    if (config->m_IsShakeRunning && !config->m_StartNewShakeIfCalledAgain) {
        Log::Warning(
            "ProcessShake: shake {} is already running, and m_StartNewShakeIfCalledAgain is set to false. Ignoring "
            "this shake request",
            EnumName(shakeType));
        co_return;
    }

    config->m_IsShakeRunning = config->m_ContinueShaking = true;
    const float start = Clock::Time();
    while (config->m_ContinueShaking && Clock::Time() - start <= config->m_Duration) {
        Shake(*config, Clock::Time() - start, seed, cause);
        // The camera takes its offsets at a physics step. In a pause there is none, and they would pile up.
        do co_await NextFrame();
        while (Clock::DeltaTime() == 0);
    }
    config->m_IsShakeRunning = config->m_ContinueShaking = false;
}

void CameraShaker::Shake(const CamShakeConfig& config, float time, int seed, Ref<Node> cause) {
    // Reads the curve by the share of the duration that has passed. With the default line from 1
    // to 0, 0.75 seconds into 3 gives an intensity of 0.75.
    float intensity = config.m_NormalisedIntensityOverTime.Evaluate(time / config.m_Duration);
    if (cause) {
        // Measured without depth, so the camera's distance from the mountain doesn't weaken the
        // shake. By the defaults, a cause 25 units away reads the curve at 0.5 and halves the
        // intensity.
        const float distance = Distance(cause->Position2D(), m_CameraManager->MainCamera()->GetNode().Position2D());
        intensity *= config.m_NormalisedIntensityOverDistance.Evaluate(distance / m_DistAtWhichIntensityIsMinimum);
    }

    // Time moves along the noise and the seed picks the first row, so each axis gets its own
    // track. A higher frequency runs through the noise faster and shakes more quickly.
    const auto noise = [&](float frequency, bool positive) {
        return Vec3(ShakeNoise(time * frequency, static_cast<float>(seed), m_NoiseDisplacementInputY, positive));
    };
    if (config.m_ShakePosition) {
        const Vec3 offset = noise(config.m_PositionNoiseFrequency, config.m_UseOnlyPositiveValuesForPosition) *
                            config.m_PositionScaleXYZ;
        m_CameraManager->ApplyAdditionalTranslation(offset * intensity * config.m_ShakeIntensityPosition);
    }
    if (config.m_ShakeRotation) {
        // Noise for rotation runs both ways around zero, whatever the config says about positive
        // values for position.
        const Vec3 angles = noise(config.m_RotationNoiseFrequency, false) * config.m_RotationScaleXYZ;
        m_CameraManager->ApplyAdditionalRotation(Euler(angles * intensity * config.m_ShakeIntensityRotation));
    }
}

}  // namespace torvane
