#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Camera;
class PlayerController;
struct PostProcessProfile;

/// The level's camera. It chases a point ahead of the climber, closes in on the flag, and turns to watch a fall.
class CameraManager final : public Component {
public:
    static void Describe(Type<CameraManager>& type);

    static inline Ref<CameraManager> Instance;

    Ref<Camera> MainCamera() const { return m_MainCamera; }
    Ref<Camera> BackgroundCamera() const { return m_BackgroundCamera; }
    Ref<Camera> UICamera() const { return m_CameraUI; }
    /// Where the camera stands, from the point that it follows.
    Vec3 GetOrientationOffset() const;

    void TurnOnDesaturationDeathEffect();
    void TurnOffDesaturationDeathEffect();

    // These add up until the next physics step, and last for that step only.
    void ApplyAdditionalRotation(const Quat& rotation);
    void ApplyAdditionalTranslation(const Vec3& translation);

    float m_DeviceAspectRatio = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    void TakeScenesProfile();
    Vec3 OffsetForHowDeviceIsHeld() const;
    Vec3 AimAndZoom();
    void TurnTowardsFall();
    /// Gives the speed at which the followed point moved.
    float Chase(const Vec3& target);
    void ShowDebugInfo(const Vec3& newPosition, float trackingSpeed) const;
    void Place(const Vec3& position);
    void JumpTo(const Vec3& point);

    void HandleEventPlayerKilled();
    void HandleEventStartSequenceFinished();
    void HandleEventPlayerResetComplete();
    void HandleEventPlayerResurrectionFinished(Vec2 position) { JumpTo(WithZ(position)); }

    Ref<Camera> m_MainCamera;
    Ref<Camera> m_BackgroundCamera;
    Ref<Camera> m_CameraUI;
    Ref<PlayerController> m_Player;

    // Framing
    Vec3 m_OffsetFromPlayerPortrait{0, 7, -39};
    Vec3 m_OffsetFromPlayerLandscape{0, 4.6f, -24};
    Vec3 m_OriginalCameraRotation{0};
    float m_StandardAspectRatio = 0.5625f;
    float m_AspectRatioIphoneX = 0.46182266f;
    float m_CamZOffsetIphoneX = -46;  // a narrower screen stands further back to see as much to the sides
    bool m_AllowOrientationSwitching = false;
    bool m_LockToLandscapeForEditorTesting = false;
    Vec3 m_AudioListenerOffsetFromPlayer{0, 0, 30};
    Vec3 m_LastUsedOrientationOffset{0};

    // The chase
    float m_CamLookAheadFactor = 1;  // seconds of the climber's velocity
    float m_MaxPlayerMovementTrackingSpeed = 60;
    float m_DistWhereTrackingSpeedIsMax = 10;
    Curve m_CamTrackSpeedToDist;
    float m_CamInterpolateTimeOnFirstGrappleMountain = 2;  // seconds
    Curve m_CamTrackSpeedToTimeOnStartingToClimb;
    float m_EndSequenceTrackingSpeedModifier = 0.5f;
    Vec3 m_OffsetFromLevelEndPosToFocusOn{0, -5, 0};
    Vec3 m_EndSequencePosition{0};
    Vec3 m_LaggingBehindCamPos{0};
    Vec3 m_PositionTrackedLastFrame{0};

    // The zoom, in degrees
    float m_FOVNormal = 80;
    float m_FOVStartSequence = 80;
    float m_FOVDeathSequence = 50;
    float m_FOVEndSequence = 55;
    float m_FOVInterpolationRate = 2;
    float m_FOVCurrent = 80;

    // A death
    float m_MaxCameraRotationAngle = 45;
    float m_DeathSequencePlayerRotationTrackingRate = 1.5f;
    Quat m_BaseCameraRotationLastFrame = kNoRotation;
    float m_SaturationValueOnFail = 0.45f;
    std::shared_ptr<PostProcessProfile> m_PostProcessProfileLocalInstance;
    float m_DefaultPostProcessSaturation = 0;
    bool m_DefaultPostProcessColorGradingActiveState = false;
    bool m_CameraHasGrayscaleEffect = true;  // for when there is no profile to grade with

    // Shakes
    Vec3 m_ShakeAdjustmentPosition{0};
    Quat m_ShakeAdjustmentRotation = kNoRotation;
    int m_DebugNumPositionShakesExecuting = 0;
    int m_DebugNumRotationShakesExecuting = 0;
};

}  // namespace torvane
