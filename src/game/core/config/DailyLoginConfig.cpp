/*
 * Binds the keys of the sign-in table and finds its rows by week, or by week and day.
 */
#include "game/core/config/DailyLoginConfig.h"

#include "game/core/config/Rows.h"

namespace torvane {

void DailyLoginConfigItem::Describe(Type<DailyLoginConfigItem>& type) {
    type.Required("id", &DailyLoginConfigItem::id);
    type.Required("week", &DailyLoginConfigItem::week);
    type.Required("day", &DailyLoginConfigItem::day);
    type.Field("reward", &DailyLoginConfigItem::reward);
    type.Required("rewardItems", &DailyLoginConfigItem::rewardItems);
}

void DailyLoginConfig::Describe(Type<DailyLoginConfig>& type) {
    type.Field("DailyLoginConfigs", &DailyLoginConfig::DailyLoginConfigs);
}

std::vector<const DailyLoginConfigItem*> DailyLoginConfig::FindItemByWeek(std::string_view time) const {
    // The pointers lead into DailyLoginConfigs and hold only while that vector is unchanged.
    return SelectRows(DailyLoginConfigs, &DailyLoginConfigItem::week, time);
}

const DailyLoginConfigItem* DailyLoginConfig::FindItemByDay(std::string_view week, std::string_view day) const {
    for (const DailyLoginConfigItem& item : DailyLoginConfigs) {
        // Both are compared as text, so "1" does not match "01". If two rows share a week and day,
        // the earlier one wins.
        if (item.week == week && item.day == day) return &item;
    }
    return nullptr;
}

}  // namespace torvane
