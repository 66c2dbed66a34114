/*
 * Moves an element once, on creation, by an authored offset if the screen has one exact pixel
 * size.
 */
#include "game/ui/layout/UIAdjustPosForDevice.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace torvane {
namespace {

constexpr Vec2i kNotchedScreenPixels{1125, 2436};

}  // namespace

REGISTER_COMPONENT(UIAdjustPosForDevice);

void UIAdjustPosForDevice::Describe(Type<UIAdjustPosForDevice>& type) {
    type.Field("m_OffsetForIphoneX", &UIAdjustPosForDevice::m_OffsetForIphoneX);
    type.Field("m_DebugForceAdjustment", &UIAdjustPosForDevice::m_DebugForceAdjustment);
}

void UIAdjustPosForDevice::OnCreate() {
    // Width and height must both match, so the same screen turned to 2436 by 1125 is left alone.
    // The debug flag applies the shift on any screen.
    if (Screen::Size() != kNotchedScreenPixels && !m_DebugForceAdjustment) return;
    Log::Info(
        "According to screen resolution, we are running on iphone X, so shifting HUD element {} by this offset: "
        "({:.1f}, {:.1f})",
        GetNode().Name(), m_OffsetForIphoneX.x, m_OffsetForIphoneX.y);
    RectTransform& rect = RectTransform::Of(GetNode());
    // The offset adds to the authored position: (0, -20) with an offset of (0, -60) gives (0,
    // -80).
    rect.SetAnchoredPosition(rect.AnchoredPosition() + m_OffsetForIphoneX);
}

}  // namespace torvane
