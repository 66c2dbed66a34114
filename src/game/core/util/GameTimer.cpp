/*
 * Measures time without ticking: a reading is the scene's clock less m_TotalNonActiveTime. Begin
 * sets that offset to the current time, Pause notes when the clock was stopped, and Resume adds
 * the length of the pause to the offset. Pause and Resume warn and change nothing when the state
 * does not suit them.
 */
#include "game/core/util/GameTimer.h"

namespace torvane {

REGISTER_COMPONENT(GameTimer);

void GameTimer::Describe(Type<GameTimer>& type) {
    type.State("m_TimerState", &GameTimer::m_TimerState);
}

void GameTimer::Begin() {
    if (m_TimerState != TimerState::InActive) Log::Warning("Starting timer but it's previous state was not InActive.");
    m_TotalNonActiveTime = Clock::TimeSinceSceneLoad();
    m_LastCompletedPauseDuration = 0;
    m_TimerState = TimerState::Running;
}

void GameTimer::Pause() {
    if (m_TimerState == TimerState::Paused)
        return Log::Warning("Trying to pause timer but it's currently already paused. Doing nothing.");
    if (m_TimerState == TimerState::InActive)
        return Log::Warning("Trying to pause timer but it's not currently running. Doing nothing.");

    m_TimerState = TimerState::Paused;
    m_LastTimePaused = Clock::TimeSinceSceneLoad();
}

void GameTimer::Resume() {
    if (m_TimerState == TimerState::Running)
        return Log::Warning("Trying to resume timer but it's currently not paused. Doing nothing.");
    if (m_TimerState == TimerState::InActive)
        return Log::Warning("Trying to resume timer but it's not currently running. Doing nothing.");

    // This has to come before the state changes, because GetCurrentPauseDuration gives 0 with a
    // warning unless the timer is paused.
    m_LastCompletedPauseDuration = GetCurrentPauseDuration();
    m_TotalNonActiveTime += m_LastCompletedPauseDuration;
    m_TimerState = TimerState::Running;
}

// Read the time before calling this, as GetTime gives 0 once the timer is InActive.
void GameTimer::Stop() {
    if (m_TimerState == TimerState::InActive)
        Log::Warning("Trying to stop timer but it's not currently running. Doing nothing.");
    m_TimerState = TimerState::InActive;
}

float GameTimer::GetCurrentPauseDuration() const {
    if (m_TimerState == TimerState::Paused) return Clock::TimeSinceSceneLoad() - m_LastTimePaused;

    if (m_TimerState == TimerState::Running) {
        Log::Warning(
            "Trying to get current pause duration but timer isn't paused, it's currently running. Returning 0.");
    } else {
        Log::Warning("Trying to get pause duration but timer not currently running. Returning 0.");
    }
    return 0;
}

float GameTimer::GetTime() const {
    if (m_TimerState == TimerState::InActive) {
        Log::Warning("Trying to get timer value but it's not currently running. Returning 0.");
        return 0;
    }
    // While paused, the moment of the pause stands in for the clock, so the reading holds still.
    // Begun at 10, paused at 15 and resumed at 18, the offset is 10 + 3 = 13, and at 20 the result
    // is 7.
    const float now = m_TimerState == TimerState::Paused ? m_LastTimePaused : Clock::TimeSinceSceneLoad();
    return now - m_TotalNonActiveTime;
}

}  // namespace torvane
