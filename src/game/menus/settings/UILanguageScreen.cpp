/*
 * Hands a language code to the game manager and then raises OnMenuClose. In this order the
 * language has been set before that event's listeners run.
 */
#include "game/menus/settings/UILanguageScreen.h"

#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"

namespace torvane {

REGISTER_COMPONENT(UILanguageScreen);

void UILanguageScreen::Describe(Type<UILanguageScreen>& type) {
    type.Extends<UIGroupSubMenu>();
    type.Operation("ButtonChangeLanguage", &UILanguageScreen::ButtonChangeLanguage);
}

void UILanguageScreen::ButtonChangeLanguage(const std::string& languageCode) {
    P_GameManager::instance->SetLanguage(languageCode);
    GlobalEvents::OnMenuClose.Raise();
}

}  // namespace torvane
