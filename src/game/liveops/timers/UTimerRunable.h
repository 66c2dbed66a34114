#pragma once

#include <functional>

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace torvane {

enum class TimerStatus { Stop, Running, Complete };
ENUM_NAMES(TimerStatus, Stop, Running, Complete)

/// One named timer. It counts whole seconds of the wall clock from a time stamp, so it runs while the game is closed.
class UTimerRunable final : public Component {
public:
    using Handler = std::function<void(const std::string& id)>;
    using RepeatHandler = std::function<void(const std::string& id, int count)>;

    static void Describe(Type<UTimerRunable>& type);

    /// Once its fields are set. It runs if it has time left.
    void Init();
    /// A duration of 0 and an empty handler keep the old ones.
    void Startup(int duration, Handler onCompleteHandler, bool restart, bool isRepeat);
    void Restart();
    /// As Restart, but from the old time stamp.
    void ResetStartup();
    void ResetTimeStamp();
    void Continue();
    /// Stops or resumes the watch for its end. The time goes on passing.
    void Pause() { m_isRunning = !m_isRunning; }
    void Stop(bool clearData);
    void DebugFastComplete();

    int PassedTime() const;
    int RestOfTime() const;
    /// By the clock, whatever its status.
    bool IsCompleted() const { return PassedTime() >= m_duration; }
    bool IsRunning() const { return m_isRunning; }
    TimerStatus Status() const { return m_status; }
    void SetStatus(TimerStatus status);

    Handler onEventComplete;
    Handler onEventPause;
    RepeatHandler onEventRepeated;

    std::string m_id;
    bool m_isRepeat = false;
    int m_repeatCount = 0;
    int64_t m_startTimeStamp = 0;  // 0 when it has none
    int m_duration = 0;            // seconds

private:
    void OnUpdate() override;
    void Complete();

    TimerStatus m_status = TimerStatus::Stop;
    bool m_isRunning = false;
    int m_passed = 0;
};

}  // namespace torvane
