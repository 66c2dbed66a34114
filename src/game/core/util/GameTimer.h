#pragma once

#include "engine/scene/Component.h"

namespace torvane {

enum class TimerState { InActive, Running, Paused };
ENUM_NAMES(TimerState, InActive, Running, Paused)

/// Measures a climb in scaled seconds, leaving out its pauses.
class GameTimer final : public Component {
public:
    static void Describe(Type<GameTimer>& type);

    /// Counts from zero, whatever it was doing.
    void Begin();
    void Pause();
    void Resume();
    void Stop();
    float GetCurrentPauseDuration() const;
    float GetTime() const;
    float LastCompletedPauseDuration() const { return m_LastCompletedPauseDuration; }

    TimerState m_TimerState = TimerState::InActive;

private:
    float m_LastCompletedPauseDuration = 0;
    /// When it began plus every completed pause, on the scene's clock.
    float m_TotalNonActiveTime = 0;
    float m_LastTimePaused = 0;
};

}  // namespace torvane
