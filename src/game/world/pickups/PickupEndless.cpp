/*
 * Gives an endless pickup its item type and its artwork. InitialiseItemType should run before the
 * other two methods, because both name the type in their log lines. Until then the type is
 * Unknown.
 */
#include "game/world/pickups/PickupEndless.h"

#include "engine/render/Renderer.h"
#include "game/endless/EndlessModeManager.h"

namespace torvane {

REGISTER_COMPONENT(PickupEndless);

void PickupEndless::Describe(Type<PickupEndless>& type) {
    type.Extends<Pickup>();
    type.Field("m_ItemType", &PickupEndless::m_ItemType);
}

void PickupEndless::InitialiseItemType(CollectItemType type) {
    // Without the endless manager the call only logs, and the type stays as it was.
    if (!EndlessModeManager::instance) {
        return Log::Error(
            "EndlessModeManager doesn't exists. Must be trying to initialise PickupItems in a mode that isn't endless. "
            "This functionality isn't supported yet.");
    }
    m_ItemType = type;
}

void PickupEndless::CollectPickup() {
    Pickup::CollectPickup();
    Log::Info("Collected PickupItem of type: {}", EnumName(m_ItemType));
}

void PickupEndless::SpawnArtObject(Ref<Node> artPrefab) {
    Node& node = GetNode();
    // The copy becomes a child of this node at the same position and rotation, so it follows the
    // pickup.
    const Ref<Node> art = Instantiate(artPrefab, node.Position(), node.Rotation(), node);
    m_PickupObjectRenderer = art->GetComponent<Renderer>();
    if (!m_PickupObjectRenderer) {
        Log::Error("Could not get renderer for art prefab: {} provided for pickupItem: {} of type: {}",
                   artPrefab->Name(), node.Name(), EnumName(m_ItemType));
        Destroy(art);
    }
    Log::Info("Instantiated pickup item art asset: {} from prefab: {}", art->Name(), artPrefab->Name());
}

}  // namespace torvane
