#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// A line that pops up for a moment and takes no input. It comes up low in the middle, over the way already climbed
/// in a level; where a control lies there, as on a screen whose buttons are at its foot, it goes below the top bar
/// instead, so that it never hides what the player is to press.
class ToastOverlay final : public Component {
public:
    static void Describe(Type<ToastOverlay>& type);

    void OnUpdate() override;

private:
    /// Whether the pill, popped up in full where it is now, lies over a control that a finger could press.
    bool CoversAControl() const;

    Ref<Node> m_Pill;
    /// Its other place: the top of the pill this far below the top of the screen.
    float m_HighBelowTop = 280;
    bool m_IsHigh = false;
};

}  // namespace torvane
