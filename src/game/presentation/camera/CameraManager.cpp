/*
 * Steers the level's camera once per physics step. The game state decides which point to aim at
 * and how to zoom, a lagging point chases that aim, and the camera is placed at the lagging point
 * plus an offset for the screen's shape. Shakes and the turn towards a fall are collected in two
 * adjustments, which the next placement uses up. Jumps move the camera and the lagging point
 * together, so that the chase goes on from the new place. Separately, a death can drain the colour
 * through a private copy of the scene's post processing profile, or through the camera's own
 * greyscale.
 */
#include "game/presentation/camera/CameraManager.h"

#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "game/climber/PlayerController.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/IntroSequence.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/devtools/DebugHud.h"
#include "game/presentation/OptimizeManager.h"
#include "game/presentation/scenery/RenderSettings.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {
namespace {

std::string ToText(const Vec3& v) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

// A LevelManager with its focus node set must exist by the time this is called.
Vec3 StartingFocus() {
    return LevelManager::instance->m_CameraInitialPlayerFocusPos->Position();
}

}  // namespace

REGISTER_COMPONENT(CameraManager);

void CameraManager::Describe(Type<CameraManager>& type) {
    // The two curves have no initial value in the class, unlike the tuning numbers below, so
    // content has to supply them.
    type.Required("m_CamTrackSpeedToDist", &CameraManager::m_CamTrackSpeedToDist);
    type.Required("m_CamTrackSpeedToTimeOnStartingToClimb", &CameraManager::m_CamTrackSpeedToTimeOnStartingToClimb);
    type.Field("m_MainCamera", &CameraManager::m_MainCamera);
    type.Field("m_BackgroundCamera", &CameraManager::m_BackgroundCamera);
    type.Field("m_CameraUI", &CameraManager::m_CameraUI);
    type.Field("m_OffsetFromPlayerPortrait", &CameraManager::m_OffsetFromPlayerPortrait);
    type.Field("m_OffsetFromPlayerLandscape", &CameraManager::m_OffsetFromPlayerLandscape);
    type.Field("m_OriginalCameraRotation", &CameraManager::m_OriginalCameraRotation);
    type.Field("m_StandardAspectRatio", &CameraManager::m_StandardAspectRatio);
    type.Field("m_AspectRatioIphoneX", &CameraManager::m_AspectRatioIphoneX);
    type.Field("m_CamZOffsetIphoneX", &CameraManager::m_CamZOffsetIphoneX);
    type.Field("m_AllowOrientationSwitching", &CameraManager::m_AllowOrientationSwitching);
    type.Field("m_LockToLandscapeForEditorTesting", &CameraManager::m_LockToLandscapeForEditorTesting);
    type.Field("m_AudioListenerOffsetFromPlayer", &CameraManager::m_AudioListenerOffsetFromPlayer);
    type.Field("m_CamLookAheadFactor", &CameraManager::m_CamLookAheadFactor);
    type.Field("m_MaxPlayerMovementTrackingSpeed", &CameraManager::m_MaxPlayerMovementTrackingSpeed);
    type.Field("m_DistWhereTrackingSpeedIsMax", &CameraManager::m_DistWhereTrackingSpeedIsMax);
    type.Field("m_CamInterpolateTimeOnFirstGrappleMountain",
               &CameraManager::m_CamInterpolateTimeOnFirstGrappleMountain);
    type.Field("m_EndSequenceTrackingSpeedModifier", &CameraManager::m_EndSequenceTrackingSpeedModifier);
    type.Field("m_OffsetFromLevelEndPosToFocusOn", &CameraManager::m_OffsetFromLevelEndPosToFocusOn);
    type.Field("m_FOVNormal", &CameraManager::m_FOVNormal);
    type.Field("m_FOVStartSequence", &CameraManager::m_FOVStartSequence);
    type.Field("m_FOVDeathSequence", &CameraManager::m_FOVDeathSequence);
    type.Field("m_FOVEndSequence", &CameraManager::m_FOVEndSequence);
    type.Field("m_FOVInterpolationRate", &CameraManager::m_FOVInterpolationRate);
    type.Field("m_MaxCameraRotationAngle", &CameraManager::m_MaxCameraRotationAngle);
    type.Field("m_DeathSequencePlayerRotationTrackingRate", &CameraManager::m_DeathSequencePlayerRotationTrackingRate);
    type.Field("m_SaturationValueOnFail", &CameraManager::m_SaturationValueOnFail);
    type.Field("m_CameraHasGrayscaleEffect", &CameraManager::m_CameraHasGrayscaleEffect);
    // These two change as the level runs and are not tuning values.
    type.State("m_LaggingBehindCamPos", &CameraManager::m_LaggingBehindCamPos);
    type.State("m_FOVCurrent", &CameraManager::m_FOVCurrent);
}

