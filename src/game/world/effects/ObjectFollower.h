#pragma once

#include "game/world/effects/Follower.h"

namespace torvane {

class RigidBody3D;

/// A follower with a 3D body, which hurries more the further behind it is.
class ObjectFollower final : public Follower {
public:
    ObjectFollower() : Follower(/*speed=*/2000, /*secondsToAccelerate=*/1) {}

private:
    bool FindBody() override;
    void StopBody() override;
    void MoveBodyTo(const Vec3& target) override;
    void SteerBodyTo(const Vec3& target) override;

    Ref<RigidBody3D> m_RigidBody;
};

}  // namespace torvane
