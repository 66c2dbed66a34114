#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace torvane {

class Camera;
class RectTransform;

/// Keeps a label that hangs in the world on the screen: clear of its sides, and of the bar along its top.
///
/// A label that would reach into that bar moves to `m_BelowAt` instead, if it may, and down out of the bar if it is
/// still in it there. Where a tutorial hand's glove or a label that first came up earlier lies over a place, the label
/// moves on past it, further to the side or down, or to the mirror image of `m_BelowAt` left for right. Distances are
/// in units of the screen's canvas. While the thing that its sheet hangs
/// from is off the screen, the label is put off the screen too, on the same side.
class UIKeepInView final : public Component {
public:
    static void Describe(Type<UIKeepInView>& type);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    /// What the label belongs to: the parent of its canvas.
    Node& Owner() const;
    /// Where the label is on the screen, from 0 to 1 each way.
    static Rect Footprint(const RectTransform& rect, const Camera& camera);
    /// How far to move the label, from 0 to 1 each way, to bring it within what is allowed, once it has been put in
    /// the first of its places that is clear of the top bar, of every tutorial hand's glove and of the labels that
    /// first came up before it, as far as it has moved on past them: at home, below, or below on the other side. Its
    /// area is then that at that place.
    Vec2 IntoView(RectTransform& rect, const Camera& camera, Rect& area, const Rect& allowed) const;
    /// How far to move it to take it off the screen on the side where its owner is.
    static Vec2 OutOfView(const Rect& area, Vec2 owner);

    float m_Margin = 24;
    float m_TopBand = 0;
    bool m_MayGoBelow = false;
    Vec2 m_BelowAt{0};
    Vec2 m_Home{0};
    /// Where it was last put on the screen, from 0 to 1 each way.
    Rect m_Shown{};

    /// In the order in which they first came up.
    static inline std::vector<const UIKeepInView*> s_Labels;
};

}  // namespace torvane
