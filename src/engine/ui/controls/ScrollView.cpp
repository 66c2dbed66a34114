/*
 * Scrolls content by moving its node within the range that Travel works out afresh from the
 * current rectangles. Dragging, the wheel, coasting and SetNormalizedPosition all end in
 * MoveContent, which raises OnScrolled. While m_Drag is set, each late update measures the speed
 * of the content; once it is gone, Coast spends that speed and springs back any overshoot.
 * Positions are in the space of the content's parent.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/ui/graphics/Affine.h"

namespace torvane {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kRestSpeed = 4;          // canvas units a second
constexpr float kRestOvershoot = 0.05f;  // canvas units
constexpr float kSpringSeconds = 0.1f;
constexpr float kVelocitySmoothingSeconds = 0.06f;
// Just past the end, content follows the pointer at this share of its movement.
constexpr float kRubberSlope = 0.55f;

/// How far content shows beyond its end when it is pulled this far: ever less, and never the whole view.
Vec2 Rubber(Vec2 pull, Vec2 viewSize) {
    // In a view 200 long, a pull of 100 shows 55 / 1.275, about 43, and a pull of 1000 about 147.
    // The lower bound of 1 keeps an empty view from dividing by zero.
    return pull * kRubberSlope / (glm::abs(pull) * kRubberSlope / glm::max(viewSize, 1.0f) + 1.0f);
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Extends<Widget>();
    type.Required("content", &ScrollView::m_Content);
    type.Field("viewport", &ScrollView::m_Viewport);
    type.Field("horizontal", &ScrollView::m_Horizontal);
    type.Field("vertical", &ScrollView::m_Vertical);
    type.Field("movement", &ScrollView::m_Movement);
    type.Field("inertia", &ScrollView::m_Inertia);
    type.Field("wheelStep", &ScrollView::m_WheelStep);
    type.State("velocity", &ScrollView::m_Velocity);
}

Rect ScrollView::Travel() const {
    const Node& content = m_Content->GetNode();
    const Affine parentToView = Affine::Between(*content.Parent(), Viewport()->GetNode());
    const Rect window = Viewport()->LocalRect();
    const Rect view{parentToView.Undo(window.min).value_or(Vec2(0)), parentToView.Undo(window.max).value_or(Vec2(0))};
    // Only the linear part is applied, which leaves the extent relative to the content's own
    // position.
    const Rect extent = Affine{Affine::Of(content).linear} * m_Content->LocalRect();

    // Content smaller than the view rests where its pivot says.
    const Vec2 lowest = view.max - extent.max;
    const Vec2 highest = view.min - extent.min;
    // For a view from 0 to 100 and centred content 300 long, lowest is -50 and highest 150. At 60
    // long they cross, 70 and 30, and both ends become the rest position, 50.
    const Vec2 rest = glm::mix(highest, lowest, m_Content->Pivot());
    return {glm::min(lowest, rest), glm::max(highest, rest)};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    if (m_Movement == ScrollMovement::Unrestricted) return Vec2(0);
    const Rect travel = Travel();
    return (position - glm::clamp(position, travel.min, travel.max)) * Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
    SettleLayout();
    const Rect travel = Travel();
    const glm::bvec2 moves = glm::greaterThan(travel.Size(), Vec2(kLayoutTolerance));
    // Zero is the left or bottom end, where the position is highest: with travel from -50 to 150,
    // position 100 gives 0.25. An axis with no travel gives 0, and its quotient is discarded.
    return glm::mix(Vec2(0), (travel.max - ContentPosition()) / travel.Size(), moves);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Waiting layout could still change the content's size, and with it the travel.
    SettleLayout();
    StopMovement();
    const Rect travel = Travel();
    const glm::bvec2 moves = glm::greaterThan(travel.Size(), Vec2(kLayoutTolerance));
    MoveContent(glm::mix(ContentPosition(), travel.max - travel.Size() * position, moves));
}

void ScrollView::MoveContent(Vec2 position) {
    if (position == ContentPosition()) return;
    Node& content = m_Content->GetNode();
    content.SetLocalPosition(WithZ(position, content.LocalPosition().z));
    // Finding the normalized position settles layout, so it is skipped when nobody listens.
    if (OnScrolled.HasHandlers()) OnScrolled.Raise(NormalizedPosition());
}

std::optional<Vec2> ScrollView::ToContentSpace(Vec2 screenPoint) const {
    return RectTransform::Of(*m_Content->GetNode().Parent()).ScreenToLocal(screenPoint);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Grips where the pointer was before this frame's movement, since OnDrag follows in the same
    // frame. If the pointer went from 6 to 12 pixels away from the press, content moves by 6 and
    // does not jump by 12.
    const std::optional<Vec2> pointer = ToContentSpace(event.position - event.delta);
    if (!pointer || !IsLive()) return;
    StopMovement();
    m_Drag = Drag{*pointer - ContentPosition(), ContentPosition()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> pointer = ToContentSpace(event.position);
    if (!pointer || !m_Drag) return;
    // Worked out from the grip each time, not added up, so content pulled past its end meets the
    // pointer again on the way back.
    const Vec2 wanted = glm::mix(ContentPosition(), *pointer - m_Drag->grip, glm::bvec2(Axes()));
    const Vec2 pull = Overshoot(wanted);
    const Vec2 give = m_Movement == ScrollMovement::Elastic ? Rubber(pull, Viewport()->Size()) : Vec2(0);
    MoveContent(wanted - pull + give);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!IsLive()) return;
    // Most wheels have one axis, which serves whichever the view has.
    const Vec2 notches = m_Vertical ? event.scroll : Vec2(event.scroll.x - event.scroll.y, 0);
    const Vec2 wanted = ContentPosition() - notches * m_WheelStep * Axes();
    StopMovement();
    // The wheel stops dead at the ends, even when movement is elastic.
    MoveContent(wanted - Overshoot(wanted));
}

void ScrollView::OnDisable() {
    // Later drag events are then ignored until a new drag begins.
    m_Drag.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Clock::RealDeltaTime();
    // TrackVelocity divides by the time passed, so a frame of no length is skipped.
    if (seconds > 0) m_Drag ? TrackVelocity(seconds) : Coast(seconds);
}

void ScrollView::TrackVelocity(float seconds) {
    const Vec2 moved = ContentPosition() - std::exchange(m_Drag->lastPosition, ContentPosition());
    // Blending evens out jerky frames: 6 units in 0.015 seconds is a speed of 400, of which a
    // velocity at rest takes a quarter, 100.
    if (m_Inertia) m_Velocity = Lerp(m_Velocity, moved / seconds, seconds / kVelocitySmoothingSeconds);
}

void ScrollView::Coast(float seconds) {
    SettleLayout();
    Vec2 position = ContentPosition();
    const Vec2 overshoot = Overshoot(position);
    for (const int axis : {0, 1}) {
        float& speed = m_Velocity[axis];
        // The axes are handled apart, so one can spring back while the other still coasts.
        if (m_Movement == ScrollMovement::Elastic && std::abs(overshoot[axis]) > kRestOvershoot) {
            position[axis] =
                SmoothDamp(position[axis], position[axis] - overshoot[axis], speed, kSpringSeconds, seconds);
        } else {
            // The power makes the decay independent of frame rate: 1000 falls to 100 after one
            // second, in however many steps.
            speed = m_Inertia && std::abs(speed) > kRestSpeed ? speed * std::pow(kSpeedLeftAfterASecond, seconds) : 0;
            position[axis] += speed * seconds;
        }
    }
    // Clamped content is cut off at its end here, while elastic content may run past it and is
    // sprung back from the next frame on.
    MoveContent(m_Movement == ScrollMovement::Clamped ? position - Overshoot(position) : position);
}

}  // namespace torvane
