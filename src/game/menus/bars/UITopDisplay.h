#pragma once

#include <any>

#include "game/ui/framework/ScreenType.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {

class CreditsDisplay;
class UIGroupSubMenu;
class UIStyler;

/// The main menu's top bar: the coins, which stay over most screens, and the settings button, which does not.
class UITopDisplay final : public UIGroup {
public:
    static void Describe(Type<UITopDisplay>& type);

    /// Closes the screen on top.
    void ButtonClose();
    void ButtonSettings();

    void ShowCredits(bool show, bool showAddButton);
    void CloseSetting();
    void CloseTop() { ShowHalves(false, false); }
    /// Also catches up with the balance.
    void ShowTop();
    void ShowMenuFromCancleIdentity();
    void OnShowSubMenuRequest(const ScreenType& screenType, const std::any& param);

private:
    void OnStart() override;
    void OnSubMenuShown(Ref<UIGroupSubMenu> screen);
    void OnSubMenuCleard() { ShowHalves(true, true); }
    void ShowHalves(bool coins, bool settings);

    Ref<CreditsDisplay> m_CreditsDisplay;
    Ref<UIGroup> m_UIGroupButtonSetting;
    Ref<UIStyler> m_StylerCredits;
};

}  // namespace torvane
