#pragma once

#include "engine/scene/Component.h"

class b2Joint;

namespace torvane {

class RigidBody2D;

/// While enabled, holds another body to the one on its node, as the two lay at the first step after they were joined.
/// The two do not collide with each other.
class WeldJoint2D final : public Component {
public:
    static void Describe(Type<WeldJoint2D>& type);

    Ref<RigidBody2D> ConnectedBody() const { return m_ConnectedBody; }
    void SetConnectedBody(Ref<RigidBody2D> body);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class World2D;

    void Weld();
    void Release();

    Ref<RigidBody2D> m_ConnectedBody;
    b2Joint* m_Joint = nullptr;
};

}  // namespace torvane
