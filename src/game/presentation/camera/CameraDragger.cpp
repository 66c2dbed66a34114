/*
 * Moves its node against the drag of the first touch, and can glide it to a given place. Each
 * update compares the touch with the point remembered from the one before. Menus and popups switch
 * dragging off and on through events, but a glide runs regardless of them.
 */
#include "game/presentation/camera/CameraDragger.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "game/core/GlobalEvents.h"
#include "game/ui/notices/UIInfoPopup.h"

namespace torvane {

REGISTER_COMPONENT(CameraDragger);

void CameraDragger::Describe(Type<CameraDragger>& type) {
    type.Field("m_DraggingEnabled", &CameraDragger::m_DraggingEnabled);
    type.Field("m_DragSpeedEditor", &CameraDragger::m_DragSpeedEditor);
    type.Field("m_DragSpeedMobile", &CameraDragger::m_DragSpeedMobile);
    type.Field("m_MovementTransitionSpeed", &CameraDragger::m_MovementTransitionSpeed);
}

void CameraDragger::OnStart() {
    const auto resume = [this] { m_InputActive = true; };
    GlobalEvents::OnMainMenuReady.Subscribe(this, resume);
    GlobalEvents::OnSubMenuCleard.Subscribe(this, resume);
    UIInfoPopup::OnPopupClosed.Subscribe(this, resume);
    // An event without a screen leaves dragging on.
    GlobalEvents::OnSubMenuShown.Subscribe(this, [this](Ref<UIGroupSubMenu> screen) { m_InputActive = !screen; });
}

void CameraDragger::OnUpdate() {
    if (!m_InputActive || !m_DraggingEnabled) return;
    // Negated, so the view follows the finger. This must run before the remembered point is
    // replaced below.
    if (const std::optional<Vec2> delta = GetDragDelta())
        GetNode().Translate(WithZ(-*delta * Clock::DeltaTime()), Space::Local);
    m_MousePosLastFrame = GetMouseOrTouchPositionRelative();
}

// Dividing both axes by the height makes a drag count alike at any resolution: 540 pixels on a
// height of 1080 is 0.5.
std::optional<Vec2> CameraDragger::GetMouseOrTouchPositionRelative() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty() || touches.front().phase != TouchPhase::Moved) return std::nullopt;
    return touches.front().position / static_cast<float>(Screen::Height());
}

// Needs two points in a row, so a finger put down elsewhere starts afresh instead of making the
// camera jump.
std::optional<Vec2> CameraDragger::GetDragDelta() const {
    const std::optional<Vec2> point = GetMouseOrTouchPositionRelative();
    if (!point || !m_MousePosLastFrame) return std::nullopt;
    return (*point - *m_MousePosLastFrame) * m_DragSpeedMobile;
}

Sequence CameraDragger::CR_TransitionToNewPosition(Vec3 location, float duration) {
    Log::Info("Moving camera to new position: ({:.1f}, {:.1f}, {:.1f})", location.x, location.y, location.z);
    const Vec3 from = GetNode().Position();
    // Keeps the node's own depth; the location's z is only logged.
    const Vec3 to = WithZ(XY(location), from.z);
    // The loop below does not run for a duration of 0, which also keeps it from dividing by zero.
    if (duration == 0) GetNode().SetPosition(to);

    for (const float start = Clock::Time(); Clock::Time() < start + duration; co_await NextFrame()) {
        // Unclamped, so a curve that rises to 1.1 carries the camera a tenth of the way past its
        // goal.
        GetNode().SetPosition(
            LerpUnclamped(from, to, m_MovementTransitionSpeed.Evaluate((Clock::Time() - start) / duration)));
    }
    // Sent after an immediate move too.
    SendEventFinishedMovingToLocation();
}

}  // namespace torvane
