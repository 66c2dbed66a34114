/*
 * Flips a switch on a click and keeps toggles of the same group exclusive. SetOn notifies and
 * SetOnWithoutNotify does not, and each passes itself to SwitchOthersOff so that the others change
 * in the same manner.
 */
#include "engine/ui/controls/Toggle.h"

namespace torvane {

REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(Toggle);

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowNone", &ToggleGroup::m_AllowNone);
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Extends<Selectable>();
    type.Field("isOn", &Toggle::m_On);
    type.Field("whenOn", &Toggle::m_WhenOn);
    type.Field("whenOff", &Toggle::m_WhenOff);
    type.Field("onChanged", &Toggle::m_ChangeBindings);
    type.Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == m_On) return;
    // The others go off, and tell their listeners, before this one goes on. The silent setter
    // below then normally finds them off already.
    if (on) SwitchOthersOff(&Toggle::SetOn);
    SetOnWithoutNotify(on);
    for (const Binding& binding : m_ChangeBindings) binding.Invoke(on);
    OnValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    if (on) SwitchOthersOff(&Toggle::SetOnWithoutNotify);
    m_On = on;
    ShowValue();
}

void Toggle::SwitchOthersOff(void (Toggle::*set)(bool)) {
    if (!Group()) return;
    for (const Ref<Toggle>& other : Group()->GetNode().GetComponentsInChildren<Toggle>(Search::IncludeInactive)) {
        // A nested group's toggles are also found below this node, but they answer to their own
        // group.
        if (other && other != this && other->Group() == Group()) (*other.*set)(false);
    }
}

void Toggle::ShowValue() {
    if (m_WhenOn) m_WhenOn->SetActive(m_On);
    if (m_WhenOff) m_WhenOff->SetActive(!m_On);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // This holds back clicks only; SetOn(false) can still leave the group with none on.
    const bool mustStayOn = m_On && Group() && !Group()->AllowsNone();
    if (AcceptsInput() && !mustStayOn) SetOn(!m_On);
}

}  // namespace torvane
