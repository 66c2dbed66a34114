#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// The coolant's badge over the climber.
// TODO: only the interface so far.
class UICoolant final : public Component {
public:
    void SetIma(bool /*warning*/) {}
};

}  // namespace torvane
