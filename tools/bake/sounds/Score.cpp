/*
 * Reads a written piece into parts made of timed notes. The chords are parsed first, one list for
 * each bar, because they fix the number of bars and give the parts their harmony. Each part's
 * pattern is then split into bars, laid out as steps with places counted in bars, turned into keys
 * through the chord sounding at each place, and finally converted to seconds. Only that last
 * conversion knows about tempo and swing.
 */
#include "bake/sounds/Score.h"

#include "bake/Authored.h"
#include "engine/base/Random.h"

namespace torvane {
namespace {

using Catalogue = std::map<std::string, int, std::less<>>;

// General MIDI programs, counted from 0 as the synthesiser expects.
const Catalogue kInstruments{
    {"ElectricPiano", 4}, {"Celesta", 8},      {"Glockenspiel", 9}, {"MusicBox", 10},   {"Vibraphone", 11},
    {"Marimba", 12},      {"Xylophone", 13},   {"Organ", 16},       {"Accordion", 21},  {"NylonGuitar", 24},
    {"SteelGuitar", 25},  {"MutedGuitar", 28}, {"UprightBass", 32}, {"FingerBass", 33}, {"PickBass", 34},
    {"SynthBass", 38},    {"Pizzicato", 45},   {"Harp", 46},        {"Timpani", 47},    {"Strings", 48},
    {"Choir", 52},        {"Trumpet", 56},     {"Tuba", 58},        {"Horn", 60},       {"Brass", 61},
    {"Oboe", 68},         {"Bassoon", 70},     {"Clarinet", 71},    {"Flute", 73},      {"PanFlute", 75},
    {"Whistle", 78},      {"Ocarina", 79},     {"SquareLead", 80},  {"SawLead", 81},    {"WarmPad", 89},
    {"Banjo", 105},       {"Koto", 107},       {"Kalimba", 108},    {"Fiddle", 110},    {"Taiko", 116},
};

// General MIDI percussion keys: in the drum bank the key chooses the drum, not a pitch.
const Catalogue kDrums{
    {"Kick", 36},      {"Rim", 37},      {"Snare", 38},  {"Clap", 39},      {"Hat", 42},      {"LowTom", 43},
    {"OpenHat", 46},   {"HighTom", 48},  {"Crash", 49},  {"Ride", 51},      {"China", 52},    {"Tambourine", 54},
    {"HighConga", 63}, {"LowConga", 64}, {"Shaker", 70}, {"HighBlock", 76}, {"LowBlock", 77}, {"Triangle", 81},
};

// Velocities. The loudest leaves room for the unevenness below MIDI's limit of 127.
const Catalogue kDrumStrokes{{"o", 62}, {"x", 96}, {"X", 118}};

constexpr int kVelocity = 88;
constexpr int kBeatAccent = 10;
constexpr int kUnevenness = 5;
constexpr float kDefaultHold = 0.92f;
constexpr double kNudge = 1e-6;  // bars: keeps a step that starts on a line from being rounded to before it

int LookUp(const Catalogue& catalogue, std::string_view name, const Value& where) {
    const auto found = catalogue.find(name);
    if (found != catalogue.end()) return found->second;
    std::string known;
    for (const auto& [other, number] : catalogue) known += " " + other;
    throw BakeError(where, fmt::format("{} is not one of:{}", name, known));
}

/// The symbols of each bar. A drum's are single letters, which need no blanks between them.
std::vector<std::vector<std::string>> SplitBars(const Value& pattern, bool isDrum) {
    std::vector<std::vector<std::string>> bars;
    // Line breaks count as blanks, so a long pattern may be written over several lines.
    for (const std::string& bar : Split(ReplaceAll(pattern.ToText(), "\n", " "), '|')) {
        std::string spaced;
        for (const char letter : bar) spaced += isDrum ? std::string{letter, ' '} : std::string{letter};
        bars.push_back(Split(spaced, ' ', EmptyPieces::Skip));
        // The bar is already in the list, so its size is the number of the bad bar, counted from
        // 1.
        if (bars.back().empty()) throw BakeError(pattern, fmt::format("bar {} is empty", bars.size()));
    }
    return bars;
}

}  // namespace

Score::Score(const Value& score)
    : m_Tempo(ReadOr(score["tempo"], 120.0f)),
      m_BeatsInBar(ReadOr(score["beats"], 4)),
      m_Swing(ReadOr(score["swing"], 0.0f)) {
    RequireKnownKeys(score, "tempo beats swing chords parts");
    // Must stay ahead of the parts, whose layout and keys both read the chords.
    for (const std::vector<std::string>& bar : SplitBars(score["chords"], false)) {
        m_Chords.emplace_back();
        for (const std::string& name : bar) m_Chords.back().push_back(Chord::Parse(name, score["chords"]));
    }
    for (const Value& part : score["parts"].AsList()) m_Parts.push_back(ReadPart(part));
}

Score::Part Score::ReadPart(const Value& written) const {
    RequireKnownKeys(written, "instrument play drums bars from transpose hold gain pan");
    Part part{.gain = ReadOr(written["gain"], 1.0f), .pan = ReadOr(written["pan"], 0.0f)};
    // Seeded with the number of parts read so far, so moving a part within the score changes its
    // unevenness.
    RandomStream touch(m_Parts.size());
    const auto add = [&](const Step& step, int key, int velocity) {
        const double start = TimeOf(step.start);
        // The hold applies after swing, to the real duration: a step of half a second sounds for
        // 0.46 seconds by default.
        const double held = (TimeOf(step.end) - start) * ReadOr(written["hold"], kDefaultHold);
        part.notes.push_back({start, start + held, key, velocity + touch.Range(-kUnevenness, kUnevenness + 1)});
    };

    for (const auto& [drum, pattern] : written["drums"].AsMap()) {
        for (const Step& step : LayOut(pattern, written["bars"], true))
            add(step, LookUp(kDrums, drum, pattern), LookUp(kDrumStrokes, step.symbol, pattern));
    }
    // Leaves the program empty, which is how the player recognises the drum kit.
    if (written.Has("drums")) return part;

    part.program = LookUp(kInstruments, written["instrument"].ToText(), written);
    for (const Step& step : LayOut(written["play"], written["bars"], false)) {
        // Accepts a tiny error on either side of the beat. A start of 2.9999999 beats becomes just
        // over 3, whose fraction is under the limit; without the nudge it would be nearly 1 and
        // lose its accent.
        const bool onBeat = std::fmod(step.start * m_BeatsInBar + kNudge, 1) < 2 * kNudge;
        for (const int key : KeysOf(step, written))
            add(step, key + ReadOr(written["transpose"], 0), kVelocity + (onBeat ? kBeatAccent : 0));
    }
    return part;
}

std::vector<Score::Step> Score::LayOut(const Value& pattern, const Value& bars, bool isDrum) const {
    const int barCount = static_cast<int>(m_Chords.size());
    // Bars are written from 1 and include the last one. Without them the part plays throughout.
    const auto [first, last] = ReadOr(bars, std::array{1, barCount});
    const std::vector<std::vector<std::string>> written = SplitBars(pattern, isDrum);
    if (first < 1 || last < first || last > barCount) throw BakeError(bars, "the score has no such bars");
    // A pattern repeats to fill its bars: two written bars play four times over eight, while three
    // are refused.
    if ((last - first + 1) % written.size() != 0)
        throw BakeError(pattern, fmt::format("{} bars do not go evenly into {}", written.size(), last - first + 1));

    std::vector<Step> steps;
    for (int bar = first - 1; bar < last; ++bar) {
        const std::vector<std::string>& symbols = written[(bar - first + 1) % written.size()];
        // The symbols of a bar share it equally, so bars of one pattern may differ in their
        // rhythm.
        const double share = 1.0 / static_cast<double>(symbols.size());
        double place = bar;
        for (const std::string& symbol : symbols) {
            // A "-" adds no step; the line that sets the end stretches the newest one instead. In
            // "1 - 3 ." the first note lasts from 0 to 0.5 of the bar and the second from 0.5 to
            // 0.75. A hold that opens a bar continues the note from the bar before, and one with
            // nothing before it is silent.
            if (symbol != "-") steps.push_back({symbol, place});
            place += share;
            if (!steps.empty()) steps.back().end = place;
        }
    }
    // Rests stay in the list until now so that a hold after a rest lengthens the rest, not the
    // note before it.
    std::erase_if(steps, [](const Step& step) { return step.symbol == "."; });
    return steps;
}

std::vector<int> Score::KeysOf(const Step& step, const Value& part) const {
    const int lowest = ParseNote(ReadOr<std::string>(part["from"], "C3"), part);
    // Adding up shares such as a third can land just short of a chord change, which would pick the
    // chord before; the nudge prevents that.
    const Chord& chord = ChordAt(step.start + kNudge);
    if (step.symbol == "c") return chord.Voicing(lowest);

    // A number is a degree of the current chord and follows the harmony. Anything else has to be a
    // note name, which stays the same whatever the chord.
    const std::optional<int> degree = ParseInt(step.symbol);
    if (!degree) return {ParseNote(step.symbol, part["play"])};
    if (const std::optional<int> key = chord.Degree(*degree, lowest)) return {*key};
    throw BakeError(part["play"], fmt::format("a chord has no {}", *degree));
}

// The whole part of the place is the bar and the fraction picks among its chords: with two chords,
// 3.5 is the second chord of the fourth bar. The place must lie within the score.
const Chord& Score::ChordAt(double place) const {
    const std::vector<Chord>& bar = m_Chords[static_cast<size_t>(place)];
    return bar[static_cast<size_t>(std::fmod(place, 1) * static_cast<double>(bar.size()))];
}

double Score::TimeOf(double place) const {
    constexpr double kSecondsInMinute = 60;
    // With a swing of 0.2, a note at half a beat moves to 0.7 and one at a quarter to 0.35. Order
    // is kept only while the swing is between -0.5 and 0.5; beyond that, later places could come
    // out earlier.
    const double beats = place * m_BeatsInBar;
    // Swing delays the middle of each beat the most, and the beats themselves not at all.
    const double delay = m_Swing * (1 - std::abs(2 * std::fmod(beats, 1) - 1));
    // At a tempo of 120 with four beats, one bar is 4 * 60 / 120 = 2 seconds.
    return (beats + delay) * kSecondsInMinute / m_Tempo;
}

}  // namespace torvane
