/*
 * Moves a node directly at each step: a pending target first, then the damped velocity and the
 * spin.
 */
#include "engine/physics/RigidBody3D.h"

namespace torvane {

REGISTER_COMPONENT(RigidBody3D);

void RigidBody3D::Describe(Type<RigidBody3D>& type) {
    type.Order(kEngineOrder);
    type.Field("kinematic", &RigidBody3D::m_Kinematic);
    type.Field("rotationFrozen", &RigidBody3D::m_RotationFrozen);
    type.Field("drag", &RigidBody3D::m_Drag);
    type.Field("velocity", &RigidBody3D::m_Velocity);
    type.Field("angularVelocity", &RigidBody3D::m_AngularVelocity);
}

void RigidBody3D::Step(float seconds) {
    // Taken before the kinematic check, so a kinematic body still moves, once per target.
    if (m_MoveTarget) SetPosition(*std::exchange(m_MoveTarget, std::nullopt));
    if (m_Kinematic) return;

    // With drag of zero or more, dividing only slows: drag 2 over 0.5 seconds halves the velocity.
    m_Velocity /= 1 + m_Drag * seconds;
    if (m_Velocity != Vec3(0)) GetNode().Translate(m_Velocity * seconds, Space::World);
    if (!m_RotationFrozen && m_AngularVelocity != Vec3(0)) {
        GetNode().Rotate(AngleAxis(Length(m_AngularVelocity) * seconds, m_AngularVelocity), Space::World);
    }
}

}  // namespace torvane
