#pragma once

#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

/// What the two ways of asking for consent to the privacy policy share. Such a screen shows itself as it starts,
/// whether or not it has been agreed to before.
class UIConsentScreen : public UIGroupSubMenu {
public:
    static void Describe(Type<UIConsentScreen>& type);

    void Show() { SetActiveState(true); }
    void Button_PrivacyPolicy();
    void SavePolicyPrivacy() const;
    /// 1 once the player has agreed.
    int GetPolicyPrivacy() const;

protected:
    explicit UIConsentScreen(const char* preference) : K_POLICYPRIVACY(preference) { m_ActiveOnStartup = true; }

    void InitSubMenu(const std::any& /*param*/) override { Show(); }
    /// Remembers the consent, and lets the map bring the news that it was holding back.
    void Agree();

private:
    const char* K_POLICYPRIVACY;
    std::string URL = "https://pelqo.invalid/privacy";
};

}  // namespace torvane
