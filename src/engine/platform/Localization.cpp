/*
 * Finds the player's texts and line-breaking words for the current language. Terms and words are
 * read from the resources when first asked for and kept for all languages, so a change of language
 * only moves a pointer and raises an event. Translate and TranslatePlural choose a form and leave
 * the search and the filling in of parameters to Lookup. The language and both caches are shared
 * without a lock.
 */
#include "engine/platform/Localization.h"

#include <cstdlib>
#include <map>

#include "engine/base/Strings.h"
#include "engine/base/Words.h"
#include "engine/scene/Resources.h"

namespace torvane::Localization {
namespace {

using Terms = std::map<std::string, Value, std::less<>>;

// Always points into kLanguages, so it is never null, and comparing addresses is enough to compare
// languages.
const Language* current = &kLanguages.front();
// Empty means not read yet, which differs from read and found to hold no terms.
std::optional<Terms> loadedTerms;
/// By language. Each file of them holds a list for each language that it has words of.
std::optional<std::map<std::string, Words, std::less<>>> loadedWords;

const Terms& AllTerms() {
    if (loadedTerms) return *loadedTerms;

    loadedTerms.emplace();
    for (const std::string& path : Resources::List("terms")) {
        const Value file = Resources::ReadValue("terms", path).value_or(Value());
        // insert keeps what is there: of two files with the same term, the one listed first wins.
        loadedTerms->insert(file.AsMap().begin(), file.AsMap().end());
    }
    return *loadedTerms;
}

const Words& WordsOf(std::string_view code) {
    if (!loadedWords) {
        loadedWords.emplace();
        for (const std::string& path : Resources::List("words")) {
            const Value file = Resources::ReadValue("words", path).value_or(Value());
            for (const auto& [language, words] : file.AsMap()) {
                for (const Value& word : words.AsList()) (*loadedWords)[language].Add(DecodeUtf8(word.ToText()));
            }
        }
    }
    // Gives a language without words something to refer to after the return.
    static const Words none;
    const auto found = loadedWords->find(code);
    return found == loadedWords->end() ? none : found->second;
}

std::string Lookup(std::string_view term, std::string_view form, const TermParameters& parameters) {
    const auto found = AllTerms().find(term);
    if (found == AllTerms().end()) return {};

    const Value& forms = found->second[current->code];
    // A term has either one text or a map of forms, and a form that the map lacks falls back to
    // "other". So "zero" need not be written for each term.
    std::string text = (forms.IsMap() ? forms[forms.Has(form) ? form : "other"] : forms).ToText();
    // The pattern turns NAME into {NAME}. Parameters go in one after another, so a value that
    // itself contains a later parameter's {NAME} has that replaced too.
    for (const auto& [name, value] : parameters) text = ReplaceAll(text, fmt::format("{{{}}}", name), value);
    return text;
}

/// "zh_CN.UTF-8"
std::string_view SystemLocale() {
    // The order is that of POSIX, where LC_ALL overrides the rest. A variable set to nothing
    // counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return locale;
    }
    return {};
}

}  // namespace

const Language& CurrentLanguage() {
    return *current;
}

const Language* FindLanguage(std::string_view codeOrName) {
    const auto found = std::ranges::find_if(kLanguages, [&](const Language& language) {
        return language.code == codeOrName || language.name == codeOrName;
    });
    return found == kLanguages.end() ? nullptr : &*found;
}

bool SetLanguage(std::string_view codeOrName) {
    const Language* language = FindLanguage(codeOrName);
    // The new language is in place before the event, so listeners already read the new texts.
    // Choosing the current language again raises nothing, but still returns true.
    if (language && std::exchange(current, language) != language) OnLanguageChanged.Raise();
    return language != nullptr;
}

const Language& SystemLanguage() {
    // Both sides are cut at the first separator: "zh_CN.UTF-8" and "zh-CN" both become "zh" and
    // match. The locale "C" matches none and gives the first language.
    const auto withoutRegion = [](std::string_view code) { return code.substr(0, code.find_first_of("-_.")); };
    const auto found = std::ranges::find(kLanguages, withoutRegion(SystemLocale()),
                                         [&](const Language& language) { return withoutRegion(language.code); });
    return found == kLanguages.end() ? kLanguages.front() : *found;
}

bool HasTerm(std::string_view term) {
    return AllTerms().contains(term);
}

std::string Translate(std::string_view term, const TermParameters& parameters) {
    return Lookup(term, "other", parameters);
}

// Zero asks for its own form in every language. One asks for "one" only where the language has a
// singular, so in Chinese it takes "other". The count only chooses the form; to appear in the text
// it must be among the parameters.
std::string TranslatePlural(std::string_view term, int64_t count, const TermParameters& parameters) {
    if (count == 0) return Lookup(term, "zero", parameters);
    return Lookup(term, count == 1 && current->hasSingular ? "one" : "other", parameters);
}

const Words& CurrentWords() {
    return WordsOf(current->code);
}

// Works on code points, as turning bytes round would break UTF-8. Each line is read from its end,
// and a run of the digits 0 to 9 is copied whole: "ab 12" becomes "12 ba". The lines keep their
// order.
std::string FixRightToLeft(std::string_view text) {
    const auto isDigit = [](char32_t letter) { return letter >= U'0' && letter <= U'9'; };
    std::vector<std::string> lines;
    for (const std::string& line : Split(text, '\n')) {
        const std::u32string letters = DecodeUtf8(line);
        std::u32string turned;
        for (size_t end = letters.size(); end > 0;) {
            size_t begin = end - 1;
            while (isDigit(letters[begin]) && begin > 0 && isDigit(letters[begin - 1])) --begin;
            turned.append(letters, begin, end - begin);
            end = begin;
        }
        lines.push_back(EncodeUtf8(turned));
    }
    return Join(lines, "\n");
}

// Sets the language directly, so OnLanguageChanged is not raised. References from CurrentWords to
// a loaded list end here.
void Reset() {
    current = &kLanguages.front();
    loadedTerms.reset();
    loadedWords.reset();
}

}  // namespace torvane::Localization
