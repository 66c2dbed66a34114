#pragma once

#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class Graphic;
class Text;

/// The main menu's settings, and the way to the screens about the game.
class UISettingsMenuScreen final : public UIGroupSubMenu {
public:
    static void Describe(Type<UISettingsMenuScreen>& type);

    void ToggleBatterySavingMode();
    void ButtonLanguage();
    void ButtonCredits();
    void ButtonAboutUs();
    void ButtonShop();
    void ButtonShowDebugMenu();
    void OpenUpExternalLink(const std::string& externalLink);

private:
    void OnStart() override;
    void UpdateBatterySavingIndicator();

    Ref<Graphic> m_BatterySavingIcon;
    Ref<Text> m_TextBuildAndVersionNumber;
    Ref<Node> m_ButtonDebugMenu;
    Ref<Node> m_ButtonLanguage;
    Ref<Node> m_ButtonKF;  // customer service
};

}  // namespace torvane
