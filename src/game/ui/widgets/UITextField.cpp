/*
 * Sets and reads a label's text and swaps its optional icon; the label is required and used
 * without a check.
 */
#include "game/ui/widgets/UITextField.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace torvane {

REGISTER_COMPONENT(UITextField);

void UITextField::Describe(Type<UITextField>& type) {
    type.Required("m_text", &UITextField::m_text);
    type.Field("m_icon", &UITextField::m_icon);
}

const std::string& UITextField::GetText() const {
    return m_text->GetText();
}

void UITextField::SetText(std::string text) {
    m_text->SetText(std::move(text));
}

void UITextField::SetActiveText(std::string value) {
    SetText(std::move(value));
    SetActive(true);
}

void UITextField::SetIcon(std::shared_ptr<const Texture> sprite) {
    // Without an icon the picture is dropped, but the field is still shown.
    if (m_icon) m_icon->SetPicture(std::move(sprite));
    SetActive(true);
}

}  // namespace torvane
