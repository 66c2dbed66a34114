#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace torvane {

class CanvasGroup;

/// A part of the HUD that lies over the mountain, and gives way to it: while something that the level placed lies
/// under it or close by, a pickup still to be taken, a hazard, an animal or the climber himself, it fades until that
/// shows through, and lets taps through to it. It comes back once the mountain under it is bare again. A button that
/// is a way out keeps its taps however faded it is.
class UISeeThrough final : public Component {
public:
    static void Describe(Type<UISeeThrough>& type);

    /// What it draws lies over something of the level now, or nearly, whether it is shown or not.
    bool LiesOverSomething() const;
    /// Faded for what lies under it.
    bool IsSeeingThrough() const { return m_IsSeeingThrough; }

    /// How much of it shows while it gives way.
    float m_SeeThroughAlpha = 0.2f;
    /// How long it takes to fade either way.
    float m_FadeSeconds = 0.15f;
    /// Taps on it reach it even while it gives way.
    bool m_KeepsTaps = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    /// What it draws, on the screen.
    Rect DrawnRect() const;

    Ref<CanvasGroup> m_Group;
    bool m_IsSeeingThrough = false;
    float m_SecondsToNextLook = 0;
};

}  // namespace torvane
