/*
 * Pans the map by writing the scroll view's normalized position and zooms it by scaling the view's
 * own node, copying the result to the scene's world node after each step. A pan and a zoom are
 * separate sequences that may run side by side, and a new one stops the earlier one of its kind.
 * Both run through CR_Animate, which disables the view while it works and then restores it
 * according to m_IsUserDisable. OnCreate must have gathered the view's parts before anything else
 * is called.
 */
#include "game/menus/map/ScrollRectMover.h"

#include "engine/base/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/GlobalEvents.h"

namespace torvane {
namespace {

constexpr std::string_view kWorldTag = "MapWorld";

}  // namespace

REGISTER_COMPONENT(ScrollRectMover);

void ScrollRectMover::Describe(Type<ScrollRectMover>& type) {
    type.Order(-1);  // after the view has coasted, and before the pop-ups follow the peaks
    type.Required("m_MovementTransitionSpeed", &ScrollRectMover::m_MovementTransitionSpeed);
    type.Required("m_MaskTransform", &ScrollRectMover::m_MaskTransform);
    type.Required("m_ScrollRect", &ScrollRectMover::m_ScrollRect);
    type.Field("m_AttachObjects", &ScrollRectMover::m_AttachObjects);
    type.State("m_IsDragging", &ScrollRectMover::m_IsDragging);
    type.State("m_IsUserDisable", &ScrollRectMover::m_IsUserDisable);
}

void ScrollRectMover::OnCreate() {
    // A second mover removes its own node and leaves the first one in Instance.
    if (Instance) return Destroy(GetNode());
    Instance = this;
    m_ScrollTransform = m_ScrollRect->GetRect();
    m_Content = m_ScrollRect->Content();
    m_ViewPortImage = m_ScrollRect->Viewport()->GetComponent<Image>();
    m_World = Scenes::FindWithTag(kWorldTag);
    // The viewport takes no touches until the main menu reports that it is ready.
    SetInteractableState(false);
}

void ScrollRectMover::OnStart() {
    GlobalEvents::OnMainMenuReady.Subscribe(this, [this] { SetInteractableState(true); });
    GlobalEvents::OnSubMenuCleard.Subscribe(this, [this] { SetInteractableState(true); });
    GlobalEvents::OnSubMenuShown.Subscribe(this, [this](Ref<UIGroupSubMenu> screen) { SetInteractableState(!screen); });
}

void ScrollRectMover::OnDisable() {
    // Whatever was under way ends here, without getting to hand the view back.
    m_IsDragging = false;
    if (m_ScrollRect) SetScrollEnable(!m_IsUserDisable);
}

bool ScrollRectMover::IsMoving() {
    // The view's own coasting after a drag is not counted as moving.
    return Instance && (Instance->m_IsDragging || Instance->m_currentScrollerMove.IsRunning() ||
                        Instance->m_currentScrollerScale.IsRunning());
}

void ScrollRectMover::CarryWorld() {
    if (!m_World) return;
    const Node& content = m_Content->GetNode();
    // Only x and y follow the content; the world node keeps its own depth.
    m_World->SetPosition(WithZ(content.Position2D(), m_World->Position().z));
    // The content's world scale is taken because the zoom is set on the view's node, not on the
    // content itself.
    m_World->SetLocalScale(content.WorldScale());
}

void ScrollRectMover::MoveMap(const Vec3& position, float duration) {
    CenterOnItem(position, duration, m_MovementTransitionSpeed, m_MovementTransitionSpeed);
}

void ScrollRectMover::MoveMapBy(Vec2 pixels, float duration) {
    // What now lies that far the other way from the middle is brought to the middle.
    const RectTransform& mask = *m_MaskTransform;
    // To slide the map 50 pixels to the right, the point 50 pixels left of the middle is centred.
    // If the screen point has no counterpart on the mask, nothing moves.
    const std::optional<Vec2> there = mask.ScreenToLocal(mask.ScreenCenter() - pixels);
    if (there) MoveMap(mask.GetNode().PointToWorld(WithZ(*there)), duration);
}

void ScrollRectMover::CenterOnItem(const Vec3& position, float duration, const Curve& curveX, const Curve& curveY) {
    // The glide starts from wherever the map is now, so one that interrupts another carries on
    // without a jump.
    const Vec2 start = m_ScrollRect->NormalizedPosition();
    const Vec2 target = ScrollPositionCentredOn(position);
    const auto scrollTo = [this](Vec2 place) {
        m_ScrollRect->SetNormalizedPosition(place);
        CarryWorld();
    };
    m_currentScrollerMove.Stop();
    if (duration == 0 || !GetNode().IsActive()) {
        scrollTo(target);
        // A glide stopped just above never reached its own hand-back, so the jump has to enable
        // the view again.
        return SetScrollEnable(!m_IsUserDisable);
    }
    m_currentScrollerMove = StartSequence(CR_Animate(
        duration, [=](float t) { scrollTo(start + Vec2(curveX.Evaluate(t), curveY.Evaluate(t)) * (target - start)); }));
}

Vec2 ScrollRectMover::ScrollPositionCentredOn(const Vec3& position) const {
    // Both points are measured in the view's own space, so the current zoom does not distort the
    // distance between them.
    const Vec3 centre = GetWorldPointInWidget(*m_ScrollTransform, GetWidgetWorldPoint(*m_MaskTransform));
    const Vec2 offset = XY(centre - GetWorldPointInWidget(*m_ScrollTransform, position));
    // This is how far the content overhangs the view, the distance that normalized positions 0 to
    // 1 span. With content 3000 wide in a view of 1000, travel is 2000; a point 500 right of the
    // middle gives an offset of -500, and the position goes from 0.5 to 0.75.
    const Vec2 travel = m_Content->Size() - m_ScrollTransform->Size();
    const glm::bvec2 scrolls{m_ScrollRect->IsHorizontal() && travel.x > 0, m_ScrollRect->IsVertical() && travel.y > 0};
    // An axis that cannot scroll takes the 0 from the mix, so a division by zero travel never
    // reaches the result.
    const Vec2 target = m_ScrollRect->NormalizedPosition() - glm::mix(Vec2(0), offset / travel, scrolls);
    // Clamping means that a point near the map's edge may end up off the middle.
    return m_ScrollRect->Movement() == ScrollMovement::Unrestricted ? target : glm::clamp(target, 0.0f, 1.0f);
}

void ScrollRectMover::ScaleMap(const Vec3& scale, float duration) {
    m_currentScrollerScale.Stop();
    if (!GetNode().IsActive()) return SetScale(scale);
    m_currentScrollerScale = StartSequence(CR_Scale(scale, duration));
}

Sequence ScrollRectMover::CR_Scale(Vec3 scale, float duration) {
    // Steps in between are uniform and use x alone; only the last call applies the full vector.
    const float from = m_ScrollTransform->GetNode().LocalScale().x;
    co_await CR_Animate(duration, [=, this](float t) {
        SetScale(Vec3(LerpUnclamped(from, scale.x, m_MovementTransitionSpeed.Evaluate(t))));
    });
    // The animated fraction stops short of 1, so the exact scale has to be set here.
    SetScale(scale);
}

void ScrollRectMover::SetScale(const Vec3& scale) {
    m_ScrollTransform->GetNode().SetLocalScale(scale);
    CarryWorld();
}

Sequence ScrollRectMover::CR_Animate(float duration, std::function<void(float)> show) {
    m_ScrollRect->SetEnabled(false);
    const float start = Clock::Time();
    // With a duration of 0 the loop body is not entered, so nothing is divided by zero.
    while (Clock::Time() < start + duration) {
        show((Clock::Time() - start) / duration);
        co_await EndOfFrame();
    }
    SetScrollEnable(!m_IsUserDisable);
}

void ScrollRectMover::SetScrollEnable(bool on) {
    // The flag keeps the caller's wish. CR_Animate disables the view directly, without touching
    // it, so passing !m_IsUserDisable back here restores the view and leaves the wish unchanged.
    m_IsUserDisable = !on;
    m_ScrollRect->SetEnabled(on);
}

void ScrollRectMover::SetInteractableState(bool on) {
    // This stops touches on the viewport only; MoveMap and ScaleMap still work.
    m_ViewPortImage->SetRaycastTarget(on);
}

void ScrollRectMover::SetAttachObjectsActive(bool on) {
    for (const Ref<Node>& attached : m_AttachObjects) {
        if (attached) attached->SetActive(on);
    }
}

Vec3 ScrollRectMover::GetWidgetWorldPoint(const RectTransform& widget) {
    return widget.WorldCenter();
}

Vec3 ScrollRectMover::GetWorldPointInWidget(const RectTransform& widget, const Vec3& worldPoint) {
    return widget.GetNode().PointToLocal(worldPoint);
}

}  // namespace torvane
