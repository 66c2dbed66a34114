/*
 * Edits one line of text for the single field held in s_Focused. Focus starts CR_Edit, which
 * blinks the caret and reads keys once a frame until EndEdit clears s_Focused; typed and assigned
 * text alike pass through the filter in SetText.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/platform/Input.h"
#include "engine/ui/text/Text.h"

namespace torvane {
namespace {

constexpr float kBlinkSeconds = 1;

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::Describe(Type<InputField>& type) {
    type.Extends<Selectable>();
    type.Required("label", &InputField::m_Label);
    type.Field("placeholder", &InputField::m_Placeholder);
    type.Field("maxLength", &InputField::m_MaxLength);
    type.Field("digitsOnly", &InputField::m_DigitsOnly);
    type.Property("text", &InputField::GetText, &InputField::SetText);
    type.Field("onEndEdit", &InputField::m_EndEditBindings);
}

void InputField::SetText(std::string text) {
    std::u32string allowed = DecodeUtf8(text);
    std::erase_if(allowed, [&](char32_t code) { return code < ' ' || (m_DigitsOnly && (code < '0' || code > '9')); });
    // Counts characters, not bytes. With digits only and a limit of 2, "1a23" becomes "123", then
    // "12".
    if (m_MaxLength > 0) allowed = allowed.substr(0, m_MaxLength);
    if (std::exchange(m_Text, EncodeUtf8(allowed)) == EncodeUtf8(allowed)) return;

    if (IsLive()) Show(IsFocused());
    OnValueChanged.Raise(m_Text);
}

void InputField::Focus() {
    if (IsFocused() || !AcceptsInput()) return;
    // The old field must end while it still holds the focus, or its EndEdit would return at once.
    if (s_Focused) s_Focused->EndEdit();
    s_Focused = this;
    // A loop left waiting from an earlier edit would find the field focused again and take each
    // key twice.
    StopAllSequences();
    StartSequence(CR_Edit());
}

void InputField::EndEdit() {
    if (!IsFocused()) return;
    // Cleared first, so that Show can bring back the placeholder and a handler that calls EndEdit
    // does nothing.
    s_Focused = nullptr;
    Show(false);
    for (const Binding& binding : m_EndEditBindings) binding.Invoke(m_Text);
    OnEndEdit.Raise(m_Text);
}

Sequence InputField::CR_Edit() {
    const float start = Clock::RealTime();
    while (IsFocused()) {
        Show(Repeat(Clock::RealTime() - start, kBlinkSeconds) < kBlinkSeconds / 2);
        co_await NextFrame();
        // The focus may have gone during the wait.
        if (IsFocused()) TakeKeys();
    }
}

void InputField::TakeKeys() {
    std::u32string text = DecodeUtf8(m_Text + Input::TypedText());
    // Works on decoded text, so a character of several bytes goes whole.
    if (Input::WasKeyTyped("Backspace") && !text.empty()) text.pop_back();
    SetText(EncodeUtf8(text));

    const bool pressedElsewhere = Input::WasPressed() && !GetRect().ContainsScreenPoint(Input::PointerPosition());
    // Checked after the text is stored, so what was typed in the same frame as Return is kept.
    if (pressedElsewhere || Input::WasKeyPressed("Return") || !AcceptsInput()) EndEdit();
}

void InputField::Show(bool withCaret) {
    m_Label->SetText(withCaret ? m_Text + "|" : m_Text);
    if (m_Placeholder) m_Placeholder->SetActive(m_Text.empty() && !IsFocused());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    m_Label->SetRich(false);
    Show(false);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    Focus();
}

}  // namespace torvane
