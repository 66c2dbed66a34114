#pragma once

#include "game/world/base/SceneObject.h"

namespace torvane {

/// Heats whatever is in it.
// TODO: only the interface so far.
class LavaPatch final : public SceneObject {
public:
    bool IsHasCoolant = false;
};

}  // namespace torvane
