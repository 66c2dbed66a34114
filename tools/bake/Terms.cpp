/*
 * Checks and bakes the texts of terms, and compares terms across files once they are baked.
 * BakeTerms checks a whole file before it writes anything, then also writes the words that
 * FindWords picks out of the texts. CheckTermsAreUnique reads the baked data back, since BakeTerms
 * looks at one file at a time.
 */
#include "bake/Terms.h"

#include "bake/Words.h"
#include "engine/base/Log.h"
#include "engine/platform/Localization.h"
#include "engine/scene/Resources.h"

namespace torvane {
namespace {

void CheckTranslation(const std::string& term, const std::string& code, const Value& text) {
    // Unquoted, {en: Yes, sir} parses as two keys, en and sir, so the stray piece turns up here as
    // a language.
    if (!Localization::FindLanguage(code))
        throw BakeError(text, fmt::format("there is no language \"{}\" (a text with a comma needs quotes)", code));
    if (text.IsList() || (text.IsMap() && !text.Has("other")))
        throw BakeError(text,
                        fmt::format("\"{}\" needs a text in quotes, or plural forms that include \"other\"", term));
    for (const auto& [form, ignored] : text.AsMap()) {
        if (form != "zero" && form != "one" && form != "other")
            throw BakeError(text, fmt::format("there is no plural form \"{}\"", form));
    }
}

}  // namespace

void BakeTerms(BakeJob& job) {
    const Value terms = job.ReadYaml(job.Source());
    for (const auto& [term, texts] : terms.AsMap()) {
        for (const auto& [code, text] : texts.AsMap()) CheckTranslation(term, code, text);
        for (const Language& language : Localization::kLanguages) {
            if (texts[language.code].ToText().empty())
                throw BakeError(texts, fmt::format("\"{}\" is missing in {}", term, language.code));
        }
    }
    job.Write("terms", job.ResourcePath(), terms);
    // The prefix sets these apart from the lists that BakeWords writes under the same kind.
    if (const Value words = FindWords(terms); words.IsMap()) job.Write("words", "terms/" + job.ResourcePath(), words);
}

void CheckTermsAreUnique() {
    std::map<std::string, Origin> origins;
    for (const std::string& path : Resources::List("terms")) {
        const Value terms = Resources::ReadValue("terms", path).value_or(Value());
        for (const auto& [term, texts] : terms.AsMap()) {
            // The first definition stays in the map, so a third one is also reported against the
            // first.
            if (const auto [first, isNew] = origins.emplace(term, texts.GetOrigin()); !isNew)
                Log::Error("{}: \"{}\" is already defined at {}", texts.GetOrigin().ToText(), term,
                           first->second.ToText());
        }
    }
}

}  // namespace torvane
