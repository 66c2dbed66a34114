#pragma once

#include "game/world/base/PhysicalObject.h"

namespace torvane {

/// A rock or icicle that breaks free and falls.
// TODO: only the interface so far.
class Collapser : public PhysicalObject {
public:
    static inline Event<> OnCollapserTriggered;
};

}  // namespace torvane
