#pragma once

#include "game/world/pickups/Pickup.h"

namespace torvane {

/// Which of the level's three pickup ids a pickup takes.
enum class LinearPickupType { NotSet, P_1, P_2, P_3 };
ENUM_NAMES(LinearPickupType, NotSet, P_1, P_2, P_3)

/// One of the three pickups of a level that ends at a flag.
class PickupLinear final : public Pickup {
public:
    static void Describe(Type<PickupLinear>& type);

    LinearPickupType GetPickupType() const { return m_LinearPickupType; }

private:
    void CollectPickup() override;

    LinearPickupType m_LinearPickupType = LinearPickupType::NotSet;
};

}  // namespace torvane
