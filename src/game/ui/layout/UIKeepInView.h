#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace torvane {

class Camera;
class RectTransform;

/// Keeps a label that hangs in the world on the screen: clear of its sides, and of the bar along its top.
///
/// A label that would reach into that bar moves to `m_BelowAt` instead, if it may, and down out of the bar if it is
/// still in it there. Distances are in units of the screen's canvas. While the thing that its sheet hangs from is off
/// the screen, the label is put off the screen too, on the same side.
class UIKeepInView final : public Component {
public:
    static void Describe(Type<UIKeepInView>& type);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    /// What the label belongs to: the parent of its canvas.
    Node& Owner() const;
    /// Where the label is on the screen, from 0 to 1 each way.
    static Rect Footprint(const RectTransform& rect, const Camera& camera);
    /// How far to move the label, from 0 to 1 each way, to bring it within what is allowed, once it has gone below
    /// if it would reach into the top bar; its area is then that below.
    Vec2 IntoView(RectTransform& rect, const Camera& camera, Rect& area, const Rect& allowed) const;
    /// How far to move it to take it off the screen on the side where its owner is.
    static Vec2 OutOfView(const Rect& area, Vec2 owner);

    float m_Margin = 24;
    float m_TopBand = 0;
    bool m_MayGoBelow = false;
    Vec2 m_BelowAt{0};
    Vec2 m_Home{0};
};

}  // namespace torvane
