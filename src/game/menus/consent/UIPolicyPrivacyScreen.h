#pragma once

#include "game/menus/consent/UIConsentScreen.h"

namespace torvane {

/// Asks for the consent that the tutorials and the news wait for.
class UIPolicyPrivacyScreen final : public UIConsentScreen {
public:
    static constexpr char kPreference[] = "PolicyPrivacy";

    static void Describe(Type<UIPolicyPrivacyScreen>& type);
    UIPolicyPrivacyScreen() : UIConsentScreen(kPreference) {}

    void Button_Agree() { Agree(); }
};

}  // namespace torvane
