#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace torvane {

class Image;
class RectTransform;
class ScrollView;

/// Glides and zooms the map's scroll view, and knows when it is at rest.
///
/// The peaks are part of the scene, where they have its sun and shadows, and not of the canvas. So the mover carries
/// the scene's node tagged "MapWorld" along with the view's content.
class ScrollRectMover final : public Component, public IDragHandler {
public:
    static inline Ref<ScrollRectMover> Instance;

    static void Describe(Type<ScrollRectMover>& type);

    /// Dragged, gliding or zooming.
    static bool IsMoving();
    /// At rest, and free to scroll.
    static bool IsAvailable() { return Instance && !Instance->m_IsUserDisable && !IsMoving(); }

    // These take effect at once if the duration is 0, or the mover is hidden.
    /// Brings a point of the world to the middle of the window.
    void MoveMap(const Vec3& position, float duration);
    /// Slides the map across the window by so many pixels, as far as it goes.
    void MoveMapBy(Vec2 pixels, float duration);
    void CenterOnItem(const Vec3& position, float duration, const Curve& curveX, const Curve& curveY);
    void ScaleMap(const Vec3& scale, float duration);

    void SetScrollEnable(bool on);
    void SetInteractableState(bool on);
    void SetAttachObjectsActive(bool on);

    static Vec3 GetWidgetWorldPoint(const RectTransform& widget);
    static Vec3 GetWorldPointInWidget(const RectTransform& widget, const Vec3& worldPoint);

    void OnBeginDrag(const PointerEvent&) override { m_IsDragging = true; }
    void OnEndDrag(const PointerEvent&) override { m_IsDragging = false; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override { CarryWorld(); }
    void OnDisable() override;

    void CarryWorld();
    Vec2 ScrollPositionCentredOn(const Vec3& position) const;
    /// Calls `show` once a frame with the elapsed fraction, which never reaches 1, and holds the player off meanwhile.
    Sequence CR_Animate(float duration, std::function<void(float)> show);
    Sequence CR_Scale(Vec3 scale, float duration);
    void SetScale(const Vec3& scale);

    Curve m_MovementTransitionSpeed;
    Ref<RectTransform> m_MaskTransform;
    Ref<ScrollView> m_ScrollRect;
    std::vector<Ref<Node>> m_AttachObjects;

    Ref<RectTransform> m_ScrollTransform;
    Ref<RectTransform> m_Content;
    Ref<Image> m_ViewPortImage;
    Ref<Node> m_World;
    SequenceHandle m_currentScrollerMove;
    SequenceHandle m_currentScrollerScale;
    bool m_IsDragging = false;
    bool m_IsUserDisable = false;
};

}  // namespace torvane
