/*
 * Collects the words that a line should not break inside, from two sources. FindWords runs ICU's
 * word iterator for each language over the texts of a file of terms and keeps the words made of
 * ideographs. BakeWords takes a list written by hand and refuses entries of any other form. Both
 * give lists keyed by language code.
 */
#include "bake/Words.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <set>

#include "engine/base/Strings.h"
#include "engine/base/Words.h"
#include "engine/platform/Localization.h"

namespace torvane {
namespace {

bool IsAllIdeographs(std::string_view word) {
    const std::u32string codes = DecodeUtf8(word);
    // all_of is true for an empty range, so emptiness is tested first.
    return !codes.empty() && std::ranges::all_of(codes, &Words::IsIdeograph);
}

/// The dictionary's words of two ideographs or more in one text.
void AddWordsOf(icu::BreakIterator& words, const std::string& text, std::set<std::string>& found) {
    // The iterator keeps referring to this string, so it has to live until the loop is done.
    const icu::UnicodeString letters = icu::UnicodeString::fromUTF8(text);
    words.setText(letters);
    for (int32_t start = words.first(), end = words.next(); end != icu::BreakIterator::DONE;
         start = end, end = words.next()) {
        std::string word;
        letters.tempSubStringBetween(start, end).toUTF8String(word);
        if (end - start >= 2 && IsAllIdeographs(word)) found.insert(std::move(word));
    }
}

/// One text, or its plural forms.
void AddWordsOf(icu::BreakIterator& words, const Value& text, std::set<std::string>& found) {
    if (!text.IsMap()) return AddWordsOf(words, text.ToText(), found);
    for (const auto& [form, inForm] : text.AsMap()) AddWordsOf(words, inForm.ToText(), found);
}

}  // namespace

Value FindWords(const Value& terms) {
    Value found;
    for (const Language& language : Localization::kLanguages) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale = icu::Locale::forLanguageTag(std::string(language.code), status);
        const std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(locale, status));
        // One test covers both calls, because ICU functions do nothing when handed a status that
        // has already failed. Warnings do not count as failures.
        if (U_FAILURE(status))
            throw BakeError(terms, fmt::format("no words can be told apart: {}", u_errorName(status)));

        // A set, so a word met in several texts is listed once, and the order is fixed.
        std::set<std::string> inLanguage;
        for (const auto& [term, texts] : terms.AsMap()) AddWordsOf(*words, texts[language.code], inLanguage);
        // With no words in any language the result is not a map, and BakeTerms then writes nothing
        // under "words".
        if (inLanguage.empty()) continue;
        Value::List list(inLanguage.begin(), inLanguage.end());
        found.Set(language.code, Value(std::move(list)));
    }
    return found;
}

void BakeWords(BakeJob& job) {
    const Value words = job.ReadYaml(job.Source());
    for (const auto& [code, list] : words.AsMap()) {
        if (!Localization::FindLanguage(code)) throw BakeError(list, fmt::format("there is no language \"{}\"", code));
        for (const Value& word : list.AsList()) {
            if (!IsAllIdeographs(word.ToText()) || DecodeUtf8(word.ToText()).size() < 2)
                throw BakeError(word, "a word here is two ideographs or more, with nothing between them");
        }
    }
    job.Write("words", job.ResourcePath(), words);
}

}  // namespace torvane
