#pragma once

#include "bake/sounds/Signal.h"

namespace torvane {

struct Phoneme;

/// Shapes a buzz into speech, or a bleat or a mew, with the resonances of a throat that glides from sound to sound.
class Mouth {
public:
    /// Each letter takes an equal share of the time. A throat of 1 is a man's; a smaller one has a higher number.
    Mouth(const Value& say, float throat, float breath);

    /// Progress runs from 0 to 1.
    void Shape(float progress);
    float Run(float buzz, float noise);

private:
    std::vector<const Phoneme*> m_Phonemes;
    std::array<Filter, 4> m_Formants;
    Filter m_Lips;
    Filter m_Teeth;
    float m_Throat;
    float m_Breathiness;
    float m_Voicing = 0;
    float m_Breath = 0;
    float m_Hiss = 0;
};

}  // namespace torvane
