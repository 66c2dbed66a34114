#include "publisher/overlays/ToastOverlay.h"

#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"

namespace torvane {
namespace {

/// Buttons side by side at the foot of a screen, and a row or two above them.
constexpr int kMostRises = 4;

}  // namespace

REGISTER_COMPONENT(ToastOverlay);

void ToastOverlay::Describe(Type<ToastOverlay>& type) {
    type.Required("m_Pill", &ToastOverlay::m_Pill);
    type.Field("m_HighBelowTop", &ToastOverlay::m_HighBelowTop);
    type.Field("m_GapAboveControls", &ToastOverlay::m_GapAboveControls);
}

void ToastOverlay::OnUpdate() {
    // Once it has gone, nothing is left to place until the next toast replaces it. Controls that come up later, such
    // as the buttons that fade in at the end of a level, lift it then.
    if (m_IsHigh || !m_Pill->IsActive()) return;
    for (int rise = 0; rise < kMostRises; ++rise) {
        const std::optional<float> top = TopOfCoveredControls();
        if (!top) return;
        if (!RiseAbove(*top)) return GoHigh();
    }
    GoHigh();
}

Rect ToastOverlay::PoppedUpArea() const {
    // As it is once it has popped up, about the point that it pops up from.
    const RectTransform& pill = RectTransform::Of(*m_Pill);
    const RectTransform& screen = RectTransform::Of(GetNode());
    const Vec2 origin = pill.LocalToScreen(Vec2(0));
    const Vec2 unit = screen.LocalToScreen(Vec2(1)) - screen.LocalToScreen(Vec2(0));
    const Rect local = pill.LocalRect();
    return {origin + local.min * unit, origin + local.max * unit};
}

std::optional<float> ToastOverlay::TopOfCoveredControls() const {
    const Rect area = PoppedUpArea();
    std::optional<float> top;
    for (const Pointers::Control& control : Pointers::ControlsInSight()) {
        const Rect covered = RectTransform::Of(*control.node).ScreenRect();
        if (area.Overlaps(covered)) top = std::max(top.value_or(covered.max.y), covered.max.y);
    }
    return top;
}

bool ToastOverlay::RiseAbove(float top) {
    RectTransform& pill = RectTransform::Of(*m_Pill);
    const RectTransform& screen = RectTransform::Of(GetNode());
    const float unit = screen.LocalToScreen(Vec2(1)).y - screen.LocalToScreen(Vec2(0)).y;
    const Rect area = PoppedUpArea();
    const float rise = (top - area.min.y) / unit + m_GapAboveControls;
    // Past the middle of the screen it would be over what the screen is about.
    if ((area.max.y - screen.ScreenRect().min.y) / unit + rise > screen.LocalRect().Height() / 2) return false;
    pill.SetAnchoredPosition(pill.AnchoredPosition() + Vec2(0, rise));
    return true;
}

void ToastOverlay::GoHigh() {
    RectTransform& pill = RectTransform::Of(*m_Pill);
    const Vec2 top(0.5f, 1);
    pill.SetAnchors({top, top});
    pill.SetPivot(top);
    pill.SetAnchoredPosition({0, -m_HighBelowTop});
    m_IsHigh = true;
}

}  // namespace torvane
