// The texts that the player reads, by term, in the current language.
#pragma once

#include <array>
#include <span>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

namespace torvane {

class Words;

struct Language {
    std::string_view code;
    std::string_view name;
    /// Whether a count of one has a form of its own.
    bool hasSingular = false;
    bool isRightToLeft = false;
};

/// What stands for each {NAME} in a translation.
using TermParameters = OrderedMap<std::string>;

namespace Localization {

/// The first is spoken where the system's is none of these.
inline constexpr std::array kLanguages{
    Language{.code = "en", .name = "English", .hasSingular = true},
    Language{.code = "zh-CN", .name = "Chinese (Simplified)"},
};

inline Event<> OnLanguageChanged;

const Language& CurrentLanguage();
inline std::string LanguageCode() {
    return std::string(CurrentLanguage().code);
}
inline std::string LanguageName() {
    return std::string(CurrentLanguage().name);
}
/// By its code or its name; null if the game does not speak it.
const Language* FindLanguage(std::string_view codeOrName);
/// False, and no change, for a language that the game does not speak.
bool SetLanguage(std::string_view codeOrName);
/// The best match for the system's locale.
const Language& SystemLanguage();

bool HasTerm(std::string_view term);
/// Empty for an unknown term. "{0}" and the like are left for FormatText.
std::string Translate(std::string_view term, const TermParameters& parameters = {});
/// The same, in the form that goes with this count.
std::string TranslatePlural(std::string_view term, int64_t count, const TermParameters& parameters = {});

/// The words of the current language that a line should not end inside: none for a language with spaces between them.
const Words& CurrentWords();

/// A right-to-left text in the order in which a renderer that lays text out left to right must be given it: each line
/// turned round, while a number still reads as it did.
std::string FixRightToLeft(std::string_view text);

/// Goes back to the first language, and reads the terms afresh when they are next needed.
void Reset();

}  // namespace Localization
}  // namespace torvane
