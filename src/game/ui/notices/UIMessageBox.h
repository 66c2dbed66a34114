#pragma once

#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class Button;
class Image;
class Text;

/// The one screen for telling the player something, or asking for a yes or a no. It takes a MessageParam.
/// It always closes before it calls back, so a callback may open another.
class UIMessageBox final : public UIGroupSubMenu {
public:
    enum class MessageType { Message, UseCoin, FreeGadget, SendGadget, ShareContent, Waring };

    /// Texts are already translated, but for coinMessage.
    struct MessageParam {
        MessageType type = MessageType::Message;
        std::string message;
        std::string button1;
        std::string button2;      // shown only with a callback
        std::string objectId;     // the free gadget
        std::string tip;          // one more line
        std::string coinMessage;  // the term that asks whether to pay
        int count = 0;            // of coins or gadgets
        bool showClose = true;
        std::function<void()> button1Callback;
        std::function<void()> button2Callback;
        std::function<void()> closeCallback;
        bool warningBtn1ClosePanel = false;
    };

    static void Describe(Type<UIMessageBox>& type);

    void Button1Click();
    void Button2Click();
    void ButtonClose() override;
    /// Closes without calling anyone back.
    void CloseButton1() { UIGroupSubMenu::ButtonClose(); }

private:
    void InitSubMenu(const std::any& param) override;
    void ShowSection(const MessageParam& message);
    void ShowButtons(const MessageParam& message);
    void ShowHeading();
    void CloseThenCall(std::function<void()>& callback);

    Ref<Node> m_UIGroupMessage;
    Ref<Text> m_TextMessage;
    Ref<Node> m_UIGroupUseCoin;
    Ref<Text> m_TextCoinCount;
    Ref<Text> m_TextCoinMsg;
    Ref<Node> m_UIGroupFreeGadget;
    Ref<Text> m_TextGadgetCount;
    Ref<Image> m_ImageGadget;
    Ref<Node> m_UIGroupShareContent;
    Ref<Text> m_TextNewRecord;
    Ref<Node> m_UIGroupSendGadget;
    Ref<Button> m_ButtonClose;
    Ref<Button> m_Button1;
    Ref<Button> m_Button2;
    Ref<Text> m_TextButton1;
    Ref<Text> m_TextButton2;
    Ref<Text> m_TextTip;
    Ref<Node> m_Heading;
    Ref<Text> m_TextHeading;

    MessageType m_type = MessageType::Message;
    std::function<void()> m_button1Callback;
    std::function<void()> m_button2Callback;
    std::function<void()> m_closeCallback;
    bool warningBtn1ClosePanel = false;
};

}  // namespace torvane
