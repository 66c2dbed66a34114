#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace torvane {

/// A line that pops up for a moment and takes no input. It comes up low in the middle, over the way already climbed
/// in a level. Where controls lie there, as on a screen whose buttons are at its foot, it rises just above them, so
/// that it hides neither what the player is to press nor the title at the head of the screen; only where they reach
/// up to the middle of the screen does it go below the top bar instead. Buttons seen through the shade of a dialog
/// count too, as the player presses them next.
class ToastOverlay final : public Component {
public:
    static void Describe(Type<ToastOverlay>& type);

    void OnUpdate() override;

private:
    /// Where the pill lies on the screen, in pixels, as it is once it has popped up in full where it is now.
    Rect PoppedUpArea() const;
    /// The top, in pixels, of the highest control in sight under the popped-up pill.
    std::optional<float> TopOfCoveredControls() const;
    /// Lifts the pill to stand this far clear above a height in pixels; false, leaving it, if that is too high.
    bool RiseAbove(float top);
    void GoHigh();

    Ref<Node> m_Pill;
    /// Its other place: the top of the pill this far below the top of the screen.
    float m_HighBelowTop = 280;
    /// Between the pill and the controls that it rises above.
    float m_GapAboveControls = 16;
    bool m_IsHigh = false;
};

}  // namespace torvane
