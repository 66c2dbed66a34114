#pragma once

#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class Button;
class Text;

/// Shows the game's version, and copies the device's id for whoever has to quote it.
class UIAboutUsScreen final : public UIGroupSubMenu {
public:
    static void Describe(Type<UIAboutUsScreen>& type);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnClickDeviceId();
    void ShowIcon();
    Sequence CR_Blink();

    Ref<Text> m_version;
    Ref<Node> m_phone;
    Ref<Node> m_phoneNum;
    Ref<Node> m_block;
    Ref<Button> m_deviceInfoButton;
    Ref<Node> m_copyIconObj;
};

}  // namespace torvane
