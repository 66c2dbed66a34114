/*
 * Measures and alters whole signals in place: level, mixing, echo, reverberation, looping and the
 * final mastering. Effects that ring on first lengthen the signal, so that their tails have
 * somewhere to go. A loop folds that excess back over its beginning, whereas other sounds have
 * their silent end trimmed in mastering. Mastering comes last, since it sets the level from what
 * the finished channels contain.
 */
#include "bake/sounds/Signal.h"

namespace torvane {
namespace {

constexpr float kLoudnessWindow = 0.25f;  // seconds
constexpr float kMasterLoudness = 0.22f;
constexpr float kMasterPeak = 0.89f;
constexpr float kSilence = 0.001f;  // of the peak
constexpr float kLastFade = 0.01f;  // seconds
constexpr float kRoomTail = 2;      // seconds
constexpr float kRoomFeedback = 0.86f;
constexpr float kRoomDullness = 0.35f;
constexpr float kRoomLevel = 0.12f;
constexpr float kDiffusion = 0.5f;

// In samples. Primes, so that their echoes never line up.
constexpr std::array<size_t, 6> kWallDelays{1153, 1259, 1361, 1453, 1559, 1667};
constexpr std::array<size_t, 3> kDiffuserDelays{557, 347, 211};
constexpr size_t kWidening = 38;

// An echo that feeds itself and loses treble on each pass. A click of 1 returns at full level
// after one delay, then as 0.65 * 0.86, about 0.56, after two. The result is as long as the input,
// so room for the tail must already be there.
Signal Reflect(const Signal& dry, size_t delay) {
    Signal wet(dry.size());
    float dulled = 0;
    for (size_t i = delay; i < wet.size(); ++i) {
        dulled = LerpUnclamped(wet[i - delay], dulled, kRoomDullness);
        wet[i] = dry[i - delay] + dulled * kRoomFeedback;
    }
    return wet;
}

// An all-pass filter: it smears echoes in time but leaves the balance of frequencies alone. The
// line is a ring, so each slot must be read before it is overwritten.
void Diffuse(Signal& signal, size_t delay) {
    Signal line(delay);
    for (size_t i = 0; i < signal.size(); ++i) {
        float& slot = line[i % delay];
        const float delayed = slot;
        slot = signal[i] + delayed * kDiffusion;
        signal[i] = delayed - slot * kDiffusion;
    }
}

void TrimSilence(Recording& recording) {
    size_t length = 0;
    for (const Signal& signal : recording) {
        const float floor = Peak(signal) * kSilence;
        const auto last = std::find_if(signal.rbegin(), signal.rend(), [&](float x) { return std::abs(x) > floor; });
        // The channel that rings longest decides, which keeps them all of one length.
        length = std::max<size_t>(length, signal.rend() - last);
    }
    const size_t fade = std::min(length, ToSamples(kLastFade));
    for (Signal& signal : recording) {
        signal.resize(length);
        for (size_t i = 0; i < fade; ++i) signal[length - 1 - i] *= ToSeconds(i) / kLastFade;
    }
}

}  // namespace

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(const Signal& signal) {
    const size_t window = ToSamples(kLoudnessWindow);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        // A running sum: each step adds the newest square and drops the one leaving the window, so
        // the cost does not depend on the window's length.
        energy += signal[i] * signal[i];
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        most = std::max(most, energy);
    }
    // Divides by the whole window even if the signal is shorter, so brief sounds measure quieter:
    // a constant 1 lasting a quarter of the window gives 0.5.
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Scale(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

void MixInto(Signal& mix, const Signal& signal, float gain, size_t start) {
    mix.resize(std::max(mix.size(), start + signal.size()));
    for (size_t i = 0; i < signal.size(); ++i) mix[start + i] += signal[i] * gain;
}

void RemoveSubsonics(Signal& signal) {
    constexpr float kLowestHeard = 32;  // hertz
    Filter filter;
    filter.Tune(kLowestHeard, Filter::kFlat);
    for (float& sample : signal) sample = filter.Run(sample).high;
}

void AddEcho(Signal& signal, float delay, float feedback) {
    const size_t gap = ToSamples(delay);
    // Makes room for echoes until they fall to a thousandth: a feedback of 0.5 needs 10 gaps. The
    // feedback must be above 0 and below 1.
    signal.resize(signal.size() + gap * CeilToInt(std::log(kSilence) / std::log(feedback)));
    // Running forward in place lets each echo feed the next.
    for (size_t i = gap; i < signal.size(); ++i) signal[i] += signal[i - gap] * feedback;
}

void AddRoom(Signal& signal, float amount, int channel) {
    signal.resize(signal.size() + ToSamples(kRoomTail));
    Signal wet;
    // All the walls hear the same dry signal and are summed; the diffusers then follow one
    // another. Channel 1 has each delay longer by 38 samples.
    for (const size_t delay : kWallDelays) MixInto(wet, Reflect(signal, delay + channel * kWidening), kRoomLevel);
    for (const size_t delay : kDiffuserDelays) Diffuse(wet, delay + channel * kWidening);
    MixInto(signal, wet, amount);
}

void FoldIntoLoop(Signal& signal, size_t length) {
    // The remainder also handles a tail longer than the loop, which wraps round several times.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void Master(Recording& recording, bool loop) {
    // Trimming would change a loop's length, and the fade would leave a dip at its seam.
    if (!loop) TrimSilence(recording);
    // One gain for all channels keeps the stereo balance. The strictest limit wins: loudness 0.11
    // allows a gain of 2, but a peak of 0.89 allows only 1.
    float gain = kInfinity;
    for (const Signal& signal : recording)
        gain = std::min({gain, kMasterLoudness / Loudness(signal), kMasterPeak / Peak(signal)});
    for (Signal& signal : recording) Scale(signal, gain);
}

void Filter::Tune(float hertz, float resonance) {
    constexpr float kHighest = 0.45f;  // of the sample rate
    // The tangent runs off to infinity at half the sample rate, so the frequency is held below
    // that. The filter's memory is not touched, which lets it be retuned while running.
    m_Slope = std::tan(kPi * std::min(hertz / kSamplesPerSecond, kHighest));
    m_Damping = 1 / resonance;
    m_Scale = 1 / (1 + m_Slope * (m_Slope + m_Damping));
}

}  // namespace torvane
