#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Text;

namespace Pelqo::AntiAddiction {

/// The play-time sample's message panel.
class Dialog final : public Component {
public:
    static void Describe(Type<Dialog>& type);

    /// Found on first use, in the sample's scene.
    static Dialog& Instance();

    /// Only the quit button calls back.
    void ShowMsgDialog(const std::string& title, const std::string& content, bool quit, std::function<void()> callback);

private:
    void Hide() { GetNode().SetActive(false); }
    void Quit();

    static inline Ref<Dialog> s_Instance;

    Ref<Text> m_Title;
    Ref<Text> m_Content;
    Ref<Node> m_OkButton;
    Ref<Node> m_QuitButton;
    std::function<void()> m_OnQuit;
};

}  // namespace Pelqo::AntiAddiction
}  // namespace torvane
