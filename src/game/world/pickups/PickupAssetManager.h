#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Binds the level's pickups to their survivors and items.
// TODO: only the interface so far.
class PickupAssetManager final : public Component {
public:
    static void Setup(Node&) {}
};

}  // namespace torvane
