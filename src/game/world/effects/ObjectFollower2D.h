#pragma once

#include "game/world/effects/Follower.h"

namespace torvane {

class RigidBody2D;

/// A follower with a 2D body, which makes for its target at one speed however near it is.
class ObjectFollower2D final : public Follower {
public:
    ObjectFollower2D() : Follower(/*speed=*/40, /*secondsToAccelerate=*/0.5f) {}

private:
    bool FindBody() override;
    void StopBody() override;
    void MoveBodyTo(const Vec3& target) override;
    void SteerBodyTo(const Vec3& target) override;

    Ref<RigidBody2D> m_RigidBody2D;
};

}  // namespace torvane
