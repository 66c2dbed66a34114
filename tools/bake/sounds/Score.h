#pragma once

#include "bake/sounds/Notes.h"

namespace torvane {

/// A piece of music, read from its written form into notes on a time line. A mistake throws BakeError.
class Score {
public:
    struct Note {
        double start = 0;  // seconds
        double end = 0;
        int key = 0;
        int velocity = 0;
    };

    struct Part {
        /// Its General MIDI program, or nothing for the drum kit.
        std::optional<int> program;
        float gain = 1;
        float pan = 0;  // -1 is left
        std::vector<Note> notes;
    };

    explicit Score(const Value& score);

    /// Seconds, to the end of the last bar.
    double Length() const { return TimeOf(static_cast<double>(m_Chords.size())); }
    std::span<const Part> Parts() const { return m_Parts; }

private:
    /// One symbol of a pattern, with the holds that follow it. Its places are counted in bars.
    struct Step {
        std::string symbol;
        double start = 0;
        double end = 0;
    };

    Part ReadPart(const Value& part) const;
    std::vector<Step> LayOut(const Value& pattern, const Value& bars, bool isDrum) const;
    std::vector<int> KeysOf(const Step& step, const Value& part) const;
    const Chord& ChordAt(double place) const;
    double TimeOf(double place) const;

    double m_Tempo;
    int m_BeatsInBar;
    double m_Swing;
    std::vector<std::vector<Chord>> m_Chords;  // by bar
    std::vector<Part> m_Parts;
};

}  // namespace torvane
