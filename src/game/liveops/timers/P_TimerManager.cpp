/*
 * Keeps one timer for each config row, answers questions about them by type or id, and formats
 * times for display. Init builds the timers once and sets Instance, through which the static
 * methods reach them. Lookups take one of two paths: FindById leaves a timer's duration alone,
 * while FindUpToDate first copies it from the config row when the key holds a type. Both give null
 * without a manager or a matching timer, and the statics turn that into their own answers.
 */
#include "game/liveops/timers/P_TimerManager.h"

#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/TimerConfig.h"
#include "game/liveops/timers/UTimer.h"

namespace torvane {
namespace {

struct ClockFace {
    // Splits a total into clock parts, dropping fractions: 3725.25 seconds give 1 hour, 2 minutes,
    // 5 seconds and 250 milliseconds. Hours are not wrapped at 24, and a negative total would give
    // negative parts.
    explicit ClockFace(double totalSeconds) {
        const auto whole = static_cast<int64_t>(totalSeconds);
        hours = whole / 3600;
        minutes = whole / 60 % 60;
        seconds = whole % 60;
        milliseconds = static_cast<int64_t>(totalSeconds * 1000) % 1000;
    }

    int64_t hours;
    int64_t minutes;
    int64_t seconds;
    int64_t milliseconds;
};

constexpr int kHoursPerDay = 24;

}  // namespace

REGISTER_COMPONENT(P_TimerManager);

void P_TimerManager::Setup(P_GameManager& manager) {
    manager.GetNode().AddComponent<P_TimerManager>();
}

void P_TimerManager::Init() {
    // OnCreate may come round again, and a second pass would add every timer twice.
    if (std::exchange(didInitOnce, true)) return;
    Instance = this;
    m_config = &Global::TimerConfig();
    for (const TimerConfigItem& row : m_config->timers) {
        // The reference is to the timer and not to its slot in the vector, so it does not depend
        // on where the vector keeps its elements.
        UTimerRunable& timer = *m_timers.emplace_back(UTimer::Timer(EnumName(row.m_type)));
        timer.m_duration = row.m_duration;
        timer.Continue();  // one that is over, or was never started, completes on its first update
    }
}

Ref<UTimerRunable> P_TimerManager::GetTimer(const std::string& id, int duration) {
    const auto found = std::ranges::find(m_timers, id, &UTimerRunable::m_id);
    if (found == m_timers.end()) return {};
    if (duration > 0) (*found)->m_duration = duration;
    return *found;
}

Ref<UTimerRunable> P_TimerManager::GetTimer(TimerType type) {
    const TimerConfigItem* row = m_config->GetTimerConfig(type);
    // The row's duration is written to the timer on each lookup, unless it is 0 or less. A type
    // without a row gives null.
    return row ? GetTimer(EnumName(type), row->m_duration) : nullptr;
}

Ref<UTimerRunable> P_TimerManager::FindById(const TimerKey& key) {
    return Instance ? Instance->GetTimer(key.id) : nullptr;
}

Ref<UTimerRunable> P_TimerManager::FindUpToDate(const TimerKey& key) {
    // A key made from a string has no type, even if the string is a type's name, so it takes the
    // path that leaves the duration alone.
    return Instance && key.type ? Instance->GetTimer(*key.type) : FindById(key);
}

bool P_TimerManager::StartTimer(const TimerKey& key, OnComplete onCompleteHandler) {
    // The handler goes in before the restart, so the new run cannot end with the old one. Success
    // here also proves that the timer exists, which the next line relies on. An empty handler
    // clears the earlier one.
    if (!SetOnTimerComplete(key, std::move(onCompleteHandler))) return false;
    FindById(key)->Restart();
    return true;
}

bool P_TimerManager::SetOnTimerComplete(const TimerKey& key, OnComplete onComplete) {
    const Ref<UTimerRunable> timer = FindById(key);
    if (timer) timer->onEventComplete = std::move(onComplete);
    return bool(timer);
}

bool P_TimerManager::IsTimerAvailabled(const TimerKey& key) {
    const Ref<UTimerRunable> timer = FindById(key);
    return timer && !timer->IsRunning() && std::ranges::count(m_availableTimers, key.id) > 0;
}

int P_TimerManager::GetTimerCompletedTimes(const TimerKey& key) {
    const Ref<UTimerRunable> timer = FindById(key);
    // With a duration of 100, 350 passed gives 3. The test for a duration above 0 prevents a
    // division by zero.
    return timer && timer->m_duration > 0 ? timer->PassedTime() / timer->m_duration : 0;
}

void P_TimerManager::DebugFastComplete() {
    if (!Instance) return;
    for (const Ref<UTimerRunable>& timer : Instance->m_timers) timer->DebugFastComplete();
}

void P_TimerManager::ResetTimer(const TimerKey& key) {
    if (const Ref<UTimerRunable> timer = FindUpToDate(key)) timer->Stop(/*clearData=*/true);
}

bool P_TimerManager::IsTimerRunning(const TimerKey& key) {
    const Ref<UTimerRunable> timer = FindUpToDate(key);
    return timer && timer->IsRunning();
}

bool P_TimerManager::IsTimerCompleted(const TimerKey& key) {
    const Ref<UTimerRunable> timer = FindUpToDate(key);
    return timer && timer->IsCompleted();
}

int P_TimerManager::TimerPassedTime(const TimerKey& key) {
    const Ref<UTimerRunable> timer = FindUpToDate(key);
    return timer ? timer->PassedTime() : -1;
}

int P_TimerManager::TimerLeftTime(const TimerKey& key) {
    const Ref<UTimerRunable> timer = FindUpToDate(key);
    return timer ? timer->RestOfTime() : -1;
}

std::string P_TimerManager::GetButtonFormatTimer(float seconds, bool showsecond) {
    const ClockFace time(seconds);
    // 93784 seconds are 26 hours and 3 minutes, shown as "1 02:03"; from a day up, showsecond has
    // no effect.
    if (time.hours >= kHoursPerDay)
        return FormatText("{0} {1:00}:{2:00}", time.hours / kHoursPerDay, time.hours % kHoursPerDay, time.minutes);
    // The short pattern leaves the third argument unused, so anything under a minute reads
    // "00:00".
    return FormatText(showsecond ? "{0:00}:{1:00}:{2:00}" : "{0:00}:{1:00}", time.hours, time.minutes, time.seconds);
}

std::string P_TimerManager::GetFormatTimer(double seconds, bool showMillisecond) {
    const ClockFace time(seconds);
    // From an hour up the milliseconds are dropped even if asked for, and hours run on past a day:
    // 90000 seconds read "25:00:00".
    if (time.hours >= 1) return FormatText("{0:00}:{1:00}:{2:00}", time.hours, time.minutes, time.seconds);
    if (!showMillisecond) return FormatText("{0:00}:{1:00}", time.minutes, time.seconds);
    if (time.minutes >= 1) return FormatText("{0:00}:{1:00}:{2:0000}", time.minutes, time.seconds, time.milliseconds);
    // Under a minute the minutes are left out, and milliseconds are padded to four digits: 5.25
    // seconds read "05:0250".
    return FormatText("{0:00}:{1:0000}", time.seconds, time.milliseconds);
}

}  // namespace torvane
