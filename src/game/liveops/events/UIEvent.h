#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

/// The map's way into the seasonal event that is running.
// TODO: only the interface so far.
class UIEvent final : public UIGroup {
public:
    static void DebugAddEventItem() {}
};

}  // namespace torvane
