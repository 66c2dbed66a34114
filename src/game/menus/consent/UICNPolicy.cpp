/*
 * Ties the start button to the tick box: InitSubMenu clears both, and a change of the box then
 * decides whether the button can be pressed.
 */
#include "game/menus/consent/UICNPolicy.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

namespace torvane {

REGISTER_COMPONENT(UICNPolicy);

void UICNPolicy::Describe(Type<UICNPolicy>& type) {
    type.Extends<UIConsentScreen>();
    type.Required("toggle", &UICNPolicy::toggle);
    type.Required("startButton", &UICNPolicy::startButton);
    type.Operation("Button_Start", &UICNPolicy::Button_Start);
}

void UICNPolicy::OnStart() {
    UIConsentScreen::OnStart();
    toggle->OnValueChanged.Subscribe(this, &UICNPolicy::onValueChange);
}

void UICNPolicy::InitSubMenu(const std::any& param) {
    UIConsentScreen::InitSubMenu(param);
    toggle->SetOn(false);
    // Set directly, so the button starts disabled without relying on the box to report a change.
    startButton->SetInteractable(false);
}

void UICNPolicy::onValueChange(bool ison) {
    startButton->SetInteractable(ison);
}

}  // namespace torvane
