#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Plays its node's effect on every accepted tap, so that the player has an answer before the hook arrives.
class HookTargetMarker final : public Component {
    void OnCreate() override;
};

}  // namespace torvane
