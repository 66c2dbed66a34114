#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class MeshRenderer;
class PolygonCollider2D;
class RigidBody2D;
class ShatterableFregmentFactory;

/// One flying piece of something that shattered. It goes back to its pool by itself, a while after it wakes.
class ShatterableFregment final : public Component {
public:
    static void Describe(Type<ShatterableFregment>& type);

    /// The time counts from when it next wakes.
    void Init(ShatterableFregmentFactory& factory, float recycleTime);
    void SetParent(Ref<Node> parent) { GetNode().SetParent(parent, Keep::LocalPose); }
    void OnRecycled();

    /// Its place in the order of handing out.
    int Index() const { return m_index; }
    void SetIndex(int index);

    Ref<MeshRenderer> m_meshRenderer;
    Ref<RigidBody2D> m_rigibody2D;
    Ref<PolygonCollider2D> m_collider;

private:
    void OnCreate() override;
    void OnEnable() override;

    int m_index = 0;
    float m_recycalTime = 0;  // seconds
    Ref<ShatterableFregmentFactory> m_factory;
};

}  // namespace torvane
