#include "engine/base/Words.h"

namespace torvane {
namespace {

constexpr char32_t kFirstIdeograph = U'\u2E80';
/// Fullwidth forms, and the punctuation of ideographic text: neither is part of a word.
constexpr char32_t kFirstSymbol = U'\u3000';
constexpr char32_t kLastSymbol = U'\u303F';
constexpr char32_t kFirstFullwidth = U'\uFF00';
constexpr char32_t kLastFullwidth = U'\uFFEF';

}  // namespace

bool Words::IsIdeograph(char32_t code) {
    if (code >= kFirstSymbol && code <= kLastSymbol) return false;
    if (code >= kFirstFullwidth && code <= kLastFullwidth) return false;
    return code >= kFirstIdeograph;
}

void Words::Add(std::u32string_view word) {
    if (word.size() < 2) return;
    m_Words.emplace(word);
    m_Longest = std::max(m_Longest, word.size());
}

std::vector<bool> Words::FindJoins(std::span<const char32_t> text) const {
    std::vector<bool> joins(text.size(), false);
    for (size_t start = 0; start < text.size();) {
        size_t length = 0;
        // The longest word here that lies within one run of ideographs.
        for (size_t end = start; end < text.size() && end - start < m_Longest && IsIdeograph(text[end]); ++end) {
            const size_t size = end - start + 1;
            if (size >= 2 && m_Words.contains(std::u32string(text.data() + start, size))) length = size;
        }
        for (size_t i = start + 1; i < start + length; ++i) joins[i] = true;
        start += std::max<size_t>(length, 1);
    }
    return joins;
}

}  // namespace torvane
