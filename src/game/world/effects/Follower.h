#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Makes its node's body chase another node, with some give. It turns smoothly to match, and jumps straight there when
/// it has been left too far behind.
class Follower : public Component {
public:
    static void Describe(Type<Follower>& type);

    bool m_Following = true;
    Ref<Node> m_ObjectToFollow;

protected:
    Follower(float speed, float secondsToAccelerate)
        : m_SpeedToFollowAt(speed), m_TimeToAccelerate(secondsToAccelerate) {}

    /// False if the node has none.
    virtual bool FindBody() = 0;
    virtual void StopBody() = 0;
    virtual void MoveBodyTo(const Vec3& target) = 0;
    virtual void SteerBodyTo(const Vec3& target) = 0;

    float m_SpeedToFollowAt;
    float m_TimeToAccelerate;  // seconds
    float m_DistanceFromTargetToUseTeleport = 10;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void Teleport(float distance);

    float m_RotationTrackingRate = 14;  // the share of the gap closed in a second
    bool m_UseMoveToPositionDirectly = false;
    Ref<Node> m_RootObjToUseOnTeleport;
    bool m_HasBody = false;
};

}  // namespace torvane
