/*
 * Translates written note and chord names into key numbers, and key numbers into frequencies. Both
 * parsers take the pitch letter off the front with the same helper, then read the rest as an
 * octave or as a kind of chord. A parsed chord holds only its root and intervals; Degree and
 * Voicing place them on actual keys, counted from a lowest key that the caller gives.
 */
#include "bake/sounds/Notes.h"

#include "bake/BakeError.h"
#include "engine/audio/SoundEvent.h"

namespace torvane {
namespace {

constexpr int kConcertKey = 69;
constexpr float kConcertPitch = 440;  // hertz
constexpr int kDegreesInOctave = 7;

const std::map<std::string_view, std::vector<int>> kChordKinds{
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},  {"dim", {0, 3, 6}},
};

/// Takes the letter, and any sharp or flat, off the front. Gives the semitones above C.
std::optional<int> TakePitchClass(std::string_view& name) {
    // The position in this string is the number of semitones: D is at 2, F at 5, B at 11.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const size_t letter = name.empty() ? std::string_view::npos : kKeyboard.find(name.front());
    if (letter == std::string_view::npos) return std::nullopt;
    name.remove_prefix(1);
    // The result may leave the range 0 to 11: "Cb" gives -1, so that "Cb4" comes out as 59, the
    // key below middle C.
    const int accidental = name.starts_with('#') - name.starts_with('b');
    if (accidental != 0) name.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

int FirstKeyFrom(int lowestKey, int pitchClass) {
    // The remainder of a negative number is negative in C++, hence the second addition. For key 48
    // and pitch class 7, -41 % 12 is -5, which becomes 7 and gives key 55.
    return lowestKey + ((pitchClass - lowestKey) % kOctave + kOctave) % kOctave;
}

}  // namespace

int ParseNote(std::string_view name, const Value& where) {
    std::string_view rest = name;
    const std::optional<int> pitchClass = TakePitchClass(rest);
    const std::optional<int> octave = ParseInt(rest);
    if (!pitchClass || !octave) throw BakeError(where, fmt::format("{} is not a note", name));
    return (*octave + 1) * kOctave + *pitchClass;
}

float FrequencyOf(int key) {
    return kConcertPitch * SemitonesToRatio(static_cast<float>(key - kConcertKey));
}

Chord Chord::Parse(std::string_view name, const Value& where) {
    std::string_view rest = name;
    const std::optional<int> root = TakePitchClass(rest);
    const auto kind = kChordKinds.find(rest);
    if (!root || kind == kChordKinds.end()) throw BakeError(where, fmt::format("{} is not a chord", name));
    return {*root, kind->second};
}

std::optional<int> Chord::Degree(int degree, int lowestKey) const {
    // Chord tones sit on every other degree, so an odd step has no key. Degree 10 has step 2, the
    // third of the chord, and the last line raises it by one octave.
    const int step = (degree - 1) % kDegreesInOctave;
    if (degree < 1 || step % 2 != 0) return std::nullopt;
    // A chord without a seventh gives its octave for one.
    const int interval = step / 2 < std::ssize(intervals) ? intervals[step / 2] : kOctave;
    return FirstKeyFrom(lowestKey, root) + (degree - 1) / kDegreesInOctave * kOctave + interval;
}

std::vector<int> Chord::Voicing(int lowestKey) const {
    std::vector<int> keys;
    keys.reserve(intervals.size());
    // Each tone is folded on its own, so the keys need not ascend: G major from 48 gives 55, 59,
    // 50.
    for (const int interval : intervals) keys.push_back(FirstKeyFrom(lowestKey, root + interval));
    return keys;
}

}  // namespace torvane
