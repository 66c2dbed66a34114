/*
 * Gives Follower a 3D body, steered by changing its velocity directly rather than by force.
 */
#include "game/world/effects/ObjectFollower.h"

#include "engine/physics/RigidBody3D.h"

namespace torvane {

REGISTER_COMPONENT(ObjectFollower);

bool ObjectFollower::FindBody() {
    m_RigidBody = GetComponent<RigidBody3D>();
    return bool(m_RigidBody);
}

void ObjectFollower::StopBody() {
    m_RigidBody->SetVelocity(Vec3(0));
    m_RigidBody->SetAngularVelocity(Vec3(0));
}

void ObjectFollower::MoveBodyTo(const Vec3& target) {
    m_RigidBody->MoveTo(target);
}

void ObjectFollower::SteerBodyTo(const Vec3& target) {
    // At 5 away, the default limit of 10 and speed of 2000 ask for 1000.
    const Vec3 wanted = (target - m_RigidBody->Position()) / m_DistanceFromTargetToUseTeleport * m_SpeedToFollowAt;
    // The default time of 1 makes up the whole difference in one step.
    m_RigidBody->AddVelocity((wanted - m_RigidBody->Velocity()) / m_TimeToAccelerate);
}

}  // namespace torvane
