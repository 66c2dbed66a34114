#include "game/tutorial/TutorialHandGuide.h"

#include "game/core/level/LevelManager.h"
#include "game/world/triggers/ActionTrigger.h"

namespace torvane {

REGISTER_COMPONENT(TutorialHandGuide);

void TutorialHandGuide::Describe(Type<TutorialHandGuide>& type) {
    type.Field("m_nextHandGuide", &TutorialHandGuide::m_nextHandGuide);
    type.Field("isFirst", &TutorialHandGuide::isFirst);
    type.Field("m_trigger", &TutorialHandGuide::m_trigger);
}

void TutorialHandGuide::OnCreate() {
    LevelManager::OnStartSequenceFinished.Subscribe(this, &TutorialHandGuide::OnStartSequenceFinished);
    if (m_nextHandGuide) m_nextHandGuide->SetActive(false);
    if (m_trigger) m_trigger->onTriggerActivated = WhileAlive(this, [this] { OnReached(); });
    if (isFirst) GetNode().SetActive(false);
}

void TutorialHandGuide::OnStartSequenceFinished() {
    if (isFirst) GetNode().SetActive(true);
}

void TutorialHandGuide::OnReached() {
    Log::Info("The climber has reached the hand {}", GetNode().Name());
    GetNode().SetActive(false);
    if (m_nextHandGuide) m_nextHandGuide->SetActive(true);
}

}  // namespace torvane
