#pragma once

#include "game/devtools/DebugKey.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {

/// The developer's menu of cheats and switches.
// TODO: only the interface so far.
class DebugMenu final : public UIGroup {
public:
    /// Always false in a full release.
    static bool GetDebugSwitch(DebugKey) { return false; }
};

}  // namespace torvane
