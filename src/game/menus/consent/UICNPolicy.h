#pragma once

#include "game/menus/consent/UIConsentScreen.h"

namespace torvane {

class Button;
class Toggle;

/// Asks for consent in the form used in mainland China, with a box to tick first. Nothing waits for its answer.
class UICNPolicy final : public UIConsentScreen {
public:
    static void Describe(Type<UICNPolicy>& type);
    UICNPolicy() : UIConsentScreen("CNPolicyPrivacy") {}

    void Button_Start() { Agree(); }

private:
    void OnStart() override;
    void InitSubMenu(const std::any& param) override;
    void onValueChange(bool ison);

    Ref<Toggle> toggle;
    Ref<Button> startButton;
};

}  // namespace torvane
