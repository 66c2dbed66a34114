#include "game/world/triggers/Triggerable.h"

namespace torvane {

REGISTER_COMPONENT(Triggerable);

void Triggerable::Describe(Type<Triggerable>& type) {
    type.Extends<SceneObject>();
    type.Field("m_TriggerableOnlyOncePerLife", &Triggerable::m_TriggerableOnlyOncePerLife);
    type.Field("m_TriggerOnStartup", &Triggerable::m_TriggerOnStartup);
    type.State("m_TriggeredThisLife", &Triggerable::m_TriggeredThisLife);
    type.Operation("AttemptToTrigger", &Triggerable::AttemptToTrigger);
}

void Triggerable::OnCreate() {
    SceneObject::OnCreate();
    m_TriggerableObjects = GetNode().GetComponents<ITriggerable>();
}

void Triggerable::OnStart() {
    SceneObject::OnStart();
    if (m_TriggerOnStartup) AttemptToTrigger();
}

void Triggerable::Reset() {
    SceneObject::Reset();
    m_TriggeredThisLife = false;
}

void Triggerable::AttemptToTrigger() {
    if (m_TriggeredThisLife && m_TriggerableOnlyOncePerLife) return;
    for (const Ref<ITriggerable>& object : m_TriggerableObjects) {
        if (object) object->PerformTriggeredAction();
    }
    m_TriggeredThisLife = true;
}

}  // namespace torvane
