/*
 * Sorts item rows into lists by worth once, at construction, so that a lookup or a random pick
 * need not search them all.
 */
#include "game/world/pickups/CollectionsForEndless.h"

#include "engine/base/Random.h"
#include "game/core/config/CollectionConfig.h"

namespace torvane {

CollectionsForEndless::CollectionsForEndless(std::vector<Row> rows) : collections(std::move(rows)) {
    // Reads the member, as the parameter has been moved from. Rows added to collections later do
    // not reach this index.
    for (const Row row : collections) m_collectionLib[row->m_type].push_back(row);
}

std::span<const CollectionsForEndless::Row> CollectionsForEndless::GetItemsByType(CollectItemType type) const {
    const auto found = m_collectionLib.find(type);
    return found == m_collectionLib.end() ? std::span<const Row>() : found->second;
}

CollectionsForEndless::Row CollectionsForEndless::RandomGetItem(CollectItemType type) const {
    const std::span<const Row> rows = GetItemsByType(type);
    return rows.empty() ? nullptr : Random().Pick(rows);
}

}  // namespace torvane
