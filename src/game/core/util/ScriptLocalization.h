/*
 * Fetches translated texts by term. The named methods each pass a fixed term to the short Get,
 * which asks for drawing order if the current language needs it and leaves the lookup to the
 * longer one. No text is kept here, so a caller that stores one must ask again when the language
 * changes.
 */
#pragma once

#include "engine/platform/Localization.h"

namespace torvane {

/// The terms that code asks for by name, in the current language.
struct ScriptLocalization {
    /// Empty for an unknown term. A right-to-left language comes in the order in which the game's text is drawn.
    static std::string Get(std::string_view Term) { return Get(Term, Localization::CurrentLanguage().isRightToLeft); }
    /// The same, put in drawing order only if the caller asks.
    static std::string Get(std::string_view Term, bool FixForRTL) {
        std::string text = Localization::Translate(Term);
        // Both conditions count: asking for the fix changes nothing in a left-to-right language,
        // and passing false leaves a right-to-left text as Translate gave it.
        if (FixForRTL && Localization::CurrentLanguage().isRightToLeft) text = Localization::FixRightToLeft(text);
        return text;
    }

    // The strings are the keys of the translations. A misspelt one still compiles and shows up
    // only as an empty text, so change a key here and in the translations together.
    static std::string EndlessMode_BeatPreviousBestHeight() { return Get("EndlessMode_BeatPreviousBestHeight"); }
    static std::string Hud_Metres() { return Get("Hud_Metres"); }
    // Symbols are terms too, which lets a language supply its own.
    static std::string Hud_MinusSymbolForLossOfCredits() { return Get("Hud_MinusSymbolForLossOfCredits"); }
    static std::string Hud_PlusSymbolForGainingCredits() { return Get("Hud_PlusSymbolForGainingCredits"); }
    static std::string Hud_TimesSymbolForMultiplierOnCredits() { return Get("Hud_TimesSymbolForMultiplierOnCredits"); }
    static std::string LevelIntro_ObjectiveEndlessMode() { return Get("LevelIntro_ObjectiveEndlessMode"); }
    static std::string LevelIntro_ObjectiveEndlessMode_BeatPreviousScore() {
        return Get("LevelIntro_ObjectiveEndlessMode_BeatPreviousScore");
    }
    static std::string LevelIntro_ObjectiveReachTop() { return Get("LevelIntro_ObjectiveReachTop"); }
    static std::string LevelLauncher_EndlessMountainLevelDescription() {
        return Get("LevelLauncher_EndlessMountainLevelDescription");
    }
    static std::string LevelMenu_EndlessModeLevelName() { return Get("LevelMenu_EndlessModeLevelName"); }
    static std::string MainMenu_Shop_PriceNotAvailable() { return Get("MainMenu_Shop_PriceNotAvailable"); }
    static std::string WarningMessage_AdFail_FailedToShowAdvert() {
        return Get("WarningMessage_AdFail_FailedToShowAdvert");
    }
    static std::string WarningMessage_AdFail_NoAdsAvailable() { return Get("WarningMessage_AdFail_NoAdsAvailable"); }
    static std::string WarningMessage_AdFail_NoInternet() { return Get("WarningMessage_AdFail_NoInternet"); }
    static std::string WarningMessage_AdFail_UnknownReason() { return Get("WarningMessage_AdFail_UnknownReason"); }
    // The one method here whose name differs from its term, so look for LevelName_TimeLimit in the
    // translations.
    static std::string LimitTimeBanelText() { return Get("LevelName_TimeLimit"); }
};

}  // namespace torvane
