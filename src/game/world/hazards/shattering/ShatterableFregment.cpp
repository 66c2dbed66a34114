/*
 * Lets a pooled fragment time its own flight. Init stores the factory and the time, the next
 * enable starts the countdown, and OnRecycled lays the body to rest and hands it back.
 */
#include "game/world/hazards/shattering/ShatterableFregment.h"

#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/hazards/shattering/ShatterableFregmentFactory.h"

namespace torvane {

REGISTER_COMPONENT(ShatterableFregment);

void ShatterableFregment::Describe(Type<ShatterableFregment>& type) {
    type.Field("m_meshRenderer", &ShatterableFregment::m_meshRenderer);
    type.Field("m_rigibody2D", &ShatterableFregment::m_rigibody2D);
    type.Field("m_collider", &ShatterableFregment::m_collider);
}

void ShatterableFregment::OnCreate() {
    if (!m_meshRenderer) m_meshRenderer = GetComponent<MeshRenderer>();
    if (!m_rigibody2D) m_rigibody2D = GetComponent<RigidBody2D>();
    if (!m_collider) m_collider = GetComponent<PolygonCollider2D>();
}

void ShatterableFregment::OnEnable() {
    // Until Init has run, the time is 0 and there is no factory, so waking starts no countdown.
    if (m_recycalTime > 0 && m_factory) CallAfter(m_recycalTime, [this] { OnRecycled(); });
}

void ShatterableFregment::Init(ShatterableFregmentFactory& factory, float recycleTime) {
    m_factory = factory;
    m_recycalTime = recycleTime;
}

void ShatterableFregment::SetIndex(int index) {
    m_index = index;
    GetNode().SetName(fmt::format("shatterable_{}", index));
}

void ShatterableFregment::OnRecycled() {
    // The factory can call this before the time is up. A countdown left running would then cut the
    // fragment's next flight short.
    CancelAllCalls();
    if (m_rigibody2D) {
        m_rigibody2D->SetAngularDrag(0);
        m_rigibody2D->Sleep();
    }
    if (m_factory) m_factory->Recycle(*this);
}

}  // namespace torvane
