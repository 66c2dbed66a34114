/*
 * Switches between a tick and a stopwatch, and keeps the stopwatch bouncing by a delayed call
 * under one key, which each bounce renews for the next. Showing the tick cancels that call and so
 * ends the cycle.
 */
#include "game/ui/stars/LevelTimeLimitStarRating.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/graphics/Image.h"

namespace torvane {
namespace {

constexpr auto kBounce = "Bounce";
constexpr float kFirstBounceSeconds = 2;
constexpr float kBounceIntervalSeconds = 1.5f;
constexpr float kHighY = 14;
constexpr float kLowY = 2.7f;

}  // namespace

REGISTER_COMPONENT(LevelTimeLimitStarRating);

void LevelTimeLimitStarRating::Describe(Type<LevelTimeLimitStarRating>& type) {
    type.Extends<UIGroup>();
    type.Required("TimeLimitIma", &LevelTimeLimitStarRating::TimeLimitIma);
    type.Required("DuihaoIma", &LevelTimeLimitStarRating::DuihaoIma);
    type.Field("TimeD", &LevelTimeLimitStarRating::TimeD);
}

void LevelTimeLimitStarRating::SetDuihao(bool IsCom) {
    DuihaoIma->GetNode().SetActive(IsCom);
    TimeLimitIma->GetNode().SetActive(!IsCom);
    if (IsCom) return CancelCalls(kBounce);
    ScheduleBounce(kFirstBounceSeconds);
}

void LevelTimeLimitStarRating::PlayRatingTween() {
    Node& icon = TimeLimitIma->GetNode();
    TweenSequence(this)
        .Append(Tweens::MoveLocalY(icon, kHighY, TimeD).SetEase(Ease::OutCubic))
        .Append(Tweens::MoveLocalY(icon, kLowY, TimeD))
        .Append(Tweens::MoveLocalY(icon, kHighY, TimeD))
        .Append(Tweens::MoveLocalY(icon, kLowY, TimeD));
    // The wait runs from the start of this bounce. Four moves of 0.15 seconds take 0.6, which
    // leaves 0.9 at rest; with TimeD above 0.375 the bounces would overlap.
    ScheduleBounce(kBounceIntervalSeconds);
}

void LevelTimeLimitStarRating::ScheduleBounce(float seconds) {
    // Leaves one pending call at most, so that repeated calls of SetDuihao or PlayRatingTween
    // don't start parallel cycles.
    CancelCalls(kBounce);
    CallAfter(kBounce, seconds, [this] { PlayRatingTween(); });
}

}  // namespace torvane
