/*
 * Creates the consent screen beneath its own node at the start if TutorialManager::IsShowPolic()
 * is true, and otherwise does nothing.
 */
#include "game/menus/consent/ConsentGate.h"

#include "engine/scene/Templates.h"
#include "game/menus/consent/UIConsentScreen.h"
#include "game/tutorial/TutorialManager.h"

namespace torvane {

REGISTER_COMPONENT(ConsentGate);

void ConsentGate::Describe(Type<ConsentGate>& type) {
    type.Required("m_ScreenTemplate", &ConsentGate::m_ScreenTemplate);
}

void ConsentGate::OnStart() {
    if (TutorialManager::IsShowPolic()) Instantiate(m_ScreenTemplate, GetNode());
}

}  // namespace torvane
