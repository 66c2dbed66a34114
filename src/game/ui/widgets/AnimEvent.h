#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Hands an animation's events to whoever is listening.
class AnimEvent final : public Component {
public:
    static void Describe(Type<AnimEvent>& type);

    void OnFrameEvent(const std::string& key);

    std::function<void(const std::string& key)> onEventHandler;
};

}  // namespace torvane
