/*
 * Keeps two tallies of a run's pickups by item type, a count and a list of distinct ids, and turns
 * the counts into coins.
 */
#include "game/endless/EndlessLevelCollectionVO.h"

#include "game/core/Global.h"
#include "game/core/config/RewardConfig.h"
#include "game/world/pickups/InGamePickup.h"

namespace torvane {

void EndlessLevelCollectionVO::SubmitCollectedPickup(const InGamePickup& pickup) {
    if (!InGamePickupVO::IsPickupAsCollection(pickup.m_id)) return;
    UpdateCollectionCount(pickup.ItemType(), 1);
    UpdateCollectionId(pickup.ItemType(), pickup.m_id);
}

void EndlessLevelCollectionVO::UpdateCollectionCount(CollectItemType type, int count) {
    // The addition happens inside the log's argument, so this line cannot be dropped as mere
    // logging. A type not seen before starts from 0.
    Log::Info("<color=#00ff00>------> Pick item[{0}] count: {1} </color>", EnumName(type),
              m_collectionCounts[type] += count);
}

void EndlessLevelCollectionVO::UpdateCollectionId(CollectItemType type, const std::string& id) {
    std::vector<std::string>& ids = m_collectionIds[type];
    if (std::ranges::count(ids, id) == 0) ids.push_back(id);
}

int EndlessLevelCollectionVO::GetItemCount(CollectItemType type) const {
    const auto found = m_collectionCounts.find(type);
    return found == m_collectionCounts.end() ? 0 : found->second;
}

// The span looks into the stored list, so use it before UpdateCollectionId adds another id of that
// type.
std::span<const std::string> EndlessLevelCollectionVO::GetItemIds(CollectItemType type) const {
    const auto found = m_collectionIds.find(type);
    return found == m_collectionIds.end() ? std::span<const std::string>() : found->second;
}

int EndlessLevelCollectionVO::GetRewardsForItems(CollectItemType type) const {
    const RewardConfig& rewards = Global::RewardConfig();
    const float coinsEach = rewards.endlessModeCoinRatio * static_cast<float>(rewards.GetRewardNumberByItemType(type));
    // Rounded up for one item and then multiplied: a ratio of 0.5 on a reward of 3 gives 1.5, so 2
    // coins each and 8 for four items, not 6.
    return CeilToInt(coinsEach) * GetItemCount(type);
}

}  // namespace torvane
