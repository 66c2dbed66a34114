// The codes that PelqoGxSDK::SetLocalLanguage takes.
#pragma once

namespace torvane::PelqoGxLanguage {

// The game's own m_LanguageCode has forms such as "zh-CN", which is not among these codes, so it
// needs mapping first.
inline constexpr char kChinese[] = "zh";
inline constexpr char kEnglish[] = "en";
// Carries a script suffix in lower case, since plain "zh" is already taken by kChinese.
inline constexpr char kTraditionalChinese[] = "zh-hant";
inline constexpr char kFrench[] = "fr";
inline constexpr char kGerman[] = "de";
inline constexpr char kHindi[] = "hi";
inline constexpr char kItalian[] = "it";
inline constexpr char kArabic[] = "ar";
inline constexpr char kSpanish[] = "es";
// This is the older ISO 639 code for Indonesian, not the newer "id".
inline constexpr char kIndonesian[] = "in";
inline constexpr char kJapanese[] = "ja";
inline constexpr char kKorean[] = "ko";
inline constexpr char kPortuguese[] = "pt";
inline constexpr char kRussian[] = "ru";
inline constexpr char kTurkish[] = "tr";

}  // namespace torvane::PelqoGxLanguage