void CameraManager::OnCreate() {
    Instance = this;
    m_DeviceAspectRatio = Screen::Aspect();
    Log::Info("Screen width: {}, Screen height: {}, screen aspect ratio is: {}", Screen::Width(), Screen::Height(),
              m_DeviceAspectRatio);

    // A camera set in content wins over the scene's main one. The choice comes first because the
    // placing and zooming below go through it.
    if (!m_MainCamera) m_MainCamera = Camera::Main();
    // Kept from the start, because a jump or a device lying flat falls back on the last offset
    // used.
    m_LastUsedOrientationOffset = GetOrientationOffset();
    Place(m_LastUsedOrientationOffset);
    m_MainCamera->SetFieldOfView(m_FOVNormal);
    TakeScenesProfile();
    if (const Ref<Node> listener = m_MainCamera->GetNode().FindChild("Listener"))
        listener->SetPosition(m_AudioListenerOffsetFromPlayer);
}

// Copies the scene's profile, so that a death can change the grading without touching the shared
// one, and notes the values to go back to. After an early return the copy stays null, and the
// death effect turns to the camera's greyscale instead.
void CameraManager::TakeScenesProfile() {
    const Ref<RenderSettings> settings = Scenes::FindComponent<RenderSettings>();
    if (!settings || !settings->m_PostProcessingProfileRef ||
        OptimizeManager::IsInEffect(OptimizeKey::DisablePostProcessing)) {
        // Also reached when the settings have no profile, or when post processing is switched off
        // to save work.
        return Log::Warning("No rendersettings found, cannot get post processing profile to put onto ui camera");
    }
    // Has to run before Instance is used on the next line.
    UIRoot::Setup();
    if (!UIRoot::Instance->m_PPVGame) return Log::Warning("UI camera has no post proces behaviour component");

    m_PostProcessProfileLocalInstance = std::make_shared<PostProcessProfile>(*settings->m_PostProcessingProfileRef);
    UIRoot::Instance->m_PPVGame->SetProfile(m_PostProcessProfileLocalInstance);
    m_DefaultPostProcessSaturation = m_PostProcessProfileLocalInstance->colorGrading.saturation;
    m_DefaultPostProcessColorGradingActiveState = m_PostProcessProfileLocalInstance->colorGrading.enabled;
}

void CameraManager::OnStart() {
    // With no player found, every physics step returns at once and the camera stays where it was
    // placed.
    m_Player = Scenes::FindComponent<PlayerController>();
    if (!m_Player) Log::Error("No object of type PlayerController has been found, camera cannot follow anything");
    if (const Ref<LevelEnd> flag = Scenes::FindComponent<LevelEnd>())
        m_EndSequencePosition = flag->m_AutoSuckLocationPos + m_OffsetFromLevelEndPosToFocusOn;
    m_FOVCurrent = m_FOVStartSequence;

    GlobalEvents::OnPlayerKilled.Subscribe(this, &CameraManager::HandleEventPlayerKilled);
    LevelManager::OnStartSequenceFinished.Subscribe(this, &CameraManager::HandleEventStartSequenceFinished);
    PlayerController::OnPlayerResetComplete.Subscribe(this, &CameraManager::HandleEventPlayerResetComplete);
    IntroSequence::OnPlayerResurrectionFinished.Subscribe(this, &CameraManager::HandleEventPlayerResurrectionFinished);
}

// Without orientation switching, only the depth varies with the screen. By the default numbers, an
// aspect of 0.5625 gives a narrowness of 0 and a depth of -39, one of 0.46182266 gives 1 and -46,
// and one halfway between gives 0.5 and -42.5.
Vec3 CameraManager::GetOrientationOffset() const {
    if (m_AllowOrientationSwitching) return OffsetForHowDeviceIsHeld();

    const float narrowness = InverseLerp(m_StandardAspectRatio, m_AspectRatioIphoneX, m_DeviceAspectRatio);
    return WithZ(XY(m_OffsetFromPlayerPortrait), Lerp(m_OffsetFromPlayerPortrait.z, m_CamZOffsetIphoneX, narrowness));
}

Vec3 CameraManager::OffsetForHowDeviceIsHeld() const {
    const DeviceOrientation held =
        m_LockToLandscapeForEditorTesting ? DeviceOrientation::Landscape : Device::Facts().orientation;
    // A device lying flat tells nothing of portrait or landscape, so the last framing stays and
    // the view doesn't jump.
    if (held == DeviceOrientation::Flat) return m_LastUsedOrientationOffset;

    // Whatever is neither flat nor landscape is framed as portrait.
    const bool isLandscape = held == DeviceOrientation::Landscape;
    const Vec3 offset = isLandscape ? m_OffsetFromPlayerLandscape : m_OffsetFromPlayerPortrait;
    if (DebugHud::m_DebugMode() == DebugMode::Camera) {
        DebugHud::AddDebugTextLineUpdate(
            (isLandscape ? "Device in landscape mode, offset " : "Device in portrait mode, offset ") + ToText(offset));
    }
    return offset;
}

