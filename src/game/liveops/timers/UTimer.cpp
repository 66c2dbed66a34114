/*
 * Keeps the timers in one list and carries them between runs as text. Instance finds or makes the
 * root node, and its Init reads the stored records; from then on the list is written back every 10
 * seconds, on pause and on quit. Handlers are not part of a record, so a loaded timer has none
 * until Startup or the caller sets one.
 */
#include "game/liveops/timers/UTimer.h"

#include "engine/base/DateTime.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"

namespace torvane {

REGISTER_COMPONENT(UTimer);

UTimer& UTimer::Instance() {
    if (!_instance) {
        const Ref<Node> found = Scenes::FindNode(K_ROOT_OBJECT_NAME);
        _instance = (found ? found : Node::Create(K_ROOT_OBJECT_NAME))->AddComponent<UTimer>();
        _instance->Init();
    }
    return *_instance;
}

void UTimer::Init() {
    // A second pass would add each stored timer to the list again.
    if (std::exchange(_didInitOnce, true)) return;
    GetNode().KeepAcrossScenes();
    SetupTimers("");
    m_lastPassedTime = 0;
}

int64_t UTimer::GetLocalTimeStamp() {
    return Calendar::UnixTime();
}

Ref<UTimerRunable> UTimer::Timer(const std::string& id) {
    UTimer& store = Instance();
    const auto found = std::ranges::find(store.m_timers, id, &UTimerRunable::m_id);
    return found != store.m_timers.end() ? *found : store.CreateTimer(id, 0, {}, false);
}

Ref<UTimerRunable> UTimer::CreateTimer(const std::string& id, int duration, UTimerRunable::Handler onCompleteHandler,
                                       bool isRepeat) {
    UTimerRunable& timer = AddTimer(id);
    timer.m_duration = duration;
    timer.onEventComplete = std::move(onCompleteHandler);
    timer.m_isRepeat = isRepeat;
    // The stamp is still 0 here, so Init counts from the epoch and leaves a timer of ordinary
    // length stopped. Startup stamps it and sets it going.
    timer.Init();
    return timer;
}

UTimerRunable& UTimer::AddTimer(const std::string& id) {
    UTimerRunable& timer = *m_timers.emplace_back(Node::Create(id, GetNode())->AddComponent<UTimerRunable>());
    timer.m_id = id;
    return timer;
}

bool UTimer::SetupTimers(const std::string& raw) {
    const std::string records = raw.empty() ? Preferences::GetString(K_UTIMER_SAVE_DATA) : raw;
    for (const std::string& record : Split(records, ',')) {
        if (Contains(record, "_")) ReadRecord(record);
    }
    // True as soon as there was text, even if no record in it had a "_".
    return !records.empty();
}

void UTimer::ReadRecord(std::string_view record) {
    enum Field { Id, IsRepeat, RepeatCount, StartTimeStamp, Duration, FieldCount };
    // An id must hold neither "_" nor ",", as both are separators. "gift_1_2_500_60" gives a
    // repeating timer with 2 repeats, stamp 500 and 60 seconds.
    std::vector<std::string> fields = Split(record, '_');
    // Pads a short record with empty fields, which then read as 0 or false, and drops surplus
    // ones.
    fields.resize(FieldCount);

    UTimerRunable& timer = AddTimer(fields[Id]);
    timer.m_isRepeat = fields[IsRepeat] == "1";
    timer.m_repeatCount = ParseInt(fields[RepeatCount]).value_or(0);
    timer.m_startTimeStamp = ParseInt64(fields[StartTimeStamp]).value_or(0);
    timer.m_duration = ParseInt(fields[Duration]).value_or(0);
    timer.Init();
}

std::string UTimer::ToString() const {
    std::vector<std::string> records;
    records.reserve(m_timers.size());
    for (const Ref<UTimerRunable>& timer : m_timers) {
        records.push_back(fmt::format(K_DATA_BODY_FORMAT, timer->m_id, timer->m_isRepeat ? 1 : 0, timer->m_repeatCount,
                                      timer->m_startTimeStamp, timer->m_duration));
    }
    return Join(records, ",");
}

void UTimer::SaveData() const {
    Preferences::SetString(K_UTIMER_SAVE_DATA, ToString());
    Preferences::Save();
}

void UTimer::OnUpdate() {
    m_lastPassedTime += Clock::DeltaTime();
    if (m_lastPassedTime < K_AUTO_SAVE_INTERVAL) return;
    m_lastPassedTime = 0;
    SaveData();
}

void UTimer::OnAppPause(bool paused) {
    if (paused) SaveData();
}

}  // namespace torvane
