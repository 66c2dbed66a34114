#pragma once

#include "engine/physics/Collider2D.h"

namespace torvane {

/// A physical object's colliders sit on children with these names, which is how zones tell them from its sensors.
inline constexpr std::string_view kMainColliderName = "Collision_Main";
inline constexpr std::string_view kDeadColliderName = "Collision_Dead";

/// The T whose main collider this is, if it is one.
template <class T>
Ref<T> OwnerOfMainCollider(const Collider2D& collider) {
    const Node& node = collider.GetNode();
    return node.Name() == kMainColliderName && node.Parent() ? node.Parent()->GetComponent<T>() : nullptr;
}

/// The same for a main collider or a dead one.
template <class T>
Ref<T> OwnerOfBodyCollider(const Collider2D& collider) {
    const Node& node = collider.GetNode();
    return node.Name() == kDeadColliderName && node.Parent() ? node.Parent()->GetComponent<T>()
                                                             : OwnerOfMainCollider<T>(collider);
}

}  // namespace torvane
