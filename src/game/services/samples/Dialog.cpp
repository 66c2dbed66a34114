/*
 * Shows a message with either an OK or a quit button, and reports back when the quit button is
 * used.
 */
#include "game/services/samples/Dialog.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/text/Text.h"
#include "game/services/sdk/SdkProtocol.h"

namespace torvane::Pelqo::AntiAddiction {

REGISTER_COMPONENT(Dialog);

void Dialog::Describe(Type<Dialog>& type) {
    type.Required("m_Title", &Dialog::m_Title);
    type.Required("m_Content", &Dialog::m_Content);
    type.Required("m_OkButton", &Dialog::m_OkButton);
    type.Required("m_QuitButton", &Dialog::m_QuitButton);
    type.Operation("Hide", &Dialog::Hide);
    type.Operation("Quit", &Dialog::Quit);
}

Dialog& Dialog::Instance() {
    // The panel is hidden, so it is looked for from its canvas.
    if (!s_Instance) s_Instance = Scenes::FindNode("UI/Canvas")->FindChild("DialogPanel")->GetComponent<Dialog>();
    return *s_Instance;
}

void Dialog::ShowMsgDialog(const std::string& title, const std::string& content, bool quit,
                           std::function<void()> callback) {
    m_Title->SetText(title);
    m_Content->SetText(content);
    // Exactly one of the two buttons is active, chosen by quit.
    m_OkButton->SetActive(!quit);
    m_QuitButton->SetActive(quit);
    // Replaced on each showing, so an empty callback also drops the one left by the previous
    // message.
    m_OnQuit = std::move(callback);
    GetNode().SetActive(true);
}

void Dialog::Quit() {
    // Hidden first, because the callback may show the panel again and a later Hide would close
    // that new message.
    Hide();
    Sdk::Notify(m_OnQuit);
}

}  // namespace torvane::Pelqo::AntiAddiction
