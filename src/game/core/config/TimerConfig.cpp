/*
 * Finds a cool-down by id or by kind, taking the first match or null. The pointers are writable
 * and lead into the table, so a duration changed through one is what later lookups see.
 */
#include "game/core/config/TimerConfig.h"

#include "game/core/config/Rows.h"

namespace torvane {

void TimerConfigItem::Describe(Type<TimerConfigItem>& type) {
    type.Required("m_id", &TimerConfigItem::m_id);
    type.Field("m_name", &TimerConfigItem::m_name);
    type.Required("m_duration", &TimerConfigItem::m_duration);
    type.Required("m_type", &TimerConfigItem::m_type);
}

void TimerConfig::Describe(Type<TimerConfig>& type) {
    type.Field("timers", &TimerConfig::timers);
}

TimerConfigItem* TimerConfig::GetTimerConfig(std::string_view id) {
    return FindRow(timers, &TimerConfigItem::m_id, id);
}

TimerConfigItem* TimerConfig::GetTimerConfig(TimerType type) {
    return FindRow(timers, &TimerConfigItem::m_type, type);
}

}  // namespace torvane
