#pragma once

#include "engine/ui/controls/Selectable.h"

namespace torvane {

/// Keeps at most one of the toggles below its node on.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// Whether a click on the toggle that is on may leave none on.
    bool AllowsNone() const { return m_AllowNone; }

private:
    bool m_AllowNone = false;
};

/// A switch that a click flips. It shows its state by activating one of two nodes.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    Event<bool> OnValueChanged;

    bool IsOn() const { return m_On; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnEnable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Ref<ToggleGroup> Group() const { return GetNode().GetComponentInParents<ToggleGroup>(); }
    void SwitchOthersOff(void (Toggle::*set)(bool));
    void ShowValue();

    bool m_On = false;
    Ref<Node> m_WhenOn;
    Ref<Node> m_WhenOff;
    std::vector<Binding> m_ChangeBindings;
};

}  // namespace torvane
