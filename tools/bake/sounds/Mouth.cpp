/*
 * Turns a string of sound letters into a vocal filter that moves over time. The constructor looks
 * up each letter in a fixed table, Shape blends two neighbouring entries for one moment and
 * retunes the filters, and Run sends one sample of buzz and noise through them. Shape has to come
 * before the first Run, since until then every level is 0 and the output is silence. The filters
 * carry state from sample to sample, so one Mouth serves one continuous stretch of sound.
 */
#include "bake/sounds/Mouth.h"

#include "bake/BakeError.h"

namespace torvane {

struct Phoneme {
    Vec3 formants;  // hertz
    float voicing = 1;
    float breath = 0;
    float hiss = 0;
};

namespace {

constexpr float kTopFormant = 3500;                              // hertz
constexpr std::array<float, 4> kBandwidths{130, 150, 220, 350};  // hertz
constexpr float kHissPitch = 5000;                               // hertz
constexpr float kBrightnessPitch = 2200;                         // hertz
constexpr float kBrightness = 6;

const std::map<char, Phoneme> kPhonemes{
    {'a', {{760, 1180, 2500}}},  // father
    {'A', {{690, 1700, 2450}}},  // cat
    {'e', {{540, 1850, 2520}}},  // bed
    {'i', {{300, 2250, 2950}}},  // see
    {'o', {{510, 860, 2420}}},   // go
    {'u', {{320, 800, 2250}}},   // too
    {'U', {{600, 1200, 2400}}},  // cup
    {'r', {{460, 1250, 1650}}},
    {'l', {{380, 1000, 2700}, 0.6f}},
    {'m', {{250, 1000, 2200}, 0.4f}},
    {'n', {{260, 1600, 2600}, 0.4f}},
    {'b', {{220, 900, 2200}, 0.1f}},
    {'h', {{620, 1500, 2500}, 0, 0.45f}},
    {'f', {{400, 1100, 2300}, 0, 0.12f, 0.15f}},
    {'s', {{400, 1600, 2600}, 0, 0, 0.7f}},
    {'k', {{350, 1900, 2300}, 0, 0.3f, 0.1f}},
    {'-', {{400, 1300, 2400}, 0}},
};

}  // namespace

Mouth::Mouth(const Value& say, float throat, float breath) : m_Throat(throat), m_Breathiness(breath) {
    for (const char letter : say.ToText()) {
        const auto phoneme = kPhonemes.find(letter);
        if (phoneme == kPhonemes.end()) throw BakeError(say, fmt::format("a voice cannot say '{}'", letter));
        m_Phonemes.push_back(&phoneme->second);
    }
    if (m_Phonemes.empty()) throw BakeError(say, "there is nothing to say");
    m_Lips.Tune(kBrightnessPitch * throat, Filter::kFlat);
    m_Teeth.Tune(kHissPitch, 1);
}

void Mouth::Shape(float progress) {
    // Three letters give places from 0 to 2, so a progress of 0.75 is place 1.5, halfway from the
    // second to the third. The subtraction cannot wrap, because the constructor refuses an empty
    // text.
    const float place = Clamp01(progress) * static_cast<float>(m_Phonemes.size() - 1);
    const auto index = static_cast<size_t>(place);
    const Phoneme& from = *m_Phonemes[index];
    // At progress 1 the index is already that of the last phoneme, which then glides into itself.
    const Phoneme& to = *m_Phonemes[std::min(index + 1, m_Phonemes.size() - 1)];
    const float t = SmoothStep(0, 1, place - std::floor(place));

    const Vec4 formants = Vec4(Lerp(from.formants, to.formants, t), kTopFormant) * m_Throat;
    // The throat scales both the frequency and the bandwidth, so it cancels out of the resonance:
    // 760 / 130 is about 5.8 for any throat.
    for (int i = 0; i < Vec4::length(); ++i) m_Formants[i].Tune(formants[i], formants[i] / (kBandwidths[i] * m_Throat));
    m_Voicing = Lerp(from.voicing, to.voicing, t);
    m_Breath = Lerp(from.breath, to.breath, t) + m_Breathiness * m_Voicing;
    m_Hiss = Lerp(from.hiss, to.hiss, t);
}

float Mouth::Run(float buzz, float noise) {
    float sample = buzz * m_Voicing + noise * m_Breath;
    // In series, each formant filters what the one before let through.
    for (Filter& formant : m_Formants) sample = formant.Run(sample).low;
    // A real throat has more resonances above these four. Without their lift the voice sounds muffled.
    sample += m_Lips.Run(sample).high * kBrightness;
    // The hiss is made from the raw noise and bypasses the formants, so neither the throat nor the
    // vowel colours it.
    return sample + m_Teeth.Run(noise).high * m_Hiss;
}

}  // namespace torvane
