#pragma once

#include "engine/scene/Type.h"
#include "game/liveops/timers/TimerType.h"

namespace torvane {

/// The length of one cool-down.
struct TimerConfigItem {
    static void Describe(Type<TimerConfigItem>& type);

    std::string m_id;
    std::string m_name;
    int m_duration = 0;  // seconds; the online parameters may overwrite it
    TimerType m_type = TimerType::Default;
};

/// The table of cool-downs.
struct TimerConfig {
    static void Describe(Type<TimerConfig>& type);

    TimerConfigItem* GetTimerConfig(std::string_view id);
    TimerConfigItem* GetTimerConfig(TimerType type);

    std::vector<TimerConfigItem> timers;
};

}  // namespace torvane
