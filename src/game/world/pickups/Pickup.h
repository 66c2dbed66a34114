#pragma once

#include "game/world/base/SceneObject.h"

namespace torvane {

/// Something that the climber collects.
// TODO: only the interface so far.
class Pickup : public SceneObject {};

}  // namespace torvane
