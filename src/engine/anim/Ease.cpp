#include "engine/anim/Ease.h"

#include "engine/base/Math.h"

namespace torvane {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float Swell(float t) {
    return std::exp2(10 * (t - 1));
}

/// Four arcs, each twice as wide and four times as high as the one before. The last is cut off at its peak.
float Bounce(float t) {
    constexpr float kFirstWidth = 1 / 11.0f;
    float width = kFirstWidth;
    for (; t > width; width *= 2) t -= width;
    return t * (width - t) / (16 * kFirstWidth * kFirstWidth);
}

/// The "in" form of each family, in the order of the enumeration. The other two forms are made from it.
constexpr std::array<float (*)(float), 10> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    Swell,
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return Swell(t) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); },
    [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); },
    Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    enum Form { In, Out, InOut, FormCount };
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies.at(index / FormCount);
    switch (index % FormCount) {
        case In: return in(t);
        case Out: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace torvane
