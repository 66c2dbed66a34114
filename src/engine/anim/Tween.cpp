/*
 * Implements the handles through which callers steer a TweenRun. A handle holds its run weakly, so
 * keeping one does not keep the run alive, and the copies that setters return for chaining refer
 * to the same run. A sequence is a handle too: its run adopts the runs of other tweens at given
 * times.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenRun.h"
#include "engine/base/Event.h"

namespace torvane {

Tween Tween::SetEase(Ease ease) const {
    Edit([&](TweenRun& run) { run.settings.ease = ease; });
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Edit([&](TweenRun& run) { run.settings.delay = seconds; });
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    Edit([&](TweenRun& run) {
        // Any negative count means forever, and 0 is raised to 1.
        run.settings.loops = count < 0 ? kForever : std::max(count, 1);
        run.settings.loop = loop;
    });
    return *this;
}

Tween Tween::InRealTime(bool real) const {
    Edit([&](TweenRun& run) { run.settings.realTime = real; });
    return *this;
}

Tween Tween::Snapped() const {
    Edit([](TweenRun& run) { run.settings.snapped = true; });
    return *this;
}

// An empty call is ignored and leaves an earlier one in place; otherwise the new call replaces it.
Tween Tween::OnComplete(Ref<const Object> owner, std::function<void()> call) const {
    if (call) Edit([&](TweenRun& run) { run.settings.onComplete = WhileAlive(owner, std::move(call)); });
    return *this;
}

Tween Tween::OnUpdate(Ref<const Object> owner, std::function<void()> call) const {
    if (call) Edit([&](TweenRun& run) { run.settings.onUpdate = WhileAlive(owner, std::move(call)); });
    return *this;
}

bool Tween::IsRunning() const {
    const auto run = m_Run.lock();
    return run && !run->IsOver();
}

void Tween::SetPaused(bool paused) const {
    Edit([&](TweenRun& run) { run.settings.paused = paused; });
}

void Tween::Kill() const {
    Edit([](TweenRun& run) { run.Kill(); });
}

void Tween::Complete() const {
    Edit([](TweenRun& run) { run.Complete(); });
}

Wait Tween::operator co_await() const {
    // The condition holds its own copy of the handle, so a temporary tween can be awaited.
    return Until([tween = *this] { return !tween.IsRunning(); });
}

TweenSequence::TweenSequence(Ref<const Object> owner) : Tween(TweenRun::Start(owner, 0, {})) {
    SetEase(Ease::Linear);
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
    // The pause of 0 opens a new step at the end. Without it, Join would use the previous step's
    // time and the tween would run alongside that one.
    return AppendPause(0).Join(tween);
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    Edit([&](TweenRun& run) { Insert(run.LastAppendTime(), tween); });
    return *this;
}

TweenSequence TweenSequence::Insert(float atSeconds, const Tween& tween) const {
    // Adopt receives null if the tween's run is already gone.
    Edit([&](TweenRun& run) { run.Adopt(atSeconds, tween.m_Run.lock()); });
    return *this;
}

TweenSequence TweenSequence::AppendPause(float seconds) const {
    Edit([&](TweenRun& run) { run.Extend(seconds); });
    return *this;
}

TweenSequence TweenSequence::AppendCall(std::function<void()> call) const {
    return Append(MakeCall(std::move(call)));
}

TweenSequence TweenSequence::InsertCall(float atSeconds, std::function<void()> call) const {
    return Insert(atSeconds, MakeCall(std::move(call)));
}

// Wraps the call as the completion of an otherwise empty tween, so that it can be placed like any
// other. It is tied to the sequence's own target. Once the sequence's run is gone, the result is
// an empty handle and the call is dropped.
Tween TweenSequence::MakeCall(std::function<void()> call) const {
    const auto run = m_Run.lock();
    return run ? TweenRun::Start(run->Target(), 0, {}).OnComplete(run->Target(), std::move(call)) : Tween();
}

}  // namespace torvane
