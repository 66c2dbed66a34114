// The words of a language that sets no spaces between them, so that a line can end between two words rather than inside
// one.
#pragma once

#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace torvane {

class Words {
public:
    /// Whether a character starts an ideograph, the run of characters that the words are made of.
    static bool IsIdeograph(char32_t code);

    /// A word of one character joins nothing, and is left out.
    void Add(std::u32string_view word);
    bool IsEmpty() const { return m_Words.empty(); }

    /// For each character, whether it goes on with a word that the one before it began, so that a line may not end
    /// before it. Each run of ideographs is read from its start, taking the longest word that fits at each place.
    std::vector<bool> FindJoins(std::span<const char32_t> text) const;

private:
    std::unordered_set<std::u32string> m_Words;
    size_t m_Longest = 0;
};

}  // namespace torvane
