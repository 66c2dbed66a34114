// What a component implements to hear that its collider touched something.
//
// Calls come after the step, once per pair of colliders however many pieces they have, and handlers may do anything.
// They reach both sides: every listener, enabled or not, on the collider's node and on its body's node. A collider
// that is switched off leaves without an exit, and enters afresh at the first step after it is switched on again.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace torvane {

class Collider2D;
class Collider3D;
class Node;
class RigidBody2D;

/// Two solid colliders touching, as one of them sees it.
struct Collision2D {
    /// The speed at which the two were closing along the normal; negative when they were parting.
    float ImpactSpeed() const { return Dot(normal, relativeVelocity); }

    /// The other side: its body's node, or its collider's if it has no body.
    Ref<Node> node;
    Ref<Collider2D> collider;
    Ref<RigidBody2D> body;
    Ref<Collider2D> ownCollider;
    Vec2 point{0};
    /// Points from the other side towards this one.
    Vec2 normal{0};
    /// The other side's velocity less this one's, before the step solved the contact.
    Vec2 relativeVelocity{0};
    /// This side's velocity at that same moment.
    Vec2 ownVelocity{0};
};

class ICollisionListener2D {
public:
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    /// Every later step, unless both sides are at rest.
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}

protected:
    ~ICollisionListener2D() = default;
};

/// At least one of the two colliders needs a body, which may be kinematic or asleep.
class ITriggerListener2D {
public:
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

protected:
    ~ITriggerListener2D() = default;
};

/// Hears of overlaps between 3D boxes of which at least one is a trigger. Neither needs a body.
class ITriggerListener3D {
public:
    virtual void OnTriggerEnter3D(Collider3D& /*other*/) {}
    virtual void OnTriggerExit3D(Collider3D& /*other*/) {}

protected:
    ~ITriggerListener3D() = default;
};

/// Hears the pointer press a 2D or 3D collider on its node, as the main camera sees it, even under screen controls.
/// The calls come before the frame's updates.
class IPickListener {
public:
    virtual void OnPickDown() {}
    /// Every later frame of the press, wherever the pointer has gone.
    virtual void OnPickDrag() {}
    virtual void OnPickUp() {}

protected:
    ~IPickListener() = default;
};

}  // namespace torvane
