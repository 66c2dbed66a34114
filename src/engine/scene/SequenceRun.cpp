/*
 * Drives a stack of coroutines, of which only the innermost is resumed. Resuming it leads to a
 * recorded wait, a nested sequence pushed on top, or its end, which pops it; Advance repeats this
 * until there is a wait or the run has stopped. Stopping from inside only sets a flag, and Advance
 * destroys the stack afterwards.
 */
#include "engine/scene/SequenceRun.h"

#include <stdexcept>

#include "engine/base/Clock.h"

namespace torvane {
namespace {

/// A deadline this close has passed: sixty frames of 1/60 s make one second, however they round.
constexpr double kTimeTolerance = 1e-5;
/// A loop that waits for time to pass would spin for ever when its waits are passed over.
constexpr int kMostWaitsPassedOver = 10'000'000;

}  // namespace

SequenceRun::SequenceRun(Ref<const Object> owner, Sequence sequence) : m_Owner(owner) {
    Enter(std::move(sequence));
}

void SequenceRun::Enter(Sequence nested) {
    nested.m_Handle.promise().run = this;
    m_Stack.push_back(std::move(nested));
}

void SequenceRun::Suspend(Wait wait) {
    m_Wait = std::move(wait);
    m_WaitNumber = ++s_WaitsSoFar;
    m_WaitFrame = Clock::FrameCount();
}

void SequenceRun::Advance() {
    if (m_Advancing) return;
    m_Advancing = true;
    m_Wait.reset();
    while (!m_Stopped && !m_Wait) ResumeInnermost();
    m_Advancing = false;
    if (m_Stopped) Unwind();
}

void SequenceRun::ResumeInnermost() {
    // Copied, because the resumed coroutine may enter a nested one, and the growing vector would
    // move its elements.
    const Sequence::Handle innermost = m_Stack.back().m_Handle;
    innermost.resume();
    if (!innermost.done()) return;

    if (const std::exception_ptr error = innermost.promise().error) {
        // Thrown again only to be reported; the sequences awaiting this one are not resumed and
        // cannot catch it.
        RunGuarded(m_Owner, "a sequence", [&] { std::rethrow_exception(error); });
        m_Stopped = true;
    }
    m_Stack.pop_back();
    m_Stopped |= m_Stack.empty();
}

void SequenceRun::AdvanceIfDue(Moment moment) {
    try {
        if (m_Wait && !m_Stopped && IsDue(moment)) Advance();
    } catch (const std::exception& error) {
        ReportFault(m_Owner.Get(), "a sequence's condition", error);
        Stop();
    }
}

bool SequenceRun::IsDue(Moment moment) const {
    // A wait begun in frame 10 is due after the update of frame 11 at the earliest.
    const bool inLaterFrame = moment == Moment::AfterUpdate && Clock::FrameCount() > m_WaitFrame;
    switch (m_Wait->kind) {
        case Wait::Kind::Frame: return inLaterFrame;
        case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
        case Wait::Kind::PhysicsStep: return moment == Moment::AfterPhysicsStep;
        case Wait::Kind::Seconds: return inLaterFrame && Clock::PreciseTime() + kTimeTolerance >= m_Wait->deadline;
        case Wait::Kind::RealSeconds:
            return inLaterFrame && Clock::PreciseRealTime() + kTimeTolerance >= m_Wait->deadline;
        case Wait::Kind::Condition: return moment == Moment::AfterUpdate && m_Wait->condition();
    }
    return false;
}

void SequenceRun::Finish() {
    if (m_Advancing) return;
    for (int waits = 0; !m_Stopped && waits < kMostWaitsPassedOver; ++waits) Advance();
    if (!m_Stopped)
        ReportFault(m_Owner.Get(), "a sequence", std::logic_error("it does not end when its waits are passed over"));
    Stop();
}

void SequenceRun::Stop() {
    m_Stopped = true;
    // A coroutine must not be destroyed while it executes, so Advance unwinds once control is
    // back.
    if (!m_Advancing) Unwind();
}

// Goes innermost first, since a nested coroutine may refer to locals of those that await it.
void SequenceRun::Unwind() {
    m_Wait.reset();
    while (!m_Stack.empty()) m_Stack.pop_back();
}

}  // namespace torvane
