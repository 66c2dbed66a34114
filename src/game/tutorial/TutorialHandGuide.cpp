/*
 * Passes a pointing hand along a chain laid out in a level. Each link hides its successor as it is
 * created, and the first also hides itself until the start sequence has finished. After that, a
 * reached trigger or a vanished target leads to PassOn, which swaps this hand for the next.
 */
#include "game/tutorial/TutorialHandGuide.h"

#include "game/core/level/LevelManager.h"
#include "game/world/pickups/Pickup.h"
#include "game/world/triggers/ActionTrigger.h"

namespace torvane {

REGISTER_COMPONENT(TutorialHandGuide);

void TutorialHandGuide::Describe(Type<TutorialHandGuide>& type) {
    type.Field("m_nextHandGuide", &TutorialHandGuide::m_nextHandGuide);
    type.Field("isFirst", &TutorialHandGuide::isFirst);
    type.Field("m_trigger", &TutorialHandGuide::m_trigger);
    type.Field("m_Target", &TutorialHandGuide::m_Target);
}

void TutorialHandGuide::OnCreate() {
    LevelManager::OnStartSequenceFinished.Subscribe(this, &TutorialHandGuide::OnStartSequenceFinished);
    // Recorded at creation because a Ref whose node has since gone tests false, just like one that
    // was never set. Only this flag tells the two apart.
    m_HasTarget = bool(m_Target);
    if (m_nextHandGuide) m_nextHandGuide->SetActive(false);
    if (m_trigger) m_trigger->onTriggerActivated = WhileAlive(this, [this] { OnReached(); });
    if (isFirst) GetNode().SetActive(false);
}

void TutorialHandGuide::OnUpdate() {
    // A hand left pointing at an empty spot would tell the player to go for something that is no longer there.
    if (IsTargetGone()) PassOn();
}

void TutorialHandGuide::OnStartSequenceFinished() {
    if (isFirst) GetNode().SetActive(true);
}

void TutorialHandGuide::OnReached() {
    Log::Info("The climber has reached the hand {}", GetNode().Name());
    PassOn();
}

void TutorialHandGuide::PassOn() {
    GetNode().SetActive(false);
    if (m_nextHandGuide) m_nextHandGuide->SetActive(true);
}

bool TutorialHandGuide::IsTargetGone() const {
    if (!m_HasTarget) return false;
    if (!m_Target || !m_Target->IsActive()) return true;
    const Ref<Pickup> pickup = m_Target->GetComponent<Pickup>();
    // For a pickup an active node is not enough: any state but NotCollected counts as gone.
    return pickup && pickup->m_PickupState != PickupState::NotCollected;
}

}  // namespace torvane
