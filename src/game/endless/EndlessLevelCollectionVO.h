#pragma once

#include <map>
#include <span>

#include "game/world/pickups/CollectItemType.h"

namespace torvane {

class InGamePickup;

/// The items collected in one endless run, by value.
class EndlessLevelCollectionVO {
public:
    /// A survivor does not count.
    void SubmitCollectedPickup(const InGamePickup& pickup);
    void UpdateCollectionCount(CollectItemType type, int count);
    void UpdateCollectionId(CollectItemType type, const std::string& id);

    int GetItemCount(CollectItemType type) const;
    /// Each id once, however often it was picked up.
    std::span<const std::string> GetItemIds(CollectItemType type) const;
    /// Coins.
    int GetRewardsForItems(CollectItemType type) const;

private:
    std::map<CollectItemType, int> m_collectionCounts;
    std::map<CollectItemType, std::vector<std::string>> m_collectionIds;
};

}  // namespace torvane
