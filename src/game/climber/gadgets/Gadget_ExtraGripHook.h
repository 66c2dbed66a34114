#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Makes the extra grip hook seen and heard.
// TODO: only the interface so far.
class Gadget_ExtraGripHook final : public Component {
public:
    static void TriggerHookSound(float /*delay*/) {}
};

}  // namespace torvane
