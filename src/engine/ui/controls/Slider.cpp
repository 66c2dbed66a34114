/*
 * Turns a pointer position into a value and the value into anchors. Presses and drags go through
 * MoveTo to SetValue, which rounds, clamps and lays out before it tells listeners;
 * SetValueWithoutNotify does the same silently.
 */
#include "engine/ui/controls/Slider.h"

namespace torvane {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Type<Slider>& type) {
    type.Extends<Selectable>();
    type.Field("min", &Slider::m_Min);
    type.Field("max", &Slider::m_Max);
    type.Field("wholeNumbers", &Slider::m_WholeNumbers);
    type.Field("fill", &Slider::m_Fill);
    type.Field("handle", &Slider::m_Handle);
    type.Property("value", &Slider::GetValue, &Slider::SetValueWithoutNotify);
    type.Field("onChanged", &Slider::m_ChangeBindings);
}

void Slider::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping: with whole numbers, going from 3 to 3.4 stores 3 again
    // and tells nobody.
    if (m_Value == before) return;
    for (const Binding& binding : m_ChangeBindings) binding.Invoke(m_Value);
    OnValueChanged.Raise(m_Value);
}

void Slider::SetValueWithoutNotify(float value) {
    m_Value = Clamp(m_WholeNumbers ? std::round(value) : value, m_Min, m_Max);
    if (IsLive()) Arrange();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Arrange();
}

void Slider::Arrange() {
    if (m_Fill) m_Fill->SetAnchors({Vec2(0), {Fraction(), 1}});
    if (m_Handle) m_Handle->SetAnchors({{Fraction(), 0.5f}, {Fraction(), 0.5f}});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    MoveTo(event.position);
}

void Slider::MoveTo(Vec2 screenPoint) {
    // The handle's anchors are fractions of its parent, so the pointer is measured there too. On a
    // track from -50 to 50, x = 0 gives 0.5, which is 5 between limits 0 and 10.
    const RectTransform& track = m_Handle ? RectTransform::Of(*m_Handle->GetNode().Parent()) : GetRect();
    const std::optional<Vec2> local = track.ScreenToLocal(screenPoint);
    if (!local || !AcceptsInput()) return;
    SetValue(Lerp(m_Min, m_Max, InverseLerp(track.LocalRect().min.x, track.LocalRect().max.x, local->x)));
}

}  // namespace torvane
