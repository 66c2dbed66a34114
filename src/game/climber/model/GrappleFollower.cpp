/*
 * Pulls two 3D bodies after their markers in the physics step, by a velocity set from the gap or,
 * when the gap grows too large, by a jump. GrappleHook's events flip one flag: with the hook out,
 * the arm's body is pulled too, the main body stops turning with its marker, and the mesh in the
 * hand is hidden. InitialiseWithObjectsToFollow has to supply the markers first; without a body
 * marker the step does nothing.
 */
#include "game/climber/model/GrappleFollower.h"

#include "engine/base/Strings.h"
#include "engine/physics/RigidBody3D.h"
#include "engine/render/Renderer.h"
#include "game/climber/rope/GrappleHook.h"

namespace torvane {

REGISTER_COMPONENT(GrappleFollower);

void GrappleFollower::Describe(Type<GrappleFollower>& type) {
    type.Required("m_3DRigidBodyGrappleArm", &GrappleFollower::m_3DRigidBodyGrappleArm);
    type.Required("m_GrappleHookMesh", &GrappleFollower::m_GrappleHookMesh);
    type.Field("m_CanFollow", &GrappleFollower::m_CanFollow);
    type.Field("m_MainBodySpeedToFollowAt", &GrappleFollower::m_MainBodySpeedToFollowAt);
    type.Field("m_GrappleArmSpeedToFollowAt", &GrappleFollower::m_GrappleArmSpeedToFollowAt);
    type.Field("m_MainBodyRotationTrackingRateGrappleNotConnected",
               &GrappleFollower::m_MainBodyRotationTrackingRateGrappleNotConnected);
    type.Field("m_MainBodyRotationLimitAngle", &GrappleFollower::m_MainBodyRotationLimitAngle);
    type.Field("m_GrappleArmRotationTrackingRate", &GrappleFollower::m_GrappleArmRotationTrackingRate);
    type.Field("m_DistanceFromTargetToUseTeleport", &GrappleFollower::m_DistanceFromTargetToUseTeleport);
    type.Field("m_UseMoveToPositionDirectly", &GrappleFollower::m_UseMoveToPositionDirectly);
}

void GrappleFollower::OnStart() {
    m_3DRigidBodyMainBody = GetComponent<RigidBody3D>();
    GrappleHook::OnGrappleLaunchedOut.Subscribe(this, &GrappleFollower::HandleEventGrappleLaunchedOut);
    GrappleHook::OnGrappleReturnedToPlayer.Subscribe(this, &GrappleFollower::HandleEventGrappleReturnedToPlayer);
}

// Both markers are checked before either is stored, so a null leaves the earlier pair in use.
void GrappleFollower::InitialiseWithObjectsToFollow(Ref<Node> bodyToFollow, Ref<Node> grappleToFollow) {
    if (!bodyToFollow) return Log::Error("m_ObjectToFollow is null, nothing to follow");
    if (!grappleToFollow) return Log::Error("grappleToFollow is null, no grapple to follow");
    m_2DCharacterBodyToFollow = bodyToFollow;
    m_2DGrapplePosForArmToFollow = grappleToFollow;
    m_CanFollow = true;
}

void GrappleFollower::SetGrappleOut(bool isOut) {
    if (m_GrappleHookMesh) m_GrappleHookMesh->SetEnabled(!isOut);
    m_GrappleLaunchedOut = isOut;
}

void GrappleFollower::OnPhysicsStep() {
    if (!m_CanFollow || !m_2DCharacterBodyToFollow) return;

    // A rate of 0 makes the Slerp in MoveRigidBodyToPosition keep the present rotation, so the
    // body holds its turn while the hook is out.
    MoveRigidBodyToPosition(*m_3DRigidBodyMainBody, *m_2DCharacterBodyToFollow, m_MainBodySpeedToFollowAt,
                            m_GrappleLaunchedOut ? 0 : BodyRotationOffGrapple());
    if (m_GrappleLaunchedOut)
        MoveRigidBodyToPosition(*m_3DRigidBodyGrappleArm, *m_2DGrapplePosForArmToFollow, m_GrappleArmSpeedToFollowAt,
                                m_GrappleArmRotationTrackingRate);
}

void GrappleFollower::MoveRigidBodyToPosition(RigidBody3D& body, const Node& marker, float speedToFollowAt,
                                              float rotationTrackingRate) const {
    const Vec3 gap = marker.Position() - body.Position();
    if (Length(gap) > m_DistanceFromTargetToUseTeleport) return Teleport(body, marker);

    if (m_UseMoveToPositionDirectly) {
        body.MoveTo(marker.Position());
    } else {
        // Faster the further behind: at the default body speed, a gap of 0.5 gives 0.5 / 10 * 2000
        // = 100 units a second, and no gap gives 0.
        body.SetVelocity(gap / m_DistanceFromTargetToUseTeleport * speedToFollowAt);
    }
    // Turns by a share of what is left: a rate of 7 and a step of 0.02 s cover 14% of it.
    body.SetRotation(Slerp(body.Rotation(), RotationToTrack(marker), Clock::DeltaTime() * rotationTrackingRate));
}

void GrappleFollower::Teleport(RigidBody3D& body, const Node& marker) const {
    // Logged before the move, after which the distance would read 0.
    Log::Info(
        "{} Teleporting as object follower for obj: {} distance target ojb: {} greater than "
        "m_DistanceFromTargetToUseTeleport: {}",
        GetObjectId().slot, body.GetNode().Name(), FloatToText(Distance(body.Position(), marker.Position())),
        FloatToText(m_DistanceFromTargetToUseTeleport));
    body.SetPosition(marker.Position());
    body.SetRotation(marker.Rotation());
    // Speed left over from the chase would carry the body off the marker again.
    body.SetVelocity(Vec3(0));
    body.SetAngularVelocity(Vec3(0));
}

Quat GrappleFollower::RotationToTrack(const Node& marker) const {
    if (m_MainBodyRotationLimitAngle <= 0) return marker.Rotation();
    const Vec3 angles = marker.EulerAngles();
    // The set angle takes the place of the marker's x angle: with 15, (40, 90, 5) becomes (15, 90,
    // 5).
    return Euler(m_MainBodyRotationLimitAngle, angles.y, angles.z);
}

}  // namespace torvane
