#pragma once

#include "game/liveops/chests/ChestConfig.h"

namespace torvane {

/// What one day of the sign-in gives.
struct DailyLoginConfigItem {
    static void Describe(Type<DailyLoginConfigItem>& type);

    std::string id;
    std::string week;
    std::string day;
    std::string reward;
    std::vector<ChestRewardConfig> rewardItems;
};

/// The table of sign-in days.
struct DailyLoginConfig {
    static void Describe(Type<DailyLoginConfig>& type);

    std::vector<const DailyLoginConfigItem*> FindItemByWeek(std::string_view time) const;
    const DailyLoginConfigItem* FindItemByDay(std::string_view week, std::string_view day) const;

    std::vector<DailyLoginConfigItem> DailyLoginConfigs;
};

}  // namespace torvane
