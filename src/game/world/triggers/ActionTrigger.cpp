/*
 * Fires a list of relays when the right object enters the volume. OnStart settles the list,
 * OnTriggerEnter2D fires it if IsSetOffBy accepts the entrant, and Reset makes the volume ready
 * for the next life. An unset list switches the volume off, while an empty one still marks the
 * life as triggered and calls onTriggerActivated.
 */
#include "game/world/triggers/ActionTrigger.h"

#include "game/core/level/LevelManager.h"
#include "game/world/base/BodyCollider.h"
#include "game/world/base/DynamicObject.h"
#include "game/world/triggers/Triggerable.h"

namespace torvane {

REGISTER_COMPONENT(ActionTrigger);

void ActionTrigger::Describe(Type<ActionTrigger>& type) {
    type.Extends<SceneObject>();
    type.Field("m_ObjectsToTrigger", &ActionTrigger::m_ObjectsToTrigger);
    type.Field("m_ParentOfSeveralTriggers", &ActionTrigger::m_ParentOfSeveralTriggers);
    type.Field("m_TriggeredByDynamicObjInsteadOfPlayer", &ActionTrigger::m_TriggeredByDynamicObjInsteadOfPlayer);
    type.Field("m_TriggerOncePerLife", &ActionTrigger::m_TriggerOncePerLife);
    type.State("m_TriggeredThisLife", &ActionTrigger::m_TriggeredThisLife);
}

void ActionTrigger::OnStart() {
    SceneObject::OnStart();
    if (m_ParentOfSeveralTriggers && !m_ObjectsToTrigger->empty()) {
        Log::Warning(
            "We have both triggers passed through a parent object and triggers manually added to the array - "
            "ActionTrigger doesn't currently support this. Ignoring parent trigger group.");
    } else if (m_ParentOfSeveralTriggers) {
        m_ObjectsToTrigger = m_ParentOfSeveralTriggers->GetComponentsInChildren<Triggerable>();
    }

    // A null found at the start puts the whole list out of use; an entry that becomes null later
    // is skipped on its own when the relays fire.
    if (std::ranges::count(*m_ObjectsToTrigger, Ref<Triggerable>()) > 0) {
        Log::Warning(
            "One of the entries in the trigger list is null, setting trigger list to null. ActionTrigger: {} will do "
            "nothing",
            GetNode().Name());
        m_ObjectsToTrigger.reset();
    }
}

void ActionTrigger::Reset() {
    SceneObject::Reset();
    m_TriggeredThisLife = false;
}

void ActionTrigger::OnTriggerEnter2D(Collider2D& other) {
    if (!m_ObjectsToTrigger) return;

    if ((!m_TriggeredThisLife || !m_TriggerOncePerLife) && IsSetOffBy(other)) {
        for (const Ref<Triggerable>& relay : *m_ObjectsToTrigger) {
            if (relay) relay->AttemptToTrigger();  // endless mode removes the hazards that it forbids
        }
        m_TriggeredThisLife = true;
    }
    // Stands outside the check above, so once the volume has fired, the entrant is not examined
    // before this call.
    if (m_TriggeredThisLife && onTriggerActivated) onTriggerActivated();
}

bool ActionTrigger::IsSetOffBy(const Collider2D& other) const {
    const Ref<Node> entrant = other.GetNode().Parent();
    // The named collider sits on a child node, so its parent is the object to compare. Differently
    // named colliders on the same object do not count.
    if (other.GetNode().Name() != kMainColliderName || !entrant) return false;
    // With an object chosen, the climber no longer sets the volume off and the game state is not
    // looked at.
    if (m_TriggeredByDynamicObjInsteadOfPlayer) return entrant == &m_TriggeredByDynamicObjInsteadOfPlayer->GetNode();

    const GameState state = LevelManager::instance->m_GameState;
    return entrant->Tag() == "Player" && (state == GameState::Normal || state == GameState::SuckToEndMarkerSequence);
}

}  // namespace torvane
