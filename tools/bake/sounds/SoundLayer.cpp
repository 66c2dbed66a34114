/*
 * Renders one written layer of a sound effect and mixes it into a signal. The layer is expanded
 * into strikes, each with a time, a gain and a pitch, and every strike is generated, filtered,
 * driven and shaped by its envelope before it is added. A layer without its own length inside a
 * loop is a bed: it fills the loop and runs a little over, so that its ends can cross-fade. All
 * chance comes from one stream, so the order of the draws affects the result.
 */
#include "bake/sounds/SoundLayer.h"

#include "bake/sounds/Notes.h"

namespace torvane {
namespace {

/// Sweeps and wobbles are worked out once in so many samples.
constexpr size_t kControlStep = 16;
constexpr float kBedOverlap = 0.2f;       // seconds
constexpr float kDefaultAttack = 0.002f;  // seconds
constexpr float kRelease = 0.015f;        // seconds
constexpr float kDefaultDecay = 5;
constexpr float kWaverRate = 45;  // a second
constexpr float kBandResonance = 1.5f;

float Cycle(float hertz, float time) {
    return std::sin(2 * kPi * hertz * time);
}

void Normalise(Signal& signal) {
    // A silent signal is left as it is, for there is no peak to divide by.
    if (const float peak = Peak(signal); peak > 0) Scale(signal, 1 / peak);
}

}  // namespace

Speaker Speaker::Read(const Value& speaker) {
    const Speaker man;
    if (speaker.IsNull()) return man;
    RequireKnownKeys(speaker, "pitch throat rough breath");
    return {ReadOr(speaker["pitch"], man.pitch), ReadOr(speaker["throat"], man.throat),
            ReadOr(speaker["rough"], man.rough), ReadOr(speaker["breath"], man.breath)};
}

SoundLayer::SoundLayer(const Value& layer, const Speaker& speaker, std::optional<float> loopLength)
    : m_Layer(layer),
      m_Speaker(speaker),
      m_IsBed(loopLength && !layer.Has("length")),
      m_Length(ReadOr(layer["length"], loopLength.value_or(0))) {
    RequireKnownKeys(layer,
                     "wave say pitch vibrato at length gain attack decay envelope tremolo lowpass bandpass highpass "
                     "resonance drive notes count every scatter spread fade");
    if (m_Length <= 0) throw BakeError(layer, "a layer needs a length");
}

void SoundLayer::MixInto(Signal& mix, RandomStream& random) const {
    // All strikes are drawn before the first is rendered, so their times and pitches do not depend
    // on how much noise the rendering uses.
    for (const Strike& strike : Strikes(random))
        torvane::MixInto(mix, Render(strike.pitch, random), strike.gain, ToSamples(strike.time));
}

std::vector<SoundLayer::Strike> SoundLayer::Strikes(RandomStream& random) const {
    const std::vector<std::string> notes = Split(m_Layer["notes"].ToText(), ' ', EmptyPieces::Skip);
    // Without a count, each note is struck once. With one, the notes repeat in turn: three notes
    // and a count of 5 play 1, 2, 3, 1, 2.
    const int count = ReadOr(m_Layer["count"], std::max(1, static_cast<int>(notes.size())));
    const float spread = ReadOr(m_Layer["spread"], 0.0f);

    std::vector<Strike> strikes;
    for (int i = 0; i < count; ++i) {
        const auto turn = static_cast<float>(i);
        Strike& strike = strikes.emplace_back();
        strike.time = ReadOr(m_Layer["at"], 0.0f) + turn * ReadOr(m_Layer["every"], 0.0f) +
                      random.Fraction() * ReadOr(m_Layer["scatter"], 0.0f);
        // The fade multiplies from strike to strike: 0.5 gives 1, 0.5, 0.25 times the gain.
        strike.gain = ReadOr(m_Layer["gain"], 1.0f) * std::pow(ReadOr(m_Layer["fade"], 1.0f), turn);
        strike.pitch = SemitonesToRatio(random.Range(-spread, spread));
        // Notes turn the pitch from a ratio near 1 into hertz. The written pitch sweep then acts
        // as a multiplier, whereas without notes it holds the hertz itself.
        if (!notes.empty()) strike.pitch *= FrequencyOf(ParseNote(notes[i % notes.size()], m_Layer["notes"]));
    }
    return strikes;
}

Signal SoundLayer::Render(float pitch, RandomStream& random) const {
    Signal signal = Generate(pitch, random);
    // A tune's filters stay where they are written; scattered strikes take theirs along.
    ApplyFilters(signal, m_Layer.Has("notes") ? 1 : pitch);
    // The drive is applied to a peak of 1, so it bends the wave equally however much the filters
    // took away. Low rumble is removed after it, because bending a lopsided wave can shift its
    // centre. The last normalising makes up for the envelope, leaving the strike's gain to set the
    // level.
    Normalise(signal);
    if (const float drive = ReadOr(m_Layer["drive"], 0.0f); drive > 0) {
        for (float& sample : signal) sample = std::tanh(sample * drive);
    }
    RemoveSubsonics(signal);
    ApplyEnvelope(signal);
    Normalise(signal);
    return signal;
}

Signal SoundLayer::Generate(float pitch, RandomStream& random) const {
    // The throat follows the strike's pitch only by its fourth root: a pitch of 2 raises the
    // formants by about 1.19, so a higher voice keeps much of its character.
    std::optional<Mouth> mouth;
    if (m_Layer.Has("say"))
        mouth.emplace(m_Layer["say"], m_Speaker.throat * std::sqrt(std::sqrt(pitch)), m_Speaker.breath);
    Oscillator oscillator(ReadOr(m_Layer["wave"], mouth ? Wave::Saw : Wave::Sine), random);
    const Sweep sweep(m_Layer["pitch"], 1);
    const Vec2 vibrato = ReadOr(m_Layer["vibrato"], Vec2(0));
    // Drawn even when there is no mouth, so each strike wavers along its own path.
    const float waverSeed = random.Fraction() * kWaverRate;

    Signal signal(ToSamples(m_Length + (m_IsBed ? kBedOverlap : 0)));
    float hertz = 0;
    float progress = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        // The first sample always enters here, so the zeros above are never used and the mouth is
        // shaped before it runs.
        if (i % kControlStep == 0) {
            progress = Progress(i);
            // The vibrato's x is its rate in hertz and its y the depth in semitones either way.
            hertz = pitch * sweep.Frequency(progress) * SemitonesToRatio(vibrato.y * Cycle(vibrato.x, ToSeconds(i)));
            if (mouth) {
                const float waver = 2 * PerlinNoise(ToSeconds(i) * kWaverRate, waverSeed) - 1;
                hertz *= m_Speaker.pitch * SemitonesToRatio(waver * m_Speaker.rough);
                mouth->Shape(progress);
            }
        }
        signal[i] = oscillator.Next(hertz, progress);
        if (mouth) signal[i] = mouth->Run(signal[i], random.Range(-1.0f, 1.0f));
    }
    return signal;
}

