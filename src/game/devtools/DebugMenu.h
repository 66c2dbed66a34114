#pragma once

#include "engine/scene/Component.h"
#include "game/devtools/DebugKey.h"

namespace torvane {

/// The developer's menu of cheats and switches.
// TODO: only the interface so far.
class DebugMenu final : public Component {
public:
    /// Always false in a full release.
    static bool GetDebugSwitch(DebugKey) { return false; }
};

}  // namespace torvane
