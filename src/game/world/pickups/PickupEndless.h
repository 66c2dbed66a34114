#pragma once

#include "game/world/pickups/CollectItemType.h"
#include "game/world/pickups/Pickup.h"

namespace torvane {

/// An item that the endless mountain scatters.
class PickupEndless final : public Pickup {
public:
    static void Describe(Type<PickupEndless>& type);

    CollectItemType GetItemType() const { return m_ItemType; }
    void InitialiseItemType(CollectItemType type);
    /// Shows a copy of that template as the pickup.
    void SpawnArtObject(Ref<Node> artPrefab);

private:
    void CollectPickup() override;

    CollectItemType m_ItemType = CollectItemType::Unknown;
};

}  // namespace torvane
