// The names of notes and chords, as key numbers: 60 is middle C. A name that is wrong throws BakeError.
#pragma once

#include "engine/base/Value.h"

namespace torvane {

inline constexpr int kOctave = 12;

/// "C4", "F#5", "Bb2".
int ParseNote(std::string_view name, const Value& where);
float FrequencyOf(int key);

struct Chord {
    /// "C", "F#m", "Bb7", "Dsus4".
    static Chord Parse(std::string_view name, const Value& where);

    /// Its 1, 3, 5, 7, 8, 10 and so on, with the root in the octave from the lowest key.
    std::optional<int> Degree(int degree, int lowestKey) const;
    /// All of it, inverted to fit in the octave from the lowest key, so that one chord leads smoothly to the next.
    std::vector<int> Voicing(int lowestKey) const;

    int root = 0;
    std::vector<int> intervals;
};

}  // namespace torvane
