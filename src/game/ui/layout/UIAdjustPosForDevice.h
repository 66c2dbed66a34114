#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Shifts an element clear of the notch, on the one screen size that is known to have one.
class UIAdjustPosForDevice final : public Component {
public:
    static void Describe(Type<UIAdjustPosForDevice>& type);

private:
    void OnCreate() override;

    Vec2 m_OffsetForIphoneX{0};
    bool m_DebugForceAdjustment = false;
};

}  // namespace torvane
