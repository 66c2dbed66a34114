/*
 * Flies a coin icon to a target, lets it rest, fades it out and only then calls back.
 * StartAnimRand puts a burst to another position and a short hover in front; both ways in share
 * FinishFlight, which builds the rest of the sequence.
 */
#include "game/ui/widgets/AnimCoinTag.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/graphics/Image.h"

namespace torvane {
namespace {

constexpr float kHoverSeconds = 0.02f;
constexpr float kRestSeconds = 0.1f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(AnimCoinTag);

void AnimCoinTag::Describe(Type<AnimCoinTag>& type) {
    type.Required("coinTag", &AnimCoinTag::coinTag);
}

void AnimCoinTag::StartAnimRand(const Vec3& burstPos, float duration, const Vec3& targetPos, float durationt,
                                std::function<void()> onComplete) {
    const TweenSequence burst = TweenSequence(this).Append(Tweens::MoveLocal(GetNode(), burstPos, duration));
    // With a burst of 0.4 seconds and a flight of 0.6, the fade begins after 0.4 + 0.02 + 0.6 +
    // 0.1 = 1.12 seconds, and the callback comes 0.3 later, at 1.42.
    FinishFlight(burst.AppendPause(kHoverSeconds), targetPos, durationt, std::move(onComplete));
}

void AnimCoinTag::StartAnim(const Vec3& pos, float duration, std::function<void()> onComplete) {
    FinishFlight(TweenSequence(this), pos, duration, std::move(onComplete));
}

void AnimCoinTag::FinishFlight(TweenSequence flight, const Vec3& target, float seconds,
                               std::function<void()> onComplete) {
    coinTag->SetAlpha(1);  // it comes out of the pool as its last flight left it
    flight.Append(Tweens::MoveLocal(GetNode(), target, seconds))
        .AppendPause(kRestSeconds)
        .SetEase(Ease::InSine)
        .InRealTime()
        .OnComplete(this, [this, onComplete] {
            // The fade is a tween apart from the sequence, so it has to ask for real time itself.
            const Tween fade = Tweens::Fade(coinTag, 0, kFadeSeconds).InRealTime();
            if (onComplete) fade.OnComplete(this, onComplete);
        });
}

}  // namespace torvane
