/*
 * Makes a panel visible with a version number in its text, and opens the SDK manager's share link
 * when its button is clicked. The panel is shown through the CanvasGroup on its own node, which
 * must therefore be present.
 */
#include "game/ui/notices/UIVersionTipPanel.h"

#include "engine/platform/Desktop.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "game/services/sdk/P_PelqoSDKManager.h"

namespace torvane {

REGISTER_COMPONENT(UIVersionTipPanel);

void UIVersionTipPanel::Describe(Type<UIVersionTipPanel>& type) {
    type.Required("m_Text_Version", &UIVersionTipPanel::m_Text_Version);
    type.Required("LoadBtn", &UIVersionTipPanel::LoadBtn);
}

void UIVersionTipPanel::OnStart() {
    LoadBtn->OnClick.Subscribe(this, &UIVersionTipPanel::LoadUpdata);
}

void UIVersionTipPanel::ShowPanel(const std::string& version) {
    CanvasGroup& group = *GetComponent<CanvasGroup>();
    group.SetAlpha(1);
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
    // The label's own text is the prefix: "Version" given "1.2" becomes "Version 1.2".
    m_Text_Version->SetText(m_Text_Version->GetText() + " " + version);
}

void UIVersionTipPanel::LoadUpdata() {
    Desktop::OpenLink(P_PelqoSDKManager::GetInstance().ShareUrl);
}

}  // namespace torvane
