#pragma once

#include "engine/render/ListedComponent.h"

namespace torvane {

/// Carries its node along at a velocity, a physics step at a time. It has no mass or weight, and nothing stops it.
class RigidBody3D final : public ListedComponent<RigidBody3D> {
public:
    static void Describe(Type<RigidBody3D>& type);

    Vec3 Position() const { return GetNode().Position(); }
    void SetPosition(const Vec3& position) { GetNode().SetPosition(position); }
    Quat Rotation() const { return GetNode().Rotation(); }
    void SetRotation(const Quat& rotation) { GetNode().SetRotation(rotation); }
    /// Arrives there at the next step.
    void MoveTo(const Vec3& position) { m_MoveTarget = position; }

    Vec3 Velocity() const { return m_Velocity; }
    void SetVelocity(const Vec3& velocity) { m_Velocity = velocity; }
    void AddVelocity(const Vec3& change) { m_Velocity += change; }
    /// Degrees a second about each of the world's axes.
    Vec3 AngularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(const Vec3& degreesPerSecond) { m_AngularVelocity = degreesPerSecond; }

    /// A kinematic body ignores its velocities.
    bool IsKinematic() const { return m_Kinematic; }
    void SetKinematic(bool kinematic) { m_Kinematic = kinematic; }
    bool IsRotationFrozen() const { return m_RotationFrozen; }
    void SetRotationFrozen(bool frozen) { m_RotationFrozen = frozen; }

    /// For the engine alone.
    void Step(float seconds);

private:
    bool m_Kinematic = false;
    bool m_RotationFrozen = false;
    float m_Drag = 0;
    Vec3 m_Velocity{0};
    Vec3 m_AngularVelocity{0};
    std::optional<Vec3> m_MoveTarget;
};

}  // namespace torvane
