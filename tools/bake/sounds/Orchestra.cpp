/*
 * Renders a score to stereo with FluidSynth, one part at a time. A single Player loads the font
 * once and keeps it for every part. For each part it sorts the key presses and releases by time,
 * renders up to each one before sending it, then fades the tail and empties the synthesiser.
 * Perform levels the resulting mono signal and pans it into the two channels.
 */
#include "bake/sounds/Orchestra.h"

#include <fluidsynth.h>

#include <mutex>

namespace torvane {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int kDrumBank = 128;
constexpr int kChannel = 0;
constexpr double kRingOut = 2;  // seconds

/// Plays one part after another.
class Player {
public:
    Player() {
        // The library sets itself up on first use, unguarded.
        static std::mutex firstUse;
        const std::scoped_lock lock(firstUse);
        m_Settings.reset(new_fluid_settings());
        fluid_settings_setnum(m_Settings.get(), "synth.sample-rate", kSamplesPerSecond);
        fluid_settings_setint(m_Settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(m_Settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(m_Settings.get(), "synth.lock-memory", 0);
        // The font is compressed, and unpacking all of it would take far longer than playing the score.
        fluid_settings_setint(m_Settings.get(), "synth.dynamic-sample-loading", 1);
        m_Synth.reset(new_fluid_synth(m_Settings.get()));
        m_Font = fluid_synth_sfload(m_Synth.get(), kSoundFont, 0);
        if (m_Font == FLUID_FAILED)
            throw std::runtime_error(fmt::format("{} is not installed: run ./check, which installs it", kSoundFont));
    }

    Signal Play(const Score::Part& part) {
        // Having no program marks a drum part, which takes the first kit of the drum bank.
        fluid_synth_program_select(m_Synth.get(), kChannel, m_Font, part.program ? 0 : kDrumBank,
                                   part.program.value_or(0));
        // A velocity of 0 lets the key go, and so sorts before a new note on it at the same instant.
        std::vector<std::tuple<size_t, int, int>> touches;
        for (const Score::Note& note : part.notes) {
            touches.emplace_back(ToSamples(note.start), note.velocity, note.key);
            touches.emplace_back(ToSamples(note.end), 0, note.key);
        }
        std::ranges::sort(touches);

        Signal signal;
        for (const auto& [sample, velocity, key] : touches) {
            // Sound before this touch must be rendered first, or the touch would be heard too
            // early.
            RenderUpTo(sample, signal);
            fluid_synth_noteon(m_Synth.get(), kChannel, key, velocity);
        }
        RingOut(signal);
        RemoveSubsonics(signal);
        return signal;
    }

private:
    void RenderUpTo(size_t end, Signal& signal) {
        const size_t start = signal.size();
        // Touches at the same instant, as in a chord, have nothing to render between them, and
        // signal[start] would then lie past the end. The sorting ensures that the end is never
        // before the start.
        if (end == start) return;
        signal.resize(end);
        Signal right(end - start);
        // The left channel goes straight into the signal and the right into a buffer that is then
        // added to it. The part becomes mono, and Perform gives it its place in the stereo
        // picture.
        fluid_synth_write_float(m_Synth.get(), static_cast<int>(right.size()), &signal[start], 0, 1, right.data(), 0,
                                1);
        MixInto(signal, right, 1, start);
    }

    void RingOut(Signal& signal) {
        const size_t tail = ToSamples(kRingOut);
        RenderUpTo(signal.size() + tail, signal);
        // Counts back from the last sample, which becomes 0. Only the second half of the tail
        // fades, so notes ring freely for one second and die away over the next.
        for (size_t i = 0; i < tail / 2; ++i) signal[signal.size() - 1 - i] *= ToSeconds(i) / ToSeconds(tail / 2);

        // What the synthesiser has already rendered ahead must not open the next part.
        fluid_synth_all_sounds_off(m_Synth.get(), kChannel);
        // Rendered only to be thrown away.
        Signal leftOver;
        RenderUpTo(2 * static_cast<size_t>(fluid_synth_get_internal_bufsize(m_Synth.get())), leftOver);
    }

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_Settings{nullptr, delete_fluid_settings};
    // Declared after the settings so that it is destroyed before them: the synthesiser still uses
    // them while it lives.
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_Synth{nullptr, delete_fluid_synth};
    int m_Font = 0;
};

}  // namespace

Recording Perform(const Score& score) {
    Player player;
    Recording stereo(2);
    for (const Score::Part& part : score.Parts()) {
        const Signal signal = player.Play(part);
        const float loudness = Loudness(signal);
        // The gains below divide by the loudness.
        if (loudness == 0) throw std::runtime_error("a part of the score is silent: is it out of its range?");
        // Pan -1 gives angle 0, all on the left; pan 0 gives an eighth of a turn, with about 0.707
        // on each side. The squares of cosine and sine add up to 1, so panning leaves the power
        // unchanged.
        const float angle = (part.pan + 1) * kPi / 4;
        MixInto(stereo[0], signal, part.gain / loudness * std::cos(angle));
        MixInto(stereo[1], signal, part.gain / loudness * std::sin(angle));
    }
    return stereo;
}

}  // namespace torvane
