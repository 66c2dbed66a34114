#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "game/world/pickups/CollectItemType.h"

namespace torvane {

struct CollectionConfigItem;

/// The items that an endless level may scatter, by how much they are worth.
class CollectionsForEndless {
public:
    using Row = const CollectionConfigItem*;

    explicit CollectionsForEndless(std::vector<Row> rows);

    std::span<const Row> GetItemsByType(CollectItemType type) const;
    /// Null if there is none of that worth.
    Row RandomGetItem(CollectItemType type) const;

    std::string zoneId;
    std::vector<Row> collections;

private:
    std::map<CollectItemType, std::vector<Row>> m_collectionLib;
};

}  // namespace torvane
