#include "game/world/zones/OutOfBoundsCheck.h"

#include "game/core/level/LevelManager.h"
#include "game/world/base/BodyCollider.h"
#include "game/world/base/LivingThing.h"

namespace torvane {

REGISTER_COMPONENT(OutOfBoundsCheck);

void OutOfBoundsCheck::Describe(Type<OutOfBoundsCheck>& type) {
    type.Extends<SceneObject>();
    type.Field("m_DelayTillFreezeOutOfBoundsObject", &OutOfBoundsCheck::m_DelayTillFreezeOutOfBoundsObject);
    type.Field("m_TimeAfterBeingInitialisedObjCanBeChecked",
               &OutOfBoundsCheck::m_TimeAfterBeingInitialisedObjCanBeChecked);
    type.Field("m_YOffsetForEndlessMode", &OutOfBoundsCheck::m_YOffsetForEndlessMode);
}

void OutOfBoundsCheck::OnStart() {
    SceneObject::OnStart();
    if (LevelManager::instance->m_GameMode == GameMode::Endless)
        GetNode().Translate(kUp * m_YOffsetForEndlessMode, Space::World);
}

void OutOfBoundsCheck::Reset() {
    SceneObject::Reset();
    StopAllSequences();
}

void OutOfBoundsCheck::OnTriggerExit2D(Collider2D& other) {
    const LevelManager& level = *LevelManager::instance;
    const Ref<PhysicalObject> object = OwnerOfBodyCollider<PhysicalObject>(other);
    if (!object || level.m_GameState == GameState::DeathSequence) return;

    if (!object->m_ActiveCollider && level.m_GameMode != GameMode::Endless) {
        Log::Warning("Detected out of bounds but active collider is null and not in endless. Physical object: {}",
                     object->GetNode().Name());
    }
    if (!object->m_ActiveCollider || !object->m_ActiveCollider->IsEnabled()) return;

    if (const Ref<LivingThing> creature = OwnerOfMainCollider<LivingThing>(other)) {
        creature->Kill(CauseOfDeath::OutOfLevelBounds);
        if (creature->GetNode().Tag() == "Player") return;
    }
    // A reset that carries something back into the level is not a way out of it.
    if (Clock::Time() > object->TimeLastReset() + m_TimeAfterBeingInitialisedObjCanBeChecked)
        StartSequence(CR_StopObjectAfterDelay(object));
}

Sequence OutOfBoundsCheck::CR_StopObjectAfterDelay(Ref<PhysicalObject> object) {
    co_await Seconds(m_DelayTillFreezeOutOfBoundsObject);
    if (object) object->Deactivate();
}

}  // namespace torvane
