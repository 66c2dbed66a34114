#pragma once

#include "game/core/LevelType.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Image;

/// What a time-limit level has in place of stars: a tick once it is done, and until then a bouncing stopwatch.
class LevelTimeLimitStarRating final : public UIGroup {
public:
    static void Describe(Type<LevelTimeLimitStarRating>& type);

    void SetDuihao(bool IsCom);
    /// Bounces now, and again every so often.
    void PlayRatingTween();
    void showHB(LevelType /*stype*/, int /*Num*/) {}

private:
    void ScheduleBounce(float seconds);

    Ref<Image> TimeLimitIma;
    Ref<Image> DuihaoIma;
    float TimeD = 0.15f;  // seconds, up or down
};

}  // namespace torvane
