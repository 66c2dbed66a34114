#pragma once

#include "engine/ui/controls/Selectable.h"

namespace torvane {

/// A value between two limits, shown from left to right and set by pressing or dragging.
class Slider final : public Selectable, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    Event<float> OnValueChanged;

    float GetValue() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as 0 to 1.
    float Fraction() const { return InverseLerp(m_Min, m_Max, m_Value); }

    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

private:
    void Arrange() override;
    void MoveTo(Vec2 screenPoint);

    float m_Min = 0;
    float m_Max = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
    Ref<RectTransform> m_Fill;    // its right anchor follows the value
    Ref<RectTransform> m_Handle;  // both its anchors do
    std::vector<Binding> m_ChangeBindings;
};

}  // namespace torvane
