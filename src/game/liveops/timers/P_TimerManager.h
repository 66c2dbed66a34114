#pragma once

#include "engine/scene/Component.h"
#include "game/liveops/timers/TimerType.h"

namespace torvane {

class P_GameManager;
class UTimerRunable;
struct TimerConfig;

/// A cool-down's type, or its id, which is the name of that type.
struct TimerKey {
    TimerKey(TimerType timerType) : id(EnumName(timerType)), type(timerType) {}
    TimerKey(std::string timerId) : id(std::move(timerId)) {}
    TimerKey(const char* timerId) : id(timerId) {}

    std::string id;
    std::optional<TimerType> type;
};

/// The cool-down timers, one for each type, which keep running while the game is closed.
/// Its statics are safe without a manager or a timer: they answer false, and -1 for a time.
class P_TimerManager final : public Component {
public:
    /// It is kept, so wrap one that needs its object in WhileAlive.
    using OnComplete = std::function<void(const std::string& timerId)>;

    static inline Ref<P_TimerManager> Instance;

    static void Setup(P_GameManager& manager);

    /// From the full duration, and in place of any earlier handler.
    static bool StartTimer(const TimerKey& key, OnComplete onCompleteHandler = {});
    static bool SetOnTimerComplete(const TimerKey& key, OnComplete onComplete);
    /// One of the timers that hold back an offer, and not running.
    static bool IsTimerAvailabled(const TimerKey& key);
    /// How many whole durations have passed since its start.
    static int GetTimerCompletedTimes(const TimerKey& key);
    static void DebugFastComplete();

    // Asked by type, these first give the timer the duration that its row has now.
    static void ResetTimer(const TimerKey& key);
    static bool IsTimerRunning(const TimerKey& key);
    static bool IsTimerCompleted(const TimerKey& key);
    static int TimerPassedTime(const TimerKey& key);
    static int TimerLeftTime(const TimerKey& key);

    /// "01:02", "01:02:05" with the seconds, and "1 02:03" from a day up.
    static std::string GetButtonFormatTimer(float seconds, bool showsecond);
    /// "01:05", "01:05:0250" with the milliseconds, and "01:02:05" from an hour up.
    static std::string GetFormatTimer(double seconds, bool showMillisecond);

    /// A duration above 0 becomes the timer's.
    Ref<UTimerRunable> GetTimer(const std::string& id, int duration = 0);
    Ref<UTimerRunable> GetTimer(TimerType type);

private:
    void OnCreate() override { Init(); }
    void Init();

    static Ref<UTimerRunable> FindById(const TimerKey& key);
    static Ref<UTimerRunable> FindUpToDate(const TimerKey& key);

    static constexpr std::array<std::string_view, 7> m_availableTimers{
        "MissionRefill", "MissionReplace", "DailyBonus", "DoubleCoin", "GadgetPush", "Resurrect", "GadgetByAD"};

    bool didInitOnce = false;
    TimerConfig* m_config = nullptr;
    std::vector<Ref<UTimerRunable>> m_timers;
};

}  // namespace torvane
