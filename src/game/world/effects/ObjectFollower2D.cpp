/*
 * Gives Follower a 2D body, which ignores the target's depth and is steered by force.
 */
#include "game/world/effects/ObjectFollower2D.h"

#include "engine/physics/RigidBody2D.h"

namespace torvane {
namespace {

std::string PointText(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

}  // namespace

REGISTER_COMPONENT(ObjectFollower2D);

bool ObjectFollower2D::FindBody() {
    m_RigidBody2D = GetComponent<RigidBody2D>();
    return bool(m_RigidBody2D);
}

void ObjectFollower2D::StopBody() {
    m_RigidBody2D->SetVelocity(Vec2(0));
    m_RigidBody2D->SetAngularVelocity(0);
}

void ObjectFollower2D::MoveBodyTo(const Vec3& target) {
    Log::Info("{} original pos: {}, object to follow post: {}", GetObjectId().slot,
              PointText(m_RigidBody2D->Position()), PointText(XY(target)));
    m_RigidBody2D->MoveTo(XY(target));
    Log::Info("{} oew pos set to: {}, object to follow post: {}", GetObjectId().slot,
              PointText(m_RigidBody2D->Position()), PointText(XY(target)));
}

void ObjectFollower2D::SteerBodyTo(const Vec3& target) {
    // Only the direction survives, so targets 1 and 9 away both ask for the full 40.
    const Vec2 wanted = Normalized(XY(target) - m_RigidBody2D->Position()) * m_SpeedToFollowAt;
    // From rest this is 40 / 0.5 = 80, shrinking as the body nears the wanted velocity. Mass is
    // not factored in, so heavier bodies respond more slowly.
    m_RigidBody2D->AddForce((wanted - m_RigidBody2D->Velocity()) / m_TimeToAccelerate);
}

}  // namespace torvane
