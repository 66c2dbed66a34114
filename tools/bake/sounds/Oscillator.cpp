/*
 * Produces raw waveforms one sample at a time. Each call to Next moves a running phase on by the
 * current frequency, so the pitch may change between calls without a jump in the wave. The tonal
 * waves are computed from that phase, while the noisy ones draw from the shared random stream and
 * some also keep a decaying memory. Levels differ between waves and can exceed 1, so the caller
 * has to normalise.
 */
#include "bake/sounds/Oscillator.h"

#include "bake/sounds/Signal.h"

namespace torvane {
namespace {

struct Overtone {
    float ratio;
    float level;
    float decay;  // over the layer, on top of its envelope
};

constexpr std::array<Overtone, 4> kChime{{{1, 1, 0}, {2, 0.35f, 3}, {3.01f, 0.18f, 6}, {5.4f, 0.12f, 14}}};
constexpr std::array<Overtone, 5> kMetal{
    {{1, 1, 0}, {1.47f, 0.7f, 1}, {2.09f, 0.6f, 2}, {2.76f, 0.5f, 3}, {4.13f, 0.35f, 5}}};
constexpr float kRumbleMemory = 0.985f;
constexpr float kClickMemory = 0.97f;

float Sine(double cycles) {
    // The whole cycles are dropped while still in double, since a float would lose precision as
    // they mount up.
    return std::sin(2 * kPi * static_cast<float>(cycles - std::floor(cycles)));
}

/// Its jump is rounded over two samples: a sharp one would fold back as harsh, unrelated tones.
float Saw(double cycles, float step) {
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    // Both corrections are 0 except within one step of the jump. Right at the jump they bring -1
    // up to 0 and 1 down to 0, so the two sides meet.
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

float Ring(std::span<const Overtone> overtones, double cycles, float step, float progress) {
    float sum = 0;
    for (const auto& [ratio, level, decay] : overtones) {
        // An overtone at half the sample rate or above would fold back as a false tone. With a
        // step of 0.1, a ratio of 5.4 gives 0.54 and is left out.
        if (step * ratio < 0.5f) sum += Sine(cycles * ratio) * level * std::exp(-decay * progress);
    }
    return sum;
}

}  // namespace

float Oscillator::Next(float hertz, float progress) {
    const float step = hertz / kSamplesPerSecond;
    m_Cycles += step;
    switch (m_Wave) {
        case Wave::Sine: return Sine(m_Cycles);
        // The arcsine straightens the sine into ramps, which peak at about 1.57.
        case Wave::Triangle: return std::asin(Sine(m_Cycles));
        case Wave::Saw: return Saw(m_Cycles, step);
        // Two saws half a cycle apart: their slopes cancel, leaving -1 for one half and 1 for the
        // other.
        case Wave::Square: return Saw(m_Cycles, step) - Saw(m_Cycles + 0.5, step);
        case Wave::Chime: return Ring(kChime, m_Cycles, step, progress);
        case Wave::Metal: return Ring(kMetal, m_Cycles, step, progress);
        case Wave::Noise: return m_Random.Range(-1.0f, 1.0f);
        case Wave::Rumble: return m_Memory = m_Memory * kRumbleMemory + m_Random.Range(-1.0f, 1.0f);
        case Wave::Crackle:
            // The step is the chance of a click in each sample, so 20 hertz gives about 20 a
            // second. Between clicks the level decays by 3% a sample.
            m_Memory = m_Random.Fraction() < step ? m_Random.Fraction() : m_Memory * kClickMemory;
            return m_Memory * m_Random.Range(-1.0f, 1.0f);
    }
    return 0;
}

}  // namespace torvane
