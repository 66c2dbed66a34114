#pragma once

#include "engine/scene/Component.h"
#include "game/liveops/timers/TimerType.h"

namespace torvane {

class P_GameManager;

/// The cool-down timers, one for each type, which keep running while the game is closed.
// TODO: only the interface so far.
class P_TimerManager final : public Component {
public:
    using OnComplete = std::function<void(const std::string& timerId)>;

    static void Setup(P_GameManager&) {}
    static void StartTimer(TimerType, OnComplete = {}) {}
    static void ResetTimer(TimerType) {}
    static bool IsTimerRunning(TimerType) { return false; }
    static bool IsTimerAvailabled(TimerType) { return true; }
    static bool IsTimerCompleted(TimerType) { return false; }
    static int TimerLeftTime(TimerType) { return -1; }
    static std::string GetFormatTimer(float /*seconds*/, bool /*showMilliseconds*/) { return {}; }
    static std::string GetButtonFormatTimer(float /*seconds*/, bool /*showSecond*/) { return {}; }
};

}  // namespace torvane
