#pragma once

#include "game/core/util/ScriptLocalization.h"

namespace torvane {

/// Translations for screens that would rather show which term is missing than show nothing.
struct TermManager {
    static std::string Get(std::string_view str) {
        const std::string text = ScriptLocalization::Get(str);
        return text.empty() ? "LexoNoFound_" + std::string(str) : text;
    }

    static std::string MainMenu_CurrencyShop_Remove_Ads() {
        return ScriptLocalization::Get("MainMenu_CurrencyShop_Remove_Ads");
    }
};

}  // namespace torvane
