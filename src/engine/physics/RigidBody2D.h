#pragma once

#include "engine/scene/Component.h"

class b2Body;

namespace torvane {

class Collider2D;

/// Moves its node in the x-y plane, as one solid made of the colliders on the node and below it.
///
/// Node and body follow each other: giving the node a pose, or moving its parent, teleports the body. The node's z and
/// its tilt out of the plane are left alone. Deactivation stops the body.
class RigidBody2D final : public Component {
public:
    static void Describe(Type<RigidBody2D>& type);

    /// A kinematic body feels no forces or contacts; it goes where its velocity or its node takes it.
    bool IsKinematic() const { return m_Kinematic; }
    void SetKinematic(bool kinematic);
    /// While this is off, the body and its colliders are out of the world.
    bool IsSimulated() const { return m_Simulated; }
    void SetSimulated(bool simulated);
    /// The colliders decide only how the mass is spread.
    float Mass() const { return m_Mass; }
    void SetMass(float mass);
    float GravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale);
    float Drag() const { return m_Drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag);
    bool IsRotationFrozen() const { return m_RotationFrozen; }
    /// Freezing also stops the spin.
    void SetRotationFrozen(bool frozen);
    /// No body passes through fixed colliders. A continuous one does not pass through other bodies either.
    bool IsContinuous() const { return m_Continuous; }
    void SetContinuous(bool continuous);

    Vec2 Position() const { return GetNode().Position2D(); }
    void SetPosition(const Vec2& position);
    /// Degrees, anticlockwise, -180 to 180.
    float Rotation() const;
    void SetRotation(float degrees);
    /// Travels there during the next step, pushing what is in the way.
    void MoveTo(const Vec2& position) { m_MoveTarget = position; }

    /// No body goes faster than 2 units a step.
    Vec2 Velocity() const;
    void SetVelocity(const Vec2& velocity);
    float Speed() const { return Length(Velocity()); }
    /// Degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Forces and torques act through the next step; impulses act at once.
    void AddForce(const Vec2& force);
    void AddImpulse(const Vec2& impulse);
    void AddImpulseAt(const Vec2& impulse, const Vec2& point);
    void AddAngularImpulse(float impulse);

    bool IsAwake() const;
    void WakeUp();
    /// Stops the body until something disturbs it.
    void Sleep();

    /// Whether, at the last step, one of its colliders touched or overlapped a collider on one of these layers.
    bool IsTouchingLayers(LayerMask layers) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;

private:
    friend class Collider2D;
    friend class WeldJoint2D;
    friend class World2D;

    /// The solver's body, up to date with the node; null while the component is not live.
    b2Body* Synced() const;
    void ApplySettings();
    void SpreadMass();
    void FollowNode();
    void BeginStep(float seconds);
    void EndStep();
    void LeadNode();
    void NoteNodePose();

    bool m_Kinematic = false;
    bool m_Simulated = true;
    bool m_RotationFrozen = false;
    bool m_Continuous = false;
    bool m_StartsAsleep = false;
    float m_Mass = 1;
    float m_GravityScale = 1;
    float m_Drag = 0;
    float m_AngularDrag = 0.05f;

    // What the body will start with, while there is none.
    Vec2 m_StartVelocity{0};
    float m_StartAngularVelocity = 0;

    b2Body* m_Body = nullptr;
    std::vector<Collider2D*> m_Colliders;
    std::optional<Vec2> m_MoveTarget;
    Vec2 m_VelocityBeforeMove{0};

    // The node's pose when the two last agreed.
    Vec2 m_NodePosition{0};
    Quat m_NodeRotation = kNoRotation;
    Quat m_Tilt = kNoRotation;
    Vec3 m_PoseBeforeStep{0};  // x, y and angle
    bool m_NodeMoved = false;
};

}  // namespace torvane
