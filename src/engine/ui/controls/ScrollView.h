#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/Widget.h"

namespace torvane {

/// What happens at the content's ends.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };
ENUM_NAMES(ScrollMovement, Unrestricted, Elastic, Clamped)

/// Moves a content rectangle behind a viewport by dragging, coasting and the wheel, in real time.
/// Its drag and scroll handlers may be called to hand it another control's gesture.
class ScrollView final : public Widget, public IDragHandler, public IScrollHandler {
public:
    static void Describe(Type<ScrollView>& type);

    /// With the new normalised position.
    Event<Vec2> OnScrolled;

    Ref<RectTransform> Content() const { return m_Content; }
    /// The view's own rectangle, unless another was set.
    Ref<RectTransform> Viewport() const { return m_Viewport ? m_Viewport : GetRect(); }
    bool IsHorizontal() const { return m_Horizontal; }
    bool IsVertical() const { return m_Vertical; }
    ScrollMovement Movement() const { return m_Movement; }
    void SetMovement(ScrollMovement movement) { m_Movement = movement; }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. Setting works on a disabled view too.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

    /// In canvas units a second.
    Vec2 Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = Vec2(0); }

    void OnGrab() override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_Drag.reset(); }
    void OnScroll(const PointerEvent& event) override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Drag {
        Vec2 grip;          // the pointer, from the content's origin
        Vec2 lastPosition;  // of the content, a frame ago
    };

    Vec2 Axes() const { return {m_Horizontal, m_Vertical}; }
    Vec2 ContentPosition() const { return XY(m_Content->GetNode().LocalPosition()); }
    void MoveContent(Vec2 position);
    /// The positions at which the content covers the viewport.
    Rect Travel() const;
    Vec2 Overshoot(Vec2 position) const;
    std::optional<Vec2> ToContentSpace(Vec2 screenPoint) const;
    void TrackVelocity(float seconds);
    void Coast(float seconds);

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    ScrollMovement m_Movement = ScrollMovement::Elastic;
    bool m_Inertia = true;
    float m_WheelStep = 90;  // canvas units a notch

    Vec2 m_Velocity{0};
    std::optional<Drag> m_Drag;
};

}  // namespace torvane
