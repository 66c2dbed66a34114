/*
 * Joins two sources for timed events: settings fetched from LiveOpsManager and the player's
 * progress in the saved game. Update fills the switch, the dates and the config text of one event,
 * and the getters pick values out of that text by key. Progress for all events shares one string,
 * m_EventData, with '|' between events, ';' between the entries of an event and ',' between key
 * and value. Each event keeps its own part in m_stringData, which is loaded on first use and
 * written back by SetDataValue.
 */
#include "game/liveops/events/EventConfig.h"

#include "engine/render/Texture.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/Rows.h"
#include "game/core/save/GameData.h"
#include "game/liveops/LiveOpsManager.h"

namespace torvane {
namespace {

constexpr char kEventSeparator = '|';
constexpr char kEntrySeparator = ';';
constexpr char kValueSeparator = ',';

// Global::GameData() is read only after this check passes. Until then GetEventData returns nothing
// and SetEventData drops the write.
bool IsSavedGameReady() {
    return P_GameManager::instance && P_GameManager::instance->m_GameDataInitialised;
}

std::optional<std::string> FindEntry(std::string_view list, char separator, std::string_view start) {
    for (std::string& entry : Split(list, separator, EmptyPieces::Skip)) {
        if (entry.starts_with(start)) return std::move(entry);
    }
    return std::nullopt;
}

/// Drops the entries that begin like this, and adds the new one at the end.
std::string ReplaceEntry(std::string_view list, char separator, std::string_view start, std::string entry) {
    // Skipping empty pieces also removes a leading separator. With ';' as separator,
    // ";day,3;gift,1" with start "day" and entry "day,4" becomes "gift,1;day,4".
    std::vector<std::string> entries = Split(list, separator, EmptyPieces::Skip);
    std::erase_if(entries, [&](const std::string& old) { return old.starts_with(start); });
    entries.push_back(std::move(entry));
    return Join(entries, {&separator, 1});
}

}  // namespace

void EventConfig::Describe(Type<EventConfig>& type) {
    type.Field("events", &EventConfig::events);
}

std::optional<std::string> EventConfig::GetEventData(std::string_view prefix) {
    if (!IsSavedGameReady()) return std::nullopt;
    const auto entry = FindEntry(Global::GameData()->m_EventData.value_or(""), kEventSeparator, prefix);
    // What is left still begins with the entry separator: "egg;day,3" with prefix "egg" gives
    // ";day,3". The helpers that split it skip the empty first piece.
    return entry ? std::optional(ReplaceAll(*entry, prefix, "")) : std::nullopt;
}

void EventConfig::SetEventData(std::string_view prefix, std::string_view itemData) {
    if (!IsSavedGameReady()) return;
    std::optional<std::string>& record = Global::GameData()->m_EventData;
    record = ReplaceEntry(record.value_or(""), kEventSeparator, prefix,
                          fmt::format("{}{}{}", prefix, kEntrySeparator, itemData));
    P_GameManager::instance->SaveAllDataRequest();
}

void EventConfig::UpdateAll() {
    for (EventConfigItem& event : events) {
        Log::Info("UpdateOnlineParameters EventConfig : {}", EnumName(event.m_type));
        event.Update();
    }
}

EventConfigItem* EventConfig::GetEvent(EventType type) {
    return FindRow(events, &EventConfigItem::m_type, type);
}

EventConfigItem* EventConfig::GetCurrentEvent() {
    const DateTime now = Calendar::LocalNow();
    for (EventConfigItem& event : events) {
        // Both ends are exclusive here, and when events overlap the first row in the list wins.
        if (event.m_switch && event.Start < now && now < event.End) return &event;
    }
    return nullptr;
}

void EventConfigItem::Describe(Type<EventConfigItem>& type) {
    type.Required("m_type", &EventConfigItem::m_type);
    type.Required("m_prefix", &EventConfigItem::m_prefix);
    type.Field("m_targetLevelId", &EventConfigItem::m_targetLevelId).Names("level");
    type.Field("m_icons", &EventConfigItem::m_icons);
    type.State("m_switch", &EventConfigItem::m_switch);
    type.State("m_config", &EventConfigItem::m_config);
}

void EventConfigItem::Update() {
    m_switch = LiveOpsManager::GetParameter<bool>(m_prefix + "_switch");
    m_start = LiveOpsManager::GetParameter<std::string>(m_prefix + "_start");
    m_end = LiveOpsManager::GetParameter<std::string>(m_prefix + "_end");
    m_config = LiveOpsManager::GetParameter<std::string>(m_prefix + "_config");
    if (!P_GameManager::IsFullReleaseBuild()) {
        Log::Info("EventConfigItem\nm_switch : {0}\nm_start : {1}\nm_end : {2}\nm_config : {3}\n", BoolToText(m_switch),
                  m_start, m_end, m_config);
    }

    // Both dates are parsed before either is stored, so Start and End change together or not at
    // all. A bad date switches the event off and leaves the earlier window in place.
    const std::optional<DateTime> start = DateTime::Parse(m_start);
    const std::optional<DateTime> end = DateTime::Parse(m_end);
    if (!start || !end) {
        Log::Error("The event {} is off: \"{}\" is not a date", m_prefix, start ? m_end : m_start);
        m_switch = false;
        return;
    }
    Start = *start;
    End = *end;
    // Makes the next Progress call read the saved game again.
    m_stringData.clear();
}

// Looks at the dates alone, both ends included, and ignores m_switch.
bool EventConfigItem::TimeAwailable() const {
    const DateTime now = Calendar::LocalNow();
    return Start <= now && now <= End;
}

// The value must not contain ';' or '|', because they would split the entry when it is read back.
void EventConfigItem::SetDataValue(std::string_view key, const TextArgument& value) {
    m_stringData =
        ReplaceEntry(Progress(), kEntrySeparator, key, fmt::format("{}{}{}", key, kValueSeparator, value.text));
    EventConfig::SetEventData(m_prefix, m_stringData);
}

// A size above zero fixes the length of the result: missing values stay empty and extra ones are
// dropped. Otherwise the first matching entry that has values sets the length. For "reward,5,10",
// size 3 gives "5", "10", "" and size 0 gives "5", "10".
std::vector<std::string> EventConfigItem::ConfigTexts(std::string_view key, int size) const {
    std::vector<std::string> texts(std::max(size, 0));
    for (const std::string& entry : Split(m_config, kEntrySeparator)) {
        const std::vector<std::string> parts = Split(entry, kValueSeparator);
        if (parts.front() != key) continue;
        if (texts.empty()) texts.resize(parts.size() - 1);
        std::copy_n(parts.begin() + 1, std::min(parts.size() - 1, texts.size()), texts.begin());
    }
    return texts;
}

std::optional<std::string> EventConfigItem::ConfigText(std::string_view key) const {
    for (const std::string& entry : Split(m_config, kEntrySeparator)) {
        const std::vector<std::string> parts = Split(entry, kValueSeparator);
        if (parts.front() != key) continue;
        // Only the first value counts, so "reward,5,10" gives "5".
        if (parts.size() > 1) return parts[1];
        Log::Error("The event {} has no value for \"{}\"", m_prefix, key);
        break;
    }
    return std::nullopt;
}

std::optional<std::string> EventConfigItem::DataText(std::string_view key) const {
    const std::optional<std::string> entry = FindEntry(Progress(), kEntrySeparator, key);
    if (!entry) return std::nullopt;
    // Cuts at the first comma only, so a value may hold commas itself: "pos,3,4" gives "3,4".
    if (const size_t comma = entry->find(kValueSeparator); comma != std::string::npos) return entry->substr(comma + 1);
    Log::Warning("The progress of the event {} has no value for \"{}\"", m_prefix, key);
    return std::nullopt;
}

const std::string& EventConfigItem::Progress() const {
    // Empty text means not loaded yet, so an event without progress asks the saved game on each
    // call.
    if (m_stringData.empty()) m_stringData = EventConfig::GetEventData(m_prefix).value_or("");
    return m_stringData;
}

}  // namespace torvane
