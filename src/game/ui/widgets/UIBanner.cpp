/*
 * Fills a banner's title, body, message and icon, shows or hides it, and reports taps through
 * onClicked. OnCreate finds the optional UIGroup and connects the optional button, so the group
 * calls have no effect before it has run. The three labels are required and are used without a
 * check.
 */
#include "game/ui/widgets/UIBanner.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {

REGISTER_COMPONENT(UIBanner);

void UIBanner::Describe(Type<UIBanner>& type) {
    type.Field("m_background", &UIBanner::m_background);
    type.Required("m_titleLabel", &UIBanner::m_titleLabel);
    type.Required("m_bodyLabel", &UIBanner::m_bodyLabel);
    type.Required("m_messageLabel", &UIBanner::m_messageLabel);
    type.Field("m_button", &UIBanner::m_button);
    type.Field("m_icon", &UIBanner::m_icon);
}

void UIBanner::OnCreate() {
    m_uiGroup = GetComponent<UIGroup>();
    if (m_button) m_button->OnClick.Subscribe(this, &UIBanner::OnClickeButton);
}

const std::string& UIBanner::TitleText() const {
    return m_titleLabel->GetText();
}

const std::string& UIBanner::BodyText() const {
    return m_bodyLabel->GetText();
}

const std::string& UIBanner::MessageText() const {
    return m_messageLabel->GetText();
}

void UIBanner::SetTitleText(std::string text) {
    m_titleLabel->SetText(std::move(text));
}

void UIBanner::SetBodyText(std::string text) {
    m_bodyLabel->SetText(std::move(text));
}

void UIBanner::SetMessageText(std::string text) {
    m_messageLabel->SetText(std::move(text));
}

// Shows a title and body alone. The message is emptied so that text from an earlier use doesn't
// remain.
void UIBanner::SetTitleMessage(std::string title, std::string body) {
    SetTitleText(std::move(title));
    SetBodyText(std::move(body));
    SetMessageText({});
    m_titleLabel->GetNode().SetActive(true);
    m_bodyLabel->GetNode().SetActive(true);
}

void UIBanner::SetIconImage(std::shared_ptr<const Texture> picture) {
    // A banner without an icon ignores the picture.
    if (m_icon) m_icon->SetPicture(std::move(picture));
}

void UIBanner::SetActiveState(bool on) {
    // Works through the UIGroup alone, so a banner without one stays as it is.
    if (m_uiGroup) m_uiGroup->SetActiveState(on);
}

void UIBanner::SetActiveFadeIn(bool isActive, float time) {
    // Switches the node itself first. Without a UIGroup this is the whole effect, and time is
    // unused.
    SetActive(isActive);
    if (m_uiGroup) m_uiGroup->SetActiveStateWithFade(isActive, time);
}

void UIBanner::OnClickeButton() {
    // Calling an empty std::function throws, so a banner with no handler ignores the tap.
    if (onClicked) onClicked();
}

}  // namespace torvane
