#pragma once

#include "engine/scene/Component.h"
#include "game/climber/rope/RopePath.h"
#include "game/presentation/audio/SoundManager.h"

namespace torvane {

class DynamicObject;
class GrappleHook;
class LineRenderer;
class PhysicalObject;
class Pickup;
class PlayerController;
class RigidBody2D;
enum class CauseOfDeath;

/// How the rope's pull reaches the climber.
enum class PhysicsMode {
    DirectlyChangeVelocity,
    SimpleAddForce,
    DeltaAddForce,
    DeltaAddForceWithMomentum,
    CalcDesiredForce,
};
ENUM_NAMES(PhysicsMode, DirectlyChangeVelocity, SimpleAddForce, DeltaAddForce, DeltaAddForceWithMomentum,
           CalcDesiredForce)

/// The rope between the climber and the hook. It is a winch, not a joint: every physics step it pulls the climber's
/// speed towards one that depends on its length, and when it is short enough it does not pull at all.
class GrappleScript final : public Component {
public:
    static void Describe(Type<GrappleScript>& type);

    void FireGrappleAtValidPosition(const Vec3& target);
    /// These say what the shot in flight is going to hit.
    void AttachToDynamicObject(DynamicObject& target);
    void AttachToHardIce() { m_SurfaceIsHardIce = true; }
    /// Nothing behind holds the hook, only the survivor or item that the shot is aimed at, so it is no anchor to
    /// come back to. Once he is taken, the hook keeps the spot where he was, as after any pickup.
    void AttachToPickupAlone() { m_HeldByPickupAlone = true; }
    bool IsOnHardIce() const { return m_SurfaceIsHardIce; }

    /// These two act only while the rope is out, the first with a sound.
    void RetractGrappleLineBackToPlayer();
    void ResetGrappleLineBackToPlayerImmediately();
    void ResetGrappleToPlayer();

    /// Shoves a climber who is lying still towards a tap that found no hold.
    void TryingToLaunchGrappleAtInvalidPositionWhenNotSwinging(Vec2 clickedPosition);
    /// The change of velocity that would reel the hooked object in.
    Vec2 CalcVelocityToPullInConnectedObj(const PhysicalObject& connectedObj) const;
    void RecordLastSafeGrapplePosition(Vec2 position) { m_LastSafeGrapplePosition = position; }

    /// Attached, or on its way.
    bool IsOut() const { return m_GrappleAttached || m_GrappleFiringOut; }
    /// Empty until the first physics step after the hook arrives.
    const std::vector<Vec2>& m_PivotList() const { return m_Path.Pivots(); }
    /// Where the rope leads from the climber's hand.
    Vec2 NextPoint() const;
    float GetGrapplingHookRange() const { return grapplingHookRange; }
    float GetTotalRopeLength() const { return m_Path.TotalLength(GetNode().Position2D()); }
    float GetRopeLengthOfLastPiece() const { return m_Path.LengthOfLastPiece(GetNode().Position2D()); }

    /// The speed at which a rope of this length reels in, before any boost or burden.
    float ReelInSpeedAt(float length) const;
    /// The force with which it tries to reach a reel-in speed.
    Vec2 PullForce(Vec2 direction, Vec2 velocity, float reelInSpeed) const;

    /// The last anchor that can be trusted to be there still, to which a recovery or the thruster returns.
    Vec2 m_LastSafeGrapplePosition{0};
    bool m_GrappleAttached = false;
    float m_MaxDistanceClimbedSoFar = 0;
    Ref<GrappleHook> m_GrappleHookEnd;
    Vec3 m_LastFirePosition{0};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override { DrawRope(); }

    void HandleEventStartedClimbingMountain();
    void HandleEventPlayerKilled(CauseOfDeath cause);
    void HandleEventGrappleConnectedToTarget(Vec2 point) { AttachRopeOnHookReachingTarget(point); }
    void HandleEventConnectedToEndMarker(Vec3 target);
    void ForgetFlag();