void CameraManager::OnPhysicsStep() {
    if (!m_Player || !m_MainCamera->IsEnabled()) return;

    const Vec3 offset = GetOrientationOffset();
    // Aiming comes first: it updates the zoom that the next line applies, and during a death it
    // hands back the point stored here by the step before.
    m_PositionTrackedLastFrame = AimAndZoom();
    m_MainCamera->SetFieldOfView(m_FOVCurrent);
    // Moves m_LaggingBehindCamPos, which the position below is built from.
    const float trackingSpeed = Chase(m_PositionTrackedLastFrame);

    const Vec3 position =
        offset + (DebugHud::m_ForceCameraToFollowExactly() ? m_Player->GetNode().Position() : m_LaggingBehindCamPos);
    // Has to come before Place, which sets the shake counts back to zero.
    if (DebugHud::m_DebugMode() == DebugMode::Camera) ShowDebugInfo(position, trackingSpeed);
    Place(position);
    m_LastUsedOrientationOffset = offset;
}

Vec3 CameraManager::AimAndZoom() {
    const float zoomStep = Clock::DeltaTime() * m_FOVInterpolationRate;
    switch (LevelManager::instance->m_GameState) {
        case GameState::LevelEndSequence:
            // Each step covers a share of what is left, so the zoom slows as it nears its goal.
            // With a rate of 2 and a step of 0.02 seconds the share is 0.04: from 80 towards 55
            // the first step gives 79, the next 78.04.
            m_FOVCurrent = Lerp(m_FOVCurrent, m_FOVEndSequence, zoomStep);
            return m_EndSequencePosition;
        case GameState::DeathSequence:
            TurnTowardsFall();
            m_FOVCurrent = Lerp(m_FOVCurrent, m_FOVDeathSequence, zoomStep);
            // The aim stays where it was before the death. The camera stops following the climber
            // and only turns to watch.
            return m_PositionTrackedLastFrame;
        default:
            m_FOVCurrent = m_FOVNormal;
            // Aims ahead of the climber by velocity times the factor. At a factor of 1, a climber
            // moving right at 10 units a second is tracked 10 units to the right.
            return m_Player->GetNode().Position() + WithZ(m_Player->m_RigidBody->Velocity() * m_CamLookAheadFactor);
    }
}

// Turns a little further towards the climber on each step, up to a largest angle. The sideways
// part of the view direction is cut to depth times the tangent of that angle: at a depth of 39 and
// 45 degrees the reach is 39, so a climber 60 below is looked for only 39 below. The depth keeps
// its sign, so the camera goes on facing the mountain.
void CameraManager::TurnTowardsFall() {
    const Vec3 toClimber = m_Player->GetNode().Position() - m_MainCamera->GetNode().Position();
    const float reach = std::abs(toClimber.z * std::tan(ToRadians(m_MaxCameraRotationAngle)));
    const Quat look = LookRotation(WithZ(ClampLength(XY(toClimber), reach), toClimber.z));
    m_BaseCameraRotationLastFrame =
        Slerp(m_BaseCameraRotationLastFrame, look, Clock::DeltaTime() * m_DeathSequencePlayerRotationTrackingRate);
    // Place starts from the original rotation each time, so the whole turn so far has to be handed
    // in again at every step.
    ApplyAdditionalRotation(m_BaseCameraRotationLastFrame);
}

float CameraManager::Chase(const Vec3& target) {
    const LevelManager& level = *LevelManager::instance;
    // Relies on the order of GameState: all that comes before Normal counts as not yet playing.
    // The followed point is then pinned to the starting focus, except in the wait before the start
    // sequence, when it is left alone.
    if (level.m_GameState < GameState::Normal) {
        if (level.m_GameState != GameState::LevelWaitBeforeStartSequence)
            m_LaggingBehindCamPos = WithZ(XY(StartingFocus()));
        return 0;
    }

    // Depth is left out of the chase, so the camera's distance comes from the offset alone.
    const Vec2 gap = XY(target - m_LaggingBehindCamPos);
    // The gap sets the speed through the curve. With the default numbers a gap of 5 reads the
    // curve at 0.5, and the result is multiplied by 60.
    float speed =
        m_CamTrackSpeedToDist.Evaluate(Length(gap) / m_DistWhereTrackingSpeedIsMax) * m_MaxPlayerMovementTrackingSpeed;
    // Runs from 0 to 1 over the time after the first grapple on the mountain. With the default 2
    // seconds, half a second in gives 0.25, and from 1 on the second curve no longer counts.
    const float easedIn =
        (Clock::Time() - level.m_TimeFirstFiredGrappleOntoMountain) / m_CamInterpolateTimeOnFirstGrappleMountain;
    if (easedIn < 1) speed *= m_CamTrackSpeedToTimeOnStartingToClimb.Evaluate(easedIn);
    if (level.m_GameState == GameState::LevelEndSequence) speed *= m_EndSequenceTrackingSpeedModifier;

    m_LaggingBehindCamPos += WithZ(Normalized(gap) * speed * Clock::DeltaTime());
    return speed;
}

