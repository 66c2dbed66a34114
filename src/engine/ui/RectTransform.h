#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Insets.h"

namespace torvane {

/// A node's rectangle on a canvas, held to its parent's by anchors. The node's origin is the rectangle's pivot.
///
/// Every change shows at once, in descendants too. Moving the node itself moves the rectangle.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);
    /// The node's rectangle. A node without one is given one that fills its parent.
    static RectTransform& Of(Node& node);

    /// In the node's own space.
    Rect LocalRect() const { return {-m_Pivot * Size(), (1.0f - m_Pivot) * Size()}; }
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Whatever the anchors are.
    void SetSize(Vec2 size) { SetSizeDelta(m_SizeDelta + (size - Size())); }
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger than its anchors the rectangle is: its size, unless it stretches.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 delta) { Change(m_SizeDelta, delta); }
    Anchors GetAnchors() const { return m_Anchors; }
    void SetAnchors(Anchors anchors) { Change(m_Anchors, anchors); }
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot) { Change(m_Pivot, pivot); }

    /// The bottom-left corner from the lower anchor, and the top-right corner from the upper one.
    Vec2 OffsetMin() const { return AnchoredPosition() - m_SizeDelta * m_Pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_SizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void FillParent();

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const { return GetNode().PointToWorld(WithZ(LocalRect().Center())); }

    // Screen points are pixels from the bottom left. These hold on any kind of canvas.

    /// Nothing when the rectangle is on no canvas, or is scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    Vec2 ScreenCenter() const { return LocalToScreen(LocalRect().Center()); }
    /// A part of it, given in its own units, as the rectangle of the screen that holds it; the whole by default.
    Rect ScreenRect(const Rect& local) const;
    Rect ScreenRect() const { return ScreenRect(LocalRect()); }
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// Draws the node and its descendants this far down without moving them, as a pressed button does.
    float Dip() const { return m_Dip; }
    void SetDip(float dip);

    void OnEnable() override { Rejoin(); }
    void OnDisable() override;
    void OnReparented() override { Rejoin(); }
    void OnReordered() override { Rejoin(); }

private:
    // What content writes. Each leaves alone the axes that it does not suit, so that overrides combine.
    void AnchorAt(Anchors anchors);
    void SetFixedSize(Vec2 size);
    Insets Margin() const;
    void SetMargin(Insets margin);

    template <class T>
    void Change(T& setting, const T& value) {
        m_AnchoredPosition = AnchoredPosition();
        m_PlacedAt = XY(GetNode().LocalPosition());
        setting = value;
        Place();
    }

    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Place();
    void Rejoin();
    void NotifyResized();

    Anchors m_Anchors;
    Vec2 m_Pivot{0.5f};
    Vec2 m_AnchoredPosition{0};
    Vec2 m_SizeDelta{100};
    float m_Dip = 0;

    // How things stood when the node was last placed, which tells what others have done to it since.
    Ref<Node> m_PlacedIn;
    Rect m_PlacedParentRect;
    Rect m_PlacedRect;
    Vec2 m_PlacedAt{0};
};

}  // namespace torvane
