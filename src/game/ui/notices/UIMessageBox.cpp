/*
 * Turns one MessageParam into a dialog with a heading, a section chosen by type, up to two action
 * buttons and a close button. InitSubMenu stores the type first, because the Show methods and the
 * click handlers all branch on it. ShowButtons copies the callbacks into members, where they wait
 * for a click. Most clicks end in CloseThenCall, which empties the stored callback, closes the box
 * and then runs it; a warning's first button can leave the box open instead.
 */
#include "game/ui/notices/UIMessageBox.h"

#include <array>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/config/GadgetConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"

namespace torvane {

// A declaration is enough, as the type serves only as a key for finding the sub menu.
class UIGameOver;

namespace {

// The banner over each kind of message, by its type. A plain message has none: its own words say what it is about.
constexpr std::array<std::string_view, 6> kHeadings = {"",
                                                       "MessageBox_Title_UseCoin",
                                                       "MessageBox_Title_FreeGadget",
                                                       "MessageBox_Title_SendGadget",
                                                       "MessageBox_Title_ShareContent",
                                                       "WarningMessage_Title"};

}  // namespace

REGISTER_COMPONENT(UIMessageBox);

void UIMessageBox::Describe(Type<UIMessageBox>& type) {
    type.Extends<UIGroupSubMenu>();
    type.Required("m_UIGroupMessage", &UIMessageBox::m_UIGroupMessage);
    type.Required("m_TextMessage", &UIMessageBox::m_TextMessage);
    type.Required("m_UIGroupUseCoin", &UIMessageBox::m_UIGroupUseCoin);
    type.Required("m_TextCoinCount", &UIMessageBox::m_TextCoinCount);
    type.Required("m_TextCoinMsg", &UIMessageBox::m_TextCoinMsg);
    type.Required("m_UIGroupFreeGadget", &UIMessageBox::m_UIGroupFreeGadget);
    type.Required("m_TextGadgetCount", &UIMessageBox::m_TextGadgetCount);
    type.Required("m_ImageGadget", &UIMessageBox::m_ImageGadget);
    type.Required("m_UIGroupShareContent", &UIMessageBox::m_UIGroupShareContent);
    type.Required("m_TextNewRecord", &UIMessageBox::m_TextNewRecord);
    type.Required("m_UIGroupSendGadget", &UIMessageBox::m_UIGroupSendGadget);
    type.Required("m_ButtonClose", &UIMessageBox::m_ButtonClose);
    type.Required("m_Button1", &UIMessageBox::m_Button1);
    type.Required("m_Button2", &UIMessageBox::m_Button2);
    type.Required("m_TextButton1", &UIMessageBox::m_TextButton1);
    type.Required("m_TextButton2", &UIMessageBox::m_TextButton2);
    type.Required("m_TextTip", &UIMessageBox::m_TextTip);
    type.Required("m_Heading", &UIMessageBox::m_Heading);
    type.Required("m_TextHeading", &UIMessageBox::m_TextHeading);
    type.Operation("Button1Click", &UIMessageBox::Button1Click);
    type.Operation("Button2Click", &UIMessageBox::Button2Click);
    type.Operation("CloseButton1", &UIMessageBox::CloseButton1);
}

void UIMessageBox::InitSubMenu(const std::any& param) {
    // The pointer form of any_cast gives null for an empty or different value instead of throwing.
    // The box then logs an error and keeps its earlier contents.
    const auto* message = std::any_cast<MessageParam>(&param);
    if (!message) return Log::Error("The message box was opened without a message");

    m_type = message->type;
    ShowHeading();
    ShowButtons(*message);
    ShowSection(*message);
    // The text is set even when empty, so no tip from an earlier message remains behind the hidden
    // node.
    m_TextTip->SetText(message->tip);
    m_TextTip->GetNode().SetActive(!message->tip.empty());
}

void UIMessageBox::ShowHeading() {
    // The type's number is the index, so the headings must stay in the order of MessageType. A
    // type past the sixth entry makes at() throw rather than read beyond the array.
    const std::string_view heading = kHeadings.at(static_cast<size_t>(m_type));
    m_Heading->SetActive(!heading.empty());
    if (!heading.empty()) m_TextHeading->SetTerm(std::string(heading));
}

void UIMessageBox::ShowButtons(const MessageParam& message) {
    const char* defaultCaption = m_type == MessageType::FreeGadget ? "Level_Again" : "Button_OK";
    m_Button1->GetNode().SetActive(true);
    // Only the default caption is a key to translate; a caption in the message is shown as it was
    // given.
    m_TextButton1->SetText(message.button1.empty() ? Global::Translate(defaultCaption) : message.button1);
    m_button1Callback = message.button1Callback;
    warningBtn1ClosePanel = message.warningBtn1ClosePanel;

    // The second button needs both a caption and a callback; with either missing it is hidden. The
    // first is always shown, and without a callback it can still close the box.
    m_Button2->GetNode().SetActive(!message.button2.empty() && message.button2Callback);
    m_TextButton2->SetText(message.button2);
    m_button2Callback = message.button2Callback;

    // SendGadget hides the close button even when the message asks for it, so that box is left
    // through its action buttons.
    m_ButtonClose->GetNode().SetActive(message.showClose && m_type != MessageType::SendGadget);
    m_closeCallback = message.closeCallback;
}

void UIMessageBox::ShowSection(const MessageParam& message) {
    // Every section is switched on each call, as the box is reused and the last message may have
    // shown another one. Message and Waring share a section.
    m_UIGroupMessage->SetActive(m_type == MessageType::Message || m_type == MessageType::Waring);
    m_UIGroupUseCoin->SetActive(m_type == MessageType::UseCoin);
    m_UIGroupFreeGadget->SetActive(m_type == MessageType::FreeGadget);
    m_UIGroupSendGadget->SetActive(m_type == MessageType::SendGadget);
    m_UIGroupShareContent->SetActive(m_type == MessageType::ShareContent);

    switch (m_type) {
        // A plain message is reported to analytics and then falls through to have its text set,
        // just as a warning does.
        case MessageType::Message: P_AnalyticsManager::ButtonClick("behavior.shop.LackCoinsShow"); [[fallthrough]];
        case MessageType::Waring: m_TextMessage->SetText(message.message); break;
        case MessageType::UseCoin:
            m_TextCoinCount->SetText(std::to_string(message.count));
            // Unlike the text of a plain message, coinMessage is a translation key, with a default
            // when it is empty.
            m_TextCoinMsg->SetText(
                Global::Translate(message.coinMessage.empty() ? "Info_PurchaseConfirm_2" : message.coinMessage));
            break;
        case MessageType::FreeGadget:
            // At least one is shown: a count of 0 gives x1, and 3 gives x3.
            m_TextGadgetCount->SetText(fmt::format("x{}", std::max(message.count, 1)));
            // With no config for this id the image is left as it was.
            if (const GadgetConfigItem* gadget = Global::GetGadgetConfig(message.objectId))
                m_ImageGadget->SetPicture(gadget->Icon());
            break;
        case MessageType::SendGadget:
            // The game over screen is switched on as well if the current scene menu has one;
            // otherwise only the box appears.
            if (const auto gameOver = UIRoot::CurrentSceneMenu()->FindSubMenu(ScreenType::Of<UIGameOver>()))
                gameOver->SetActiveState(true);
            break;
        case MessageType::ShareContent:
            m_TextNewRecord->SetText(std::to_string(LevelManager::CurrentBestClimbMaxHeight()) +
                                     Global::Translate("Hud_Metres"));
            P_AnalyticsManager::ButtonClick("behavior.share.Show");
            break;
    }
}

void UIMessageBox::Button1Click() {
    if (m_type == MessageType::ShareContent) P_AnalyticsManager::ButtonClick("behavior.share.Click");
    if (m_type == MessageType::Message) P_AnalyticsManager::ButtonClick("behavior.shop.LackCoins");
    // Every type but a warning closes on this button and uses its callback up.
    if (m_type != MessageType::Waring) return CloseThenCall(m_button1Callback);

    // A warning may stay up, and then its button acts every time.
    if (warningBtn1ClosePanel) CloseButton1();
    // Works on a copy, so the running function survives if it opens the box again and replaces the
    // member. The member itself is kept, which lets the next click call it again.
    if (const std::function<void()> callback = m_button1Callback) callback();
}

void UIMessageBox::Button2Click() {
    if (m_type == MessageType::Message) P_AnalyticsManager::ButtonClick("behavior.shop.LackCoinsEndless");
    CloseThenCall(m_button2Callback);
}

void UIMessageBox::ButtonClose() {
    if (m_type == MessageType::ShareContent) P_AnalyticsManager::ButtonClick("behavior.share.Cancel");
    if (m_type == MessageType::Message) P_AnalyticsManager::ButtonClick("behavior.shop.LackCoinsClose");
    CloseThenCall(m_closeCallback);
}

// Shared by the buttons that use their callback once. An empty callback still closes the box, and
// a second click finds the slot empty unless a new message has filled it. The callbacks of the
// other buttons stay stored until ShowButtons replaces them.
void UIMessageBox::CloseThenCall(std::function<void()>& callback) {
    // Taken before the call, which may open the box again with a new callback in the same place.
    const std::function<void()> taken = std::exchange(callback, {});
    // Closing comes before the call; the other way round, a box that the callback had just opened
    // would be closed at once.
    CloseButton1();
    if (taken) taken();
}

}  // namespace torvane
