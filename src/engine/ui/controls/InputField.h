#pragma once

#include "engine/ui/controls/Selectable.h"

namespace torvane {

class Text;

/// One line that the player types into. A press on it starts the editing; Return or a press elsewhere ends it.
class InputField final : public Selectable {
public:
    static void Describe(Type<InputField>& type);
    /// Whether the keyboard is going to a field, so that shortcuts should leave it alone.
    static bool IsAnyFocused() { return bool(s_Focused); }

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return m_Text; }
    /// Drops the characters that the field does not allow.
    void SetText(std::string text);

    bool IsFocused() const { return s_Focused == this; }
    void Focus();
    void EndEdit();

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    Sequence CR_Edit();
    void TakeKeys();
    void Show(bool withCaret);

    static inline Ref<InputField> s_Focused;

    Ref<Text> m_Label;
    Ref<Node> m_Placeholder;  // shown while it is empty
    int m_MaxLength = 0;      // characters; 0 for any number
    bool m_DigitsOnly = false;
    std::string m_Text;
    std::vector<Binding> m_EndEditBindings;
};

}  // namespace torvane
