// What the fuzz targets share: a game to read into, made once for all the inputs of a run, and a way to fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {
class GameDataSaveable;
}

namespace torvane::Fuzz {

/// A headless engine with the shipped tables and a new game under a sleeping game manager, as at the end of the game's
/// start-up. From then on the log stays off the console, and a fault in it is a finding.
void StartGame();

/// Ends the run with a message, which the fuzzer reports as a finding.
[[noreturn]] void Fail(std::string_view what);
inline void Check(bool holds, std::string_view what) {
    if (!holds) Fail(what);
}
void CheckSame(std::string_view first, std::string_view second, std::string_view what);

/// Takes a stored record into a new game as a launch does, matches it to the tables, and stores the game back into it.
/// Gives the record as the save file then holds it. Nothing if the record is too incomplete to make a game of.
std::optional<std::string> PlayFrom(GameDataSaveable& record);

/// Takes the record in, stores it out, reads that text and does it again: the two texts must be the same.
void CheckKeepsItsGame(GameDataSaveable record);

/// A text that starts as JSON does is wrapped in Base64 as a stored record is, so that the fuzzer can change the
/// JSON itself rather than its Base64. Any other text is taken as it is.
std::string AsStored(std::string_view bytes);

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace torvane::Fuzz