void SoundLayer::ApplyFilters(Signal& signal, float pitch) const {
    const auto apply = [&](const Sweep& cutoff, float resonance, float Filter::Output::* output) {
        // An unwritten filter is skipped. Those written run one after another, each with a fresh
        // memory.
        if (!cutoff) return;
        Filter filter;
        for (size_t i = 0; i < signal.size(); ++i) {
            if (i % kControlStep == 0) filter.Tune(cutoff.Frequency(Progress(i)) * pitch, resonance);
            signal[i] = filter.Run(signal[i]).*output;
        }
    };
    apply(m_Layer["lowpass"], Filter::kFlat, &Filter::Output::low);
    apply(m_Layer["bandpass"], ReadOr(m_Layer["resonance"], kBandResonance), &Filter::Output::band);
    apply(m_Layer["highpass"], Filter::kFlat, &Filter::Output::high);
}

void SoundLayer::ApplyEnvelope(Signal& signal) const {
    const Sweep envelope(m_Layer["envelope"], 1);
    // A bed, a drawn envelope or speech keeps its level unless a decay is written. Anything else
    // dies away like something struck, down to exp(-5), under 1%, by its end.
    const bool isHeld = m_IsBed || m_Layer.Has("envelope") || m_Layer.Has("say");
    const float decay = ReadOr(m_Layer["decay"], isHeld ? 0 : kDefaultDecay);
    const float attack = ReadOr(m_Layer["attack"], kDefaultAttack);
    const Vec2 tremolo = ReadOr(m_Layer["tremolo"], Vec2(0));

    for (size_t i = 0; i < signal.size(); ++i) {
        const float time = ToSeconds(i);
        // A bed's ends pair up: 0.05 seconds in, the start is at 0.5 and the overlapping tail at
        // about 0.87, whose squares add up to 1.
        const float left = ToSeconds(signal.size() - i);
        // A bed's two ends overlap in the loop, where their powers must add up to one.
        const float edges = m_IsBed ? std::sqrt(Clamp01(std::min(time, left) / kBedOverlap))
                                    : Clamp01(time / attack) * Clamp01(left / kRelease);
        // Moves between 1 and 1 - y, so tremolo only ever lowers the level: a depth of 0.5 swings
        // between 1 and 0.5.
        const float wobble = tremolo.y > 0 ? 1 - tremolo.y * (1 - Cycle(tremolo.x, time)) / 2 : 1;
        signal[i] *= edges * wobble * envelope.Level(Progress(i)) * std::exp(-decay * Progress(i));
    }
}

float SoundLayer::Progress(size_t sample) const {
    const float progress = ToSeconds(sample) / m_Length;
    // A bed's overrun takes the values of the beginning it will lie over: in a loop of 4 seconds,
    // 4.1 seconds gives 0.025. Sweeps and envelope thus match across the seam.
    return progress > 1 ? progress - 1 : progress;
}

}  // namespace torvane