    void AttachRopeOnHookReachingTarget(Vec2 grapplePoint);
    /// False if there is nothing left of the object to hold.
    bool GrabObject(DynamicObject& object, Vec2 grapplePoint);
    void GrabMountain(Vec2 grapplePoint);
    void ReleaseGrappleRope();
    void DisconnectGrappleFromAttachedObject();

    void Break();
    void UpdateBends();
    void SlipBehindRock();
    void ReelIn();
    void HoldWhereThePickupWas();
    float DesiredRopeLength() const;
    bool IsReelingInToPickup() const;
    Vec2 BrakeAcrossRope(Vec2 direction, Vec2 velocity) const;
    float TakeConnectBoost();
    float LightObjectFactor() const;
    void ShowDebugText(Vec2 direction, float reelInSpeed) const;

    Vec3 LaunchPoint() const { return GetNode().PointToWorld(WithZ(m_GrappleLaunchPosOffset)); }
    void DrawRope();
    void FollowHookedObject();
    void UpdateSwooshSound();

    Ref<LineRenderer> m_Rope;
    Ref<RigidBody2D> m_RigidBody;
    Ref<PlayerController> m_PlayerController;
    Ref<Node> m_EndFlagTransform;
    Vec2 m_GrappleLaunchPosOffset{0};
    Vec3 m_PosStartedClimbingFrom{0};
    SoundHandle m_SoundEventSwoosh{};
    bool m_SwooshPlaying = false;

    // The present shot
    RopePath m_Path;
    Vec2 m_CurrentActivePivot{0};
    float distanceToPivot = 0;
    float currentTrueRopeLength = 0;
    Ref<DynamicObject> m_DynamicObjectConnectedTo;
    bool m_ConnectedToDynamicObject = false;
    bool m_DynamicObjConnectedToIsLightObj = false;
    bool m_GrappleFiringOut = false;
    bool m_MovingAllTheWayToTarget = false;
    bool m_SurfaceIsHardIce = false;
    bool m_HeldByPickupAlone = false;
    /// Waiting where the hook holds: the rope reels the climber all the way in, as far as it takes to reach it, and
    /// once it is taken holds on where it was.
    Ref<Pickup> m_PickupAtHook;
    float m_TimeIntoCurrentBoost = 0;
    float m_TimeGrappleConnected = 0;
    float m_TimePickupTaken = -kInfinity;

    // Tuning. Times are seconds.
    int m_MaxNumRopeBends = 20;  // counting the hook
    float grapplingHookRange = 50;
    bool allowRotation = true;
    bool ropeCollisions = true;
    PhysicsMode m_PhysicsMode = PhysicsMode::DeltaAddForce;
    float ropeBendTolerance = 0.01f;
    float m_ReelInSpeedMax = 60;
    float m_DesiredRopeLength = 6;
    float m_RopeLengthWhereSpeedIsMax = 16;
    float m_RopeLengthWhereItWillBreak = 50;
    float m_FractionOfPreviousSpeedToUseForDelta = 1;
    float m_FractionOfCurrentVelocityToPreserve = 0.2f;
    float m_TimeToAccelerate = 1;
    float m_MinimumSpeedToApplyForcesAt = 0;
    float m_SpeedBoostOnInitialGrappleConnect = 20;
    float m_TimeToBoostFor = 0;
    float m_TimeToFullSpeedOnConnectingToLightObj = 0.7f;
    float m_ReelInSpeedModifierForWhenCatAttached = 1.4f;
    float m_MinSpeedForSwooshSound = 15;
    float m_SpeedWhereSwooshSoundAtMax = 40;
    float m_ShuntImpulseMagWhenStuckOnLedgeOffGrapple = 10000;  // a force, for one step
    float m_ShuntAngularVelocityToApply = 300;                  // degrees a second
    /// Once he has taken a pickup at the hook, the climber's speed falls away with this time constant, for so long.
    float m_TimeToStopAtPickup = 0.1f;
    float m_SecondsToStopAtPickup = 0.5f;
    Curve m_ReelInSpeedOverTimeForFirstConnectingToDynamic;
    Curve m_SpeedToRopeLength;
    Curve m_SpeedToRopeLengthPullingInObjects;
    Curve m_SpeedBoostToRopeLength;
};

}  // namespace torvane
