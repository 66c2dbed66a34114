#include "game/ui/notices/UIWarningMessage.h"

#include "engine/ui/text/Text.h"
#include "game/services/ads/P_AdManager.h"

namespace torvane {

REGISTER_COMPONENT(UIWarningMessage);

void UIWarningMessage::Describe(Type<UIWarningMessage>& type) {
    type.Extends<UIGroup>();
    type.Required("m_Text_WarningMessage", &UIWarningMessage::m_Text_WarningMessage);
    type.Operation("Button_DismissWarningMessage", &UIWarningMessage::Button_DismissWarningMessage);
}

void UIWarningMessage::OnCreate() {
    UIGroup::OnCreate();
    // Here, because a panel that begins hidden never starts, and the advert would wait for its answer for ever.
    P_AdManager::OnWarningMessageRequested.Subscribe(this, &UIWarningMessage::Show);
}

void UIWarningMessage::Show(const std::string& text) {
    m_Text_WarningMessage->SetText(text);
    GetNode().SetAsLastSibling();
    SetActiveState(true);
}

void UIWarningMessage::Button_DismissWarningMessage() {
    Log::Info("Clicked continue on warning message");
    OnWarningMessageDismissed.Raise();
}

}  // namespace torvane
