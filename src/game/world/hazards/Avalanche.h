#pragma once

#include "game/world/base/SceneObject.h"

namespace torvane {

/// Snow that sweeps down the face.
// TODO: only the interface so far.
class Avalanche final : public SceneObject {};

}  // namespace torvane
