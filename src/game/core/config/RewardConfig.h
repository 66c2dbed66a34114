/*
 * Holds the reward table as plain rows that are searched from front to back, either by text id or
 * by kind.
 */
#pragma once

#include "engine/scene/Type.h"
#include "game/world/pickups/CollectItemType.h"

namespace torvane {

// A kind without a number is one more than the kind before it: Pick_Member is 1002 and
// Daily_GroupPerCount is 3003. Inserting a kind in the middle of a group renumbers those after it.
enum class RewardType {
    Default = 0,
    Pick_VIP = 1001,
    Pick_Member,
    Pick_ItemHighValue = 2001,
    Pick_ItemMediumValue,
    Pick_ItemLowValue,
    Daily_VIP = 3001,
    Daily_Member,
    Daily_GroupPerCount,
};
ENUM_NAMES(RewardType, Default, Pick_VIP, Pick_Member, Pick_ItemHighValue, Pick_ItemMediumValue, Pick_ItemLowValue,
           Daily_VIP, Daily_Member, Daily_GroupPerCount)

/// The coins that one kind of deed pays.
struct RewardConfigItem {
    static void Describe(Type<RewardConfigItem>& type);

    std::string m_id;
    RewardType m_type = RewardType::Default;
    int m_number = 0;
};

/// The table of rewards. A kind without a row pays nothing.
struct RewardConfig {
    static void Describe(Type<RewardConfig>& type);

    // The result points into rewards and dangles once that vector reallocates.
    const RewardConfigItem* GetRewardItem(std::string_view id) const;
    int GetRewardNumberByType(RewardType type) const;
    int GetRewardNumberByItemType(CollectItemType type) const;
    int GetRewardNumberByMemberType(bool isVip) const;

    float endlessModeCoinRatio = 1;
    std::vector<RewardConfigItem> rewards;
};

}  // namespace torvane
