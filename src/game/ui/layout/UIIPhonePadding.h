#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Draws an element in from the top and bottom of a screen with a notch.
class UIIPhonePadding final : public Component {
public:
    static constexpr float PADDING_FOR_IPHONEX_TOP = 50;
    static constexpr float PADDING_FOR_IPHONEX_BOT = -50;

private:
    void OnCreate() override;
};

}  // namespace torvane
