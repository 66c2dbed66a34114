/*
 * Keeps every started run in one list and moves the ones that stand alone each time AdvanceAll is
 * called. A step goes from Advance, which takes off the delay, to GoTo, which finds the cycle, and
 * on to Show, which eases the progress, sets the value and moves the parts. MoveParts calls GoTo
 * on each part, so sequences nest. Parts do not go through Advance, because Adopt has already
 * folded their delay into their start.
 */
#include "engine/anim/TweenRun.h"

#include "engine/base/Clock.h"
#include "engine/base/Math.h"

namespace torvane {
namespace {

[[clang::no_destroy]] constinit std::vector<std::shared_ptr<TweenRun>> runs;

}  // namespace

Tween TweenRun::Start(Ref<const Object> target, float seconds, Apply apply) {
    return Tween(runs.emplace_back(std::make_shared<TweenRun>(target, seconds, std::move(apply))));
}

std::vector<std::shared_ptr<TweenRun>> TweenRun::Running() {
    std::erase_if(runs, [](const auto& run) { return run->IsOver() || run->m_Adopted; });
    // The copy lets a callback start or kill tweens while a caller loops, without upsetting the
    // loop. A tween started that way is first advanced by the next AdvanceAll.
    return runs;
}

void TweenRun::AdvanceAll() {
    for (const auto& run : Running()) {
        if (!run->settings.paused) run->Advance(run->settings.realTime ? Clock::RealDeltaTime() : Clock::DeltaTime());
    }
}

TweenRun::TweenRun(Ref<const Object> target, float seconds, Apply apply)
    : m_Target(target), m_Seconds(std::max(0.0f, seconds)), m_Apply(std::move(apply)) {}

void TweenRun::Complete() {
    if (TotalSeconds() != kInfinity) Advance(kInfinity);
}

void TweenRun::Adopt(float atSeconds, std::shared_ptr<TweenRun> part) {
    if (!part || part.get() == this || std::exchange(part->m_Adopted, true)) return;
    if (part->settings.loops == kForever) part->settings.loops = 1;

    // A tween with delay 0.5 and two loops of 0.3 s, added at 1 s, starts at 1.5 and stretches the
    // timeline to at least 2.1. The loop count must be finite by now, or the timeline would have
    // no end.
    const float start = std::max(0.0f, atSeconds + part->settings.delay);
    m_Seconds = std::max(m_Seconds, start + part->TotalSeconds());
    m_Parts.insert(std::ranges::upper_bound(m_Parts, start, {}, &Part::start), {start, std::move(part)});
}

void TweenRun::Extend(float seconds) {
    m_LastAppendTime = m_Seconds;
    m_Seconds += std::max(0.0f, seconds);
}

float TweenRun::TotalSeconds() const {
    return settings.loops == kForever ? kInfinity : m_Seconds * static_cast<float>(settings.loops);
}

void TweenRun::Advance(float seconds) {
    if (IsOver() || m_Adopted) return;
    m_Elapsed += seconds;
    if (m_Elapsed < settings.delay) return;

    RunGuarded(m_Target, "a tween", [&] { GoTo(std::min(m_Elapsed - settings.delay, TotalSeconds())); });
    if (m_Time >= TotalSeconds()) m_Over = true;
}

void TweenRun::GoTo(float time) {
    // Being sent to the same time again does nothing, so a finished part does not repeat its
    // calls. A part not yet reached is not applied either, and so does not read its starting value
    // too early.
    if (IsOver() || std::exchange(m_Time, time) == time) return;
    if (time == kNotReached) {
        m_Cycle = 0;
        if (m_Apply) m_Apply(0, settings.snapped);
        return MoveParts(kNotReached);
    }

    const bool finished = time >= TotalSeconds();
    const float cycles = m_Seconds > 0 ? time / m_Seconds : 0;
    // With cycles of 0.5 s and three loops, time 1.2 is 2.4 cycles: the loop below shows the ends
    // of cycles 0 and 1, then cycle 2 is shown at 0.4. At the very end the division would give 3,
    // one cycle too many, hence the separate case.
    const int cycle = finished ? settings.loops - 1 : FloorToInt(cycles);
    for (; m_Cycle < cycle && !IsOver(); ++m_Cycle) {
        Show(1);
        if (settings.loop == Loop::Restart) MoveParts(kNotReached);
    }
    m_Cycle = cycle;
    Show(finished ? 1 : cycles - static_cast<float>(cycle));

    // A call on the way may have killed this run, or completed it.
    if (!IsOver() && settings.onUpdate) settings.onUpdate();
    if (!finished || IsOver()) return;
    // Set before the call, so that onComplete already finds the run over. A part stays alive,
    // because its sequence may play it again.
    m_Over = !m_Adopted;
    if (settings.onComplete) settings.onComplete();
}

void TweenRun::Show(float shareOfCycle) {
    if (IsOver()) return;
    const bool goingBack = settings.loop == Loop::Yoyo && m_Cycle % 2 == 1;
    // The way back eases the mirrored share, so it retraces the way out: a quarter into cycle 1
    // shows Eased(0.75).
    const float progress = Eased(settings.ease, goingBack ? 1 - shareOfCycle : shareOfCycle);
    if (m_Apply) m_Apply(progress, settings.snapped);
    MoveParts(progress * m_Seconds);
}

void TweenRun::MoveParts(float position) {
    // Going back, the earliest part must have the last word on a value that several of them change.
    const bool backwards = position < std::exchange(m_Position, position);
    for (size_t i = 0; i < m_Parts.size() && !IsOver(); ++i) {
        // The part is copied, which keeps its run alive and the names valid if a call adds to
        // m_Parts meanwhile.
        const auto [start, run] = m_Parts[backwards ? m_Parts.size() - 1 - i : i];
        const float total = run->TotalSeconds();
        // For a part from 1 to 1.5 s, position 0.8 gives kNotReached, 1.2 gives 0.2 and 2 gives
        // 0.5. Past the end it gets the exact total, since a subtraction could round to just below
        // it and leave the part unfinished.
        run->GoTo(position < start ? kNotReached : (position >= start + total ? total : position - start));
    }
}

}  // namespace torvane
