/*
 * Connects co_await to the run that holds the coroutine: awaiting a sequence puts it on that run's
 * stack, and awaiting a Wait records what the run is waiting for. Deadlines are fixed when a timed
 * Wait is made, not when it is awaited. Handles hold their run weakly, so they do not keep it
 * alive.
 */
#include "engine/scene/Sequence.h"

#include "engine/base/Clock.h"
#include "engine/scene/SequenceRun.h"

namespace torvane {

void Sequence::await_suspend(Handle caller) {
    caller.promise().run->Enter(std::move(*this));
}

void Wait::await_suspend(Sequence::Handle caller) {
    caller.promise().run->Suspend(std::move(*this));
}

Wait NextFrame() {
    return {Wait::Kind::Frame};
}
Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, Clock::PreciseTime() + seconds};
}
Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, Clock::PreciseRealTime() + seconds};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Sequence Frames(int count) {
    for (int i = 0; i < count; ++i) co_await NextFrame();
}

bool SequenceHandle::IsRunning() const {
    const auto run = m_Run.lock();
    return run && !run->IsOver();
}

void SequenceHandle::Stop() const {
    if (const auto run = m_Run.lock()) run->Stop();
}

void SequenceHandle::Finish() const {
    if (const auto run = m_Run.lock()) run->Finish();
}

Wait SequenceHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

void RunToEnd(Sequence sequence) {
    // This run never enters the scheduler's list; it lives and ends within this statement, with no
    // owner.
    SequenceRun(nullptr, std::move(sequence)).Finish();
}

}  // namespace torvane
