#pragma once

#include "engine/anim/Ease.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sequence.h"

namespace torvane {

class TweenRun;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A change over time that is under way; Tweens.h makes them. It takes its starting value when its delay is over, goes
/// on while its target is inactive, and dies with its target. An empty handle, or one that is over, ignores everything.
///
///     Tweens::Scale(node, 1.2f, 0.3f).SetEase(Ease::OutBack).SetLoops(2, Loop::Yoyo).InRealTime();
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenRun> run) : m_Run(std::move(run)) {}

    /// The default is OutQuad, or Linear for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all, or kForever. Each way of a yoyo counts as one.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween InRealTime(bool real = true) const;
    /// Rounds the value to whole numbers.
    Tween Snapped() const;
    /// The call is dropped if its owner is gone by then.
    Tween OnComplete(Ref<const Object> owner, std::function<void()> call) const;
    Tween OnUpdate(Ref<const Object> owner, std::function<void()> call) const;

    bool IsRunning() const;
    void SetPaused(bool paused) const;
    /// Stops it where it is, and calls nothing.
    void Kill() const;
    /// Jumps to its end and makes the calls on the way. One that never ends is left alone.
    void Complete() const;

    /// A sequence can wait for it to be over.
    Wait operator co_await() const;

protected:
    friend class TweenSequence;

    template <class Change>
    void Edit(Change change) const {
        if (const std::shared_ptr<TweenRun> run = m_Run.lock()) change(*run);
    }

    std::weak_ptr<TweenRun> m_Run;
};

/// Tweens, pauses and calls on one timeline. Give a tween its settings before adding it: from then on it follows the
/// sequence's clock, dies with the sequence, and plays once if it was to loop for ever.
///
///     TweenSequence(this).Append(Tweens::Scale(row, 1, 0.15f)).AppendPause(0.4f).AppendCall([this] { Hide(); });
class TweenSequence : public Tween {
public:
    /// The owner is also the target that Tweens::Kill knows it by.
    explicit TweenSequence(Ref<const Object> owner);

    TweenSequence Append(const Tween& tween) const;
    /// Starts it together with whatever was appended last.
    TweenSequence Join(const Tween& tween) const;
    TweenSequence Insert(float atSeconds, const Tween& tween) const;
    TweenSequence AppendPause(float seconds) const;
    TweenSequence AppendCall(std::function<void()> call) const;
    TweenSequence InsertCall(float atSeconds, std::function<void()> call) const;

private:
    Tween MakeCall(std::function<void()> call) const;
};

}  // namespace torvane
