// Stretches of sound in memory, and what is done to a whole one.
#pragma once

#include <vector>

#include "engine/audio/SoundEvent.h"

namespace torvane {

/// The samples of one channel.
using Signal = std::vector<float>;
/// One signal for each channel, all of the same length.
using Recording = std::vector<Signal>;

inline constexpr float kSamplesPerSecond = SoundEvent::kSampleRate;

inline size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::max(0, RoundToInt(seconds * kSamplesPerSecond)));
}
inline float ToSeconds(size_t samples) {
    return static_cast<float>(samples) / kSamplesPerSecond;
}

float Peak(const Signal& signal);
/// The root mean square of the loudest quarter of a second.
float Loudness(const Signal& signal);
void Scale(Signal& signal, float gain);
/// Lengthens the mix if need be.
void MixInto(Signal& mix, const Signal& signal, float gain, size_t start = 0);

/// Takes out what is too low to hear, which would only use up headroom.
void RemoveSubsonics(Signal& signal);
void AddEcho(Signal& signal, float delay, float feedback);
/// Reverberation. Each channel has a room of a slightly different size, which makes it wide.
void AddRoom(Signal& signal, float amount, int channel);
/// Lays whatever rings on past the length over the beginning, so that the end leads into the start.
void FoldIntoLoop(Signal& signal, size_t length);

/// Brings every sound to one loudness, as far as its peaks allow, so that volumes mean the same for all.
void Master(Recording& recording, bool loop);

/// A resonant filter whose frequency may move while it runs.
class Filter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    /// The resonance that gives no peak.
    static constexpr float kFlat = 0.707f;

    void Tune(float hertz, float resonance);
    Output Run(float input) {
        const float high = (input - (m_Damping + m_Slope) * m_Band - m_Low) * m_Scale;
        const float band = m_Slope * high + m_Band;
        const float low = m_Slope * band + m_Low;
        m_Band = m_Slope * high + band;
        m_Low = m_Slope * band + low;
        return {low, band, high};
    }

private:
    float m_Slope = 0;
    float m_Damping = 1;
    float m_Scale = 1;
    float m_Band = 0;
    float m_Low = 0;
};

}  // namespace torvane
