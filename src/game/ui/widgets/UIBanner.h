/*
 * Declares a banner whose owner sets the texts, the picture and the tap handler. Active and
 * SetActive deal with the node's own switch, while SetActiveState goes through the UIGroup and
 * SetActiveFadeIn uses both.
 */
#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Button;
class Image;
class Text;
class Texture;
class UIGroup;

/// A card with an offer on it. Whoever makes it says what a tap does.
class UIBanner final : public Component {
public:
    static void Describe(Type<UIBanner>& type);

    const std::string& TitleText() const;
    const std::string& BodyText() const;
    const std::string& MessageText() const;
    void SetTitleText(std::string text);
    void SetBodyText(std::string text);
    void SetMessageText(std::string text);
    void SetTitleMessage(std::string title, std::string body);
    void SetIconImage(std::shared_ptr<const Texture> picture);

    bool Active() const { return GetNode().IsActiveSelf(); }
    void SetActive(bool active) { GetNode().SetActive(active); }
    void SetActiveState(bool on);
    void SetActiveFadeIn(bool isActive, float time);

    // Holds one handler: assigning another replaces it. It may be empty.
    std::function<void()> onClicked;

private:
    void OnCreate() override;
    void OnClickeButton();

    Ref<Image> m_background;
    Ref<Text> m_titleLabel;
    Ref<Text> m_bodyLabel;
    Ref<Text> m_messageLabel;
    Ref<Button> m_button;
    Ref<Image> m_icon;
    // Looked up on the same node in OnCreate, not set as a field, and may be null.
    Ref<UIGroup> m_uiGroup;
};

}  // namespace torvane
