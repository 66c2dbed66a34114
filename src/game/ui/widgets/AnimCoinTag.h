#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace torvane {

class Image;

/// A pooled coin that flies to a counter, in real time. Positions are local, and it fades out before it calls back.
class AnimCoinTag final : public Component {
public:
    static void Describe(Type<AnimCoinTag>& type);

    void Init() {}
    /// Bursts out to one place, and flies on from there.
    void StartAnimRand(const Vec3& burstPos, float duration, const Vec3& targetPos, float durationt,
                       std::function<void()> onComplete);
    void StartAnim(const Vec3& pos, float duration, std::function<void()> onComplete);

private:
    void FinishFlight(TweenSequence flight, const Vec3& target, float seconds, std::function<void()> onComplete);

    Ref<Image> coinTag;
};

}  // namespace torvane
