/*
 * Measures one timer against the wall clock: each update takes the seconds since the start stamp
 * and calls Complete once they reach the duration. SetStatus keeps m_isRunning in step with
 * m_status, while Pause flips m_isRunning alone.
 */
#include "game/liveops/timers/UTimerRunable.h"

#include "game/liveops/timers/UTimer.h"

namespace torvane {

REGISTER_COMPONENT(UTimerRunable);

void UTimerRunable::Describe(Type<UTimerRunable>& type) {
    type.State("m_startTimeStamp", &UTimerRunable::m_startTimeStamp);
    type.State("m_duration", &UTimerRunable::m_duration);
    type.State("m_status", &UTimerRunable::m_status);
    type.State("m_passed", &UTimerRunable::m_passed);
    type.Operation("DebugFastComplete", &UTimerRunable::DebugFastComplete);
}

void UTimerRunable::Init() {
    GetNode().SetName("t_" + m_id);
    m_passed = PassedTime();
    // A timer that ran out earlier becomes Stop, not Complete, and no handler is called.
    SetStatus(RestOfTime() > 0 ? TimerStatus::Running : TimerStatus::Stop);
}

void UTimerRunable::Startup(int duration, Handler onCompleteHandler, bool restart, bool isRepeat) {
    // Without restart an old stamp stands: a 60-second timer stamped 45 seconds ago ends in 15.
    if (restart || m_startTimeStamp == 0) ResetTimeStamp();
    if (duration > 0) m_duration = duration;
    if (onCompleteHandler) onEventComplete = std::move(onCompleteHandler);
    m_isRepeat = isRepeat;
    ResetStartup();
}

void UTimerRunable::Restart() {
    ResetTimeStamp();
    ResetStartup();
}

void UTimerRunable::ResetStartup() {
    m_passed = 0;
    m_repeatCount = 0;
    SetStatus(TimerStatus::Running);
}

void UTimerRunable::ResetTimeStamp() {
    m_startTimeStamp = UTimer::GetLocalTimeStamp();
}

// Keeps the stamp, so if the duration has passed meanwhile, the next update completes the timer.
void UTimerRunable::Continue() {
    m_passed = PassedTime();
    SetStatus(TimerStatus::Running);
}

void UTimerRunable::Stop(bool clearData) {
    SetStatus(TimerStatus::Stop);
    if (!clearData) return;
    m_startTimeStamp = 0;
    onEventComplete = onEventPause = nullptr;
    onEventRepeated = nullptr;
}

void UTimerRunable::DebugFastComplete() {
    if (m_isRunning) Complete();
}

int UTimerRunable::PassedTime() const {
    // A stored stamp may be anything, and the difference has to fit.
    constexpr int64_t kLongest = std::numeric_limits<int>::max();
    const int64_t now = UTimer::GetLocalTimeStamp();
    return static_cast<int>(now - std::clamp(m_startTimeStamp, now - kLongest, now + kLongest));
}

int UTimerRunable::RestOfTime() const {
    // Negative passed time counts as none: with a duration of 60 and -10 passed, 60 remain, not
    // 70.
    return IsCompleted() ? 0 : std::max(m_duration - std::max(PassedTime(), 0), 0);
}

void UTimerRunable::SetStatus(TimerStatus status) {
    m_status = status;
    m_isRunning = status == TimerStatus::Running;
}

void UTimerRunable::OnUpdate() {
    if (!m_isRunning) return;
    m_passed = PassedTime();
    if (m_passed < 0) {
        ResetTimeStamp();  // the clock was set back
    } else if (m_passed >= m_duration) {
        Complete();
    }
}

void UTimerRunable::Complete() {
    // A handler may replace itself, so a copy is called.
    if (m_isRepeat) {
        ++m_repeatCount;
        // Stamps the present, not the end of the period: a 10-second timer checked after 35
        // seconds counts one repeat, not three.
        ResetTimeStamp();
        if (const RepeatHandler handler = onEventRepeated) handler(m_id, m_repeatCount);
    } else {
        // Set before the call, so a handler that starts the timer again leaves it running.
        SetStatus(TimerStatus::Complete);
        if (const Handler handler = onEventComplete) handler(m_id);
    }
}

}  // namespace torvane
