/*
 * Takes a typed mission id, hands it to P_MissionManager without the blanks around it, and shows
 * in green or red whether the mission was placed.
 */
#include "game/devtools/UIMissionDebuger.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "game/core/P_GameManager.h"
#include "game/missions/P_MissionManager.h"

namespace torvane {

REGISTER_COMPONENT(UIMissionDebuger);

void UIMissionDebuger::Describe(Type<UIMissionDebuger>& type) {
    type.Required("m_idInput", &UIMissionDebuger::m_idInput);
    type.Required("m_setButton", &UIMissionDebuger::m_setButton);
    type.Required("m_resultText", &UIMissionDebuger::m_resultText);
}

void UIMissionDebuger::OnCreate() {
    // Leaves before subscribing, so the button gets no handler when there is no game manager or
    // the build is a full release.
    if (!P_GameManager::instance || P_GameManager::IsFullReleaseBuild()) return Destroy(GetNode());
    m_setButton->OnClick.Subscribe(this, &UIMissionDebuger::OnClickSetButton);
}

// Clears the last id and result, so that a reopened form does not show an old answer.
void UIMissionDebuger::OnEnable() {
    m_resultText->SetText({});
    m_idInput->SetText({});
}

void UIMissionDebuger::OnClickSetButton() {
    if (!m_idInput) return;
    const bool placed = P_MissionManager::DebugerSetHeadMission(std::string(Trim(m_idInput->GetText())));
    m_resultText->SetText(placed ? "<color=#00ff00>Success!</color>" : "<color=red>Fail...</color>");
    P_GameManager::instance->SaveAllDataRequest();
}

}  // namespace torvane
