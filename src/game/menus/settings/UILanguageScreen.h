#pragma once

#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

/// A button for each language.
class UILanguageScreen final : public UIGroupSubMenu {
public:
    static void Describe(Type<UILanguageScreen>& type);

    void ButtonChangeLanguage(const std::string& languageCode);
};

}  // namespace torvane