void CameraManager::ShowDebugInfo(const Vec3& newPosition, float trackingSpeed) const {
    for (const std::string& line :
         {fmt::format("Positional shakes this frame: {}", m_DebugNumPositionShakesExecuting),
          fmt::format("Rotational shakes: {}", m_DebugNumRotationShakesExecuting),
          ToText(m_Player->GetNode().Position()) + " : Player pos", ToText(newPosition) + " : Cam pos new",
          ToText(m_LaggingBehindCamPos) + " : Lagging behind cam pos",
          "CurrentTrackingSpeed: " + FloatToText(trackingSpeed)}) {
        DebugHud::AddDebugTextLineUpdate(line);
    }
}

void CameraManager::Place(const Vec3& position) {
    Node& camera = m_MainCamera->GetNode();
    // Each exchange takes the collected shake and clears it in one go, so no shake is used twice.
    // Starting from the given position and the original rotation keeps shakes from building up in
    // the camera's own placement.
    camera.SetPosition(position + std::exchange(m_ShakeAdjustmentPosition, Vec3(0)));
    camera.SetRotation(Euler(m_OriginalCameraRotation) * std::exchange(m_ShakeAdjustmentRotation, kNoRotation));
    m_DebugNumPositionShakesExecuting = m_DebugNumRotationShakesExecuting = 0;
}

// Rotations combine by multiplying, so the order in which they arrive within a step matters. The
// turn towards a fall comes through here too, and is counted among the rotational shakes.
void CameraManager::ApplyAdditionalRotation(const Quat& rotation) {
    m_ShakeAdjustmentRotation *= rotation;
    ++m_DebugNumRotationShakesExecuting;
}

void CameraManager::ApplyAdditionalTranslation(const Vec3& translation) {
    m_ShakeAdjustmentPosition += translation;
    ++m_DebugNumPositionShakesExecuting;
}

// Both have to move. If only the camera did, the next physics step would place it back by the old
// lagging point.
void CameraManager::JumpTo(const Vec3& point) {
    m_MainCamera->GetNode().SetPosition(point + m_LastUsedOrientationOffset);
    m_LaggingBehindCamPos = point;
}

// The turn towards the fall starts from the original rotation, with nothing left over from an
// earlier death.
void CameraManager::HandleEventPlayerKilled() {
    m_BaseCameraRotationLastFrame = Euler(m_OriginalCameraRotation);
    m_MainCamera->GetNode().SetRotation(m_BaseCameraRotationLastFrame);
}

// Until the camera is enabled, OnPhysicsStep returns before it aims or places anything.
void CameraManager::HandleEventStartSequenceFinished() {
    m_MainCamera->SetEnabled(true);
}

void CameraManager::HandleEventPlayerResetComplete() {
    JumpTo(StartingFocus());
}

void CameraManager::TurnOnDesaturationDeathEffect() {
    if (m_PostProcessProfileLocalInstance) {
        m_PostProcessProfileLocalInstance->colorGrading.saturation = m_SaturationValueOnFail;
        // The saturation shows only while grading is on, and the scene may have had it off.
        m_PostProcessProfileLocalInstance->colorGrading.enabled = true;
    } else if (m_CameraHasGrayscaleEffect) {
        m_MainCamera->SetGreyscale(true);
    }
}

void CameraManager::TurnOffDesaturationDeathEffect() {
    if (m_PostProcessProfileLocalInstance) {
        // Puts back what TakeScenesProfile noted. Grading isn't simply switched off, since the
        // scene may use it in normal play.
        m_PostProcessProfileLocalInstance->colorGrading.saturation = m_DefaultPostProcessSaturation;
        m_PostProcessProfileLocalInstance->colorGrading.enabled = m_DefaultPostProcessColorGradingActiveState;
    } else if (m_CameraHasGrayscaleEffect) {
        m_MainCamera->SetGreyscale(false);
    }
}

}  // namespace torvane
