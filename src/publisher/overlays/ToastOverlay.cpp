#include "publisher/overlays/ToastOverlay.h"

#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"

namespace torvane {

REGISTER_COMPONENT(ToastOverlay);

void ToastOverlay::Describe(Type<ToastOverlay>& type) {
    type.Required("m_Pill", &ToastOverlay::m_Pill);
    type.Field("m_HighBelowTop", &ToastOverlay::m_HighBelowTop);
}

void ToastOverlay::OnUpdate() {
    // Once it has gone, nothing is left to place until the next toast replaces it.
    if (m_IsHigh || !m_Pill->IsActive() || !CoversAControl()) return;
    RectTransform& pill = RectTransform::Of(*m_Pill);
    const Vec2 top(0.5f, 1);
    pill.SetAnchors({top, top});
    pill.SetPivot(top);
    pill.SetAnchoredPosition({0, -m_HighBelowTop});
    m_IsHigh = true;
}

bool ToastOverlay::CoversAControl() const {
    // As it is once it has popped up, about the point that it pops up from.
    const RectTransform& pill = RectTransform::Of(*m_Pill);
    const RectTransform& screen = RectTransform::Of(GetNode());
    const Vec2 origin = pill.LocalToScreen(Vec2(0));
    const Vec2 unit = screen.LocalToScreen(Vec2(1)) - screen.LocalToScreen(Vec2(0));
    const Rect local = pill.LocalRect();
    const Rect area{origin + local.min * unit, origin + local.max * unit};
    for (const Pointers::Control& control : Pointers::PressableControls()) {
        if (area.Overlaps(RectTransform::Of(*control.node).ScreenRect())) return true;
    }
    return false;
}

}  // namespace torvane
