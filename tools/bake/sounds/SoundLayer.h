#pragma once

#include "bake/sounds/Mouth.h"
#include "bake/sounds/Oscillator.h"
#include "bake/sounds/Sweep.h"

namespace torvane {

/// Whose voice the layers that say something have, so that one recipe serves several characters.
struct Speaker {
    static Speaker Read(const Value& speaker);

    float pitch = 1;
    float throat = 1;
    float rough = 0.3f;  // semitones that the pitch wavers by
    float breath = 0.05f;
};

/// One ingredient of an effect: a source, through filters and an envelope, sounded once or many times.
class SoundLayer {
public:
    /// In a loop of this many seconds, a layer without a length of its own is a bed that runs right round it.
    SoundLayer(const Value& layer, const Speaker& speaker, std::optional<float> loopLength);

    void MixInto(Signal& mix, RandomStream& random) const;

private:
    struct Strike {
        float time = 0;   // seconds
        float pitch = 1;  // factors
        float gain = 1;
    };

    std::vector<Strike> Strikes(RandomStream& random) const;
    Signal Render(float pitch, RandomStream& random) const;
    Signal Generate(float pitch, RandomStream& random) const;
    void ApplyFilters(Signal& signal, float pitch) const;
    void ApplyEnvelope(Signal& signal) const;
    float Progress(size_t sample) const;

    const Value& m_Layer;
    Speaker m_Speaker;
    bool m_IsBed;
    float m_Length;
};

}  // namespace torvane
