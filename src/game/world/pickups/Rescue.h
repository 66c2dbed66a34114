#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Sends the helicopters that lift survivors off the mountain.
// TODO: only the interface so far.
class Rescue final : public Component {
public:
    static inline Ref<Rescue> instance;

    static void Setup() {}
};

}  // namespace torvane
