/*
 * Weld, called at each step, makes the solver's joint once both bodies exist in it; a new partner,
 * disabling or either body's removal releases it.
 */
#include "engine/physics/WeldJoint2D.h"

#include "engine/physics/RigidBody2D.h"
#include "engine/physics/World2D.h"

namespace torvane {

REGISTER_COMPONENT(WeldJoint2D);

void WeldJoint2D::Describe(Type<WeldJoint2D>& type) {
    type.Order(kEngineOrder);
    type.Property("connectedBody", &WeldJoint2D::ConnectedBody, &WeldJoint2D::SetConnectedBody);
}

void WeldJoint2D::SetConnectedBody(Ref<RigidBody2D> body) {
    // Setting the same body again keeps the joint.
    if (std::exchange(m_ConnectedBody, body) != body) Release();
}

void WeldJoint2D::OnEnable() {
    World2D::Get().Add(*this);
}

void WeldJoint2D::OnDisable() {
    Release();
    World2D::Get().Remove(*this);
}

void WeldJoint2D::Weld() {
    if (m_Joint || !m_ConnectedBody) return;
    const Ref<RigidBody2D> own = GetComponent<RigidBody2D>();
    if (!own || own == m_ConnectedBody || !own->m_Body || !m_ConnectedBody->m_Body) return;

    b2WeldJointDef definition;
    // The bodies' present poses become the ones held, anchored at this body's position.
    definition.Initialize(own->m_Body, m_ConnectedBody->m_Body, own->m_Body->GetPosition());
    m_Joint = World2D::Get().Solver().CreateJoint(&definition);
}

void WeldJoint2D::Release() {
    // Clearing the pointer lets a later Weld join the bodies anew.
    if (m_Joint) World2D::Get().Solver().DestroyJoint(std::exchange(m_Joint, nullptr));
}

}  // namespace torvane
