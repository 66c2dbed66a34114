/*
 * Runs the chase in physics steps and leaves the handling of the body to virtual hooks, so 2D and
 * 3D bodies share one logic. OnStart looks for the body, and without one no other hook is called.
 * Each step either teleports or moves and turns, not both.
 */
#include "game/world/effects/Follower.h"

namespace torvane {

void Follower::Describe(Type<Follower>& type) {
    type.Field("m_Following", &Follower::m_Following);
    type.Field("m_ObjectToFollow", &Follower::m_ObjectToFollow);
    type.Field("m_SpeedToFollowAt", &Follower::m_SpeedToFollowAt);
    type.Field("m_TimeToAccelerate", &Follower::m_TimeToAccelerate);
    type.Field("m_DistanceFromTargetToUseTeleport", &Follower::m_DistanceFromTargetToUseTeleport);
    type.Field("m_RotationTrackingRate", &Follower::m_RotationTrackingRate);
    type.Field("m_UseMoveToPositionDirectly", &Follower::m_UseMoveToPositionDirectly);
    type.Field("m_RootObjToUseOnTeleport", &Follower::m_RootObjToUseOnTeleport);
}

void Follower::OnStart() {
    if (!m_ObjectToFollow) Log::Error("m_ObjectToFollow has not been set, nothing to follow");
    if (!m_RootObjToUseOnTeleport) {
        Log::Warning(
            "m_RootObjToUseOnTeleport has not been set, not using it during teleportation, will use this object "
            "instead");
    }
    m_HasBody = FindBody();
    if (!m_HasBody) Log::Error("No rigid body present to follow");
}

void Follower::OnPhysicsStep() {
    if (!m_Following || !m_ObjectToFollow || !m_HasBody) return;
    Node& node = GetNode();
    const Vec3 target = m_ObjectToFollow->Position();
    // Measured in three dimensions even for a 2D body, so a gap in depth counts too. A gap of
    // exactly the limit is still chased.
    if (const float distance = Distance(node.Position(), target); distance > m_DistanceFromTargetToUseTeleport)
        return Teleport(distance);

    m_UseMoveToPositionDirectly ? MoveBodyTo(target) : SteerBodyTo(target);
    // With steps of 0.02 seconds and the default rate of 14, each closes 0.28 of the remaining
    // angle, so the turn eases off near the end.
    node.SetRotation(
        Slerp(node.Rotation(), m_ObjectToFollow->Rotation(), Clock::PhysicsStepTime() * m_RotationTrackingRate));
}

void Follower::Teleport(float distance) {
    Log::Info(
        "{} Teleporting as object follower for obj: {} distance target ojb: {} greater than "
        "m_DistanceFromTargetToUseTeleport: {}",
        GetObjectId().slot, GetNode().Name(), distance, m_DistanceFromTargetToUseTeleport);
    Node& root = m_RootObjToUseOnTeleport ? *m_RootObjToUseOnTeleport : GetNode();
    root.SetPosition(m_ObjectToFollow->Position());
    root.SetRotation(m_ObjectToFollow->Rotation());
    // Otherwise the speed gathered in the chase would carry the body on past the target.
    StopBody();
}

}  // namespace torvane
