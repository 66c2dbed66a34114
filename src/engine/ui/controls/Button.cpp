/*
 * Turns a pointer click into bindings and OnClick, or into OnRefusedClick while input is not
 * accepted; Click itself makes no such check.
 */
#include "engine/ui/controls/Button.h"

namespace torvane {

REGISTER_COMPONENT(Button);

void Button::Describe(Type<Button>& type) {
    type.Extends<Selectable>();
    type.Field("onClick", &Button::m_ClickBindings);
}

void Button::Click() {
    for (const Binding& binding : m_ClickBindings) binding.Invoke();
    OnClick.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
    AcceptsInput() ? Click() : OnRefusedClick.Raise();
}

}  // namespace torvane
