#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// An author's note of how a panel ranks among others.
class UIPanelPriority final : public Component {
public:
    static void Describe(Type<UIPanelPriority>& type);

    int Priority = 0;
};

}  // namespace torvane
