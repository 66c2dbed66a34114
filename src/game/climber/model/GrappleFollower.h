#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Renderer;
class RigidBody3D;

/// Carries the climber's model after markers on the 2D body, and empties its hand while the hook is out.
class GrappleFollower final : public Component {
public:
    static void Describe(Type<GrappleFollower>& type);

    void InitialiseWithObjectsToFollow(Ref<Node> bodyToFollow, Ref<Node> grappleToFollow);
    /// Empty until it has been given one.
    Ref<Node> BodyToFollow() const { return m_2DCharacterBodyToFollow; }
    void SetHookMesh(Ref<Renderer> hookMesh) { m_GrappleHookMesh = hookMesh; }

    /// How fast the model turns with the 2D body while the hook is in. 0 locks it.
    float BodyRotationOffGrapple() const { return m_MainBodyRotationTrackingRateGrappleNotConnected; }
    void SetBodyRotationOffGrapple(float rate) { m_MainBodyRotationTrackingRateGrappleNotConnected = rate; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void HandleEventGrappleLaunchedOut() { SetGrappleOut(true); }
    void HandleEventGrappleReturnedToPlayer() { SetGrappleOut(false); }
    void SetGrappleOut(bool isOut);
    void MoveRigidBodyToPosition(RigidBody3D& body, const Node& marker, float speedToFollowAt,
                                 float rotationTrackingRate) const;
    void Teleport(RigidBody3D& body, const Node& marker) const;
    Quat RotationToTrack(const Node& marker) const;

    bool m_CanFollow = true;
    bool m_GrappleLaunchedOut = false;
    Ref<Node> m_2DCharacterBodyToFollow;
    Ref<Node> m_2DGrapplePosForArmToFollow;
    Ref<RigidBody3D> m_3DRigidBodyMainBody;
    Ref<RigidBody3D> m_3DRigidBodyGrappleArm;
    Ref<Renderer> m_GrappleHookMesh;
    // Reached at the distance that teleports. Above 600 a body overshoots its marker in one step.
    float m_MainBodySpeedToFollowAt = 2000;
    float m_GrappleArmSpeedToFollowAt = 1000;
    float m_MainBodyRotationTrackingRateGrappleNotConnected = 7;
    float m_MainBodyRotationLimitAngle = 0;
    float m_GrappleArmRotationTrackingRate = 10;
    float m_DistanceFromTargetToUseTeleport = 10;
    bool m_UseMoveToPositionDirectly = false;
};

}  // namespace torvane
