/*
 * Adds a warning to the base class's collection when the pickup's type is still NotSet; the pickup
 * is collected all the same.
 */
#include "game/world/pickups/PickupLinear.h"

namespace torvane {

REGISTER_COMPONENT(PickupLinear);

void PickupLinear::Describe(Type<PickupLinear>& type) {
    type.Extends<Pickup>();
    type.Field("m_LinearPickupType", &PickupLinear::m_LinearPickupType);
}

void PickupLinear::CollectPickup() {
    Pickup::CollectPickup();
    if (m_LinearPickupType == LinearPickupType::NotSet)
        Log::Warning("Collected a linear pickup but it's type was not set - the level needs editing to address this");
}

}  // namespace torvane
