/*
 * Keeps two flags, hovered and held, from pointer events and shows them, with the control's own
 * switch, as a tint on the target graphic and a dip of the rectangle. Handlers change a flag and
 * then call ShowState, which works out tint and dip afresh. AcceptsInput is the wider test, which
 * also asks the canvas groups.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace torvane {

void ColorStates::Describe(Type<ColorStates>& type) {
    type.Field("normal", &ColorStates::normal);
    type.Field("highlighted", &ColorStates::highlighted);
    type.Field("pressed", &ColorStates::pressed);
    type.Field("disabled", &ColorStates::disabled);
}

void Selectable::Describe(Type<Selectable>& type) {
    type.Extends<Widget>();
    type.Property("interactable", &Selectable::IsInteractable, &Selectable::SetInteractable);
    type.Field("target", &Selectable::m_Target);
    type.Field("colors", &Selectable::m_Colors);
    type.Field("dip", &Selectable::m_Dip);
    type.Field("greyWhenDisabled", &Selectable::m_GreyWhenDisabled);
    type.Operation("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    if (IsLive()) ShowState();
}

bool Selectable::AcceptsInput() const {
    return IsLive() && m_Interactable && CanvasGroup::AllowsInteraction(GetNode());
}

Ref<Graphic> Selectable::TargetGraphic() const {
    return m_Target ? m_Target : GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
    // The former graphic would otherwise keep the last state's tint, as ShowState reaches only the
    // current target.
    if (const Ref<Graphic> former = TargetGraphic()) former->SetTint({});
    m_Target = graphic;
    ShowState();
}

void Selectable::SetColors(const ColorStates& colors) {
    m_Colors = colors;
    ShowState();
}

void Selectable::OnDisable() {
    m_Hovered = m_Held = false;
    ShowState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    m_Hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    // m_Held stays set, so the control looks pressed again if the pointer returns before it is
    // released.
    m_Hovered = false;
    ShowState();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // IsPressed needs both flags, so a press counts as hovering even when no enter event came
    // first.
    m_Hovered = true;
    m_Held = AcceptsInput();
    ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    m_Held = false;
    ShowState();
}

Color Selectable::StateColor() const {
    // Being switched off wins over being pressed. A canvas group that holds the control off does
    // not change its colour.
    if (!m_Interactable) return m_Colors.disabled;
    if (IsPressed()) return m_Colors.pressed;
    return m_Hovered ? m_Colors.highlighted : m_Colors.normal;
}

void Selectable::ShowState() {
    GetRect().SetDip(IsPressed() ? m_Dip : 0);
    if (const Ref<Graphic> target = TargetGraphic())
        target->SetTint({StateColor(), !m_Interactable && m_GreyWhenDisabled});
}

}  // namespace torvane
