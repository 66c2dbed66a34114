#pragma once

#include "bake/BakeJob.h"

namespace torvane {

/// The words of each language in a file of terms, for the languages that set no spaces between words: those that a
/// line of its texts should not end inside. By language.
Value FindWords(const Value& terms);

/// Bakes a list of words for each language: those of the game's own that the dictionary does not know.
void BakeWords(BakeJob& job);

}  // namespace torvane
