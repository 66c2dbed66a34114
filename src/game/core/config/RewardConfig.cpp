/*
 * Answers how much a deed pays by taking the first row in rewards that matches. The lookups by
 * item type and by member type only translate their argument into a RewardType and then go through
 * GetRewardNumberByType, so a kind without a row reads as 0 there too.
 */
#include "game/core/config/RewardConfig.h"

#include "game/core/config/Rows.h"

namespace torvane {

void RewardConfigItem::Describe(Type<RewardConfigItem>& type) {
    type.Required("m_id", &RewardConfigItem::m_id);
    type.Required("m_type", &RewardConfigItem::m_type);
    type.Required("m_number", &RewardConfigItem::m_number);
}

void RewardConfig::Describe(Type<RewardConfig>& type) {
    type.Field("endlessModeCoinRatio", &RewardConfig::endlessModeCoinRatio);
    type.Field("rewards", &RewardConfig::rewards);
}

const RewardConfigItem* RewardConfig::GetRewardItem(std::string_view id) const {
    return FindRow(rewards, &RewardConfigItem::m_id, id);
}

// With several rows of one type, the first in table order decides.
int RewardConfig::GetRewardNumberByType(RewardType type) const {
    const RewardConfigItem* reward = FindRow(rewards, &RewardConfigItem::m_type, type);
    return reward ? reward->m_number : 0;
}

int RewardConfig::GetRewardNumberByItemType(CollectItemType type) const {
    // The names run against the numbers: Low maps to 2003 and High to 2001, so the mapping cannot
    // be replaced by arithmetic on the enum.
    switch (type) {
        case CollectItemType::Low: return GetRewardNumberByType(RewardType::Pick_ItemLowValue);
        case CollectItemType::Medium: return GetRewardNumberByType(RewardType::Pick_ItemMediumValue);
        case CollectItemType::High: return GetRewardNumberByType(RewardType::Pick_ItemHighValue);
        default: return 0;
    }
}

int RewardConfig::GetRewardNumberByMemberType(bool isVip) const {
    return GetRewardNumberByType(isVip ? RewardType::Pick_VIP : RewardType::Pick_Member);
}

}  // namespace torvane
