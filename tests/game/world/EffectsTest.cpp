/*
 * Steps the followers and the shaker frame by frame and checks where their nodes end up. The
 * followers start at the origin and chase a shared target, one through a 3D body and one through a
 * 2D body, so both must pass the same bounds.
 */
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/RigidBody3D.h"
#include "game/world/effects/ObjectFollower.h"
#include "game/world/effects/ObjectFollower2D.h"
#include "game/world/effects/ObjectShaker.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, FollowersTrailANearTargetAndJumpToAFarOne) {
    const Ref<Node> target = Node::Create("Target"), solid = Node::Create("Solid"), flat = Node::Create("Flat");
    solid->AddComponent<RigidBody3D>();
    solid->AddComponent<ObjectFollower>(Value::Map{{"m_SpeedToFollowAt", 60}})->m_ObjectToFollow = target;
    // Without this the flat body would fall under gravity while it follows.
    flat->AddComponent<RigidBody2D>()->SetGravityScale(0);
    flat->AddComponent<ObjectFollower2D>()->m_ObjectToFollow = target;

    target->SetPosition({8, 0, 0});
    target->SetEulerAngles({0, 0, 90});
    RunFrames(20);
    for (const Ref<Node>& follower : {solid, flat}) {
        EXPECT_GT(follower->Position().x, 2) << follower->Name();
        EXPECT_LT(follower->Position().x, 7.9f) << follower->Name();
        EXPECT_NEAR(follower->EulerAngles().z, 90, 2) << follower->Name();
    }

    target->SetPosition({50, 0, 0});
    // Two frames are far too few to trail over some 42 units, so arriving within 0.01 proves a
    // jump.
    RunFrames(2);
    for (const Ref<Node>& follower : {solid, flat}) EXPECT_NEAR(follower->Position().x, 50, 0.01f) << follower->Name();
}

TEST_F(EffectsTest, AShakeEndsWhereItBeganEvenIfStartedTwice) {
    const Vec3 home{1, 2, 3};
    const Ref<Node> node = Node::Create("Shaken");
    node->SetLocalPosition(home);
    // The strength is 1 from start to end, so nothing fades out and the return home has to come
    // from the shaker itself.
    const Value fullStrength = Value::List{Value(Value::List{0, 1}), Value(Value::List{1, 1})};
    const Ref<ObjectShaker> shaker = node->AddComponent<ObjectShaker>(
        Value::Map{{"m_NormalisedIntensityOverTime", fullStrength}, {"m_ShakePosition", true}});

    shaker->StartShake();
    RunFrames(20);
    EXPECT_NE(node->LocalPosition(), home);
    // The node is off its home here. A second start that took the current position as home would
    // leave it displaced for good.
    shaker->StartShake();
    RunFrames(45);
    EXPECT_EQ(node->LocalPosition(), home);
}

}  // namespace
}  // namespace torvane
