#include "game/ui/layout/UIKeepInView.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {

REGISTER_COMPONENT(UIKeepInView);

void UIKeepInView::Describe(Type<UIKeepInView>& type) {
    type.Field("m_Margin", &UIKeepInView::m_Margin);
    type.Field("m_TopBand", &UIKeepInView::m_TopBand);
    type.Field("m_MayGoBelow", &UIKeepInView::m_MayGoBelow);
    type.Field("m_BelowAt", &UIKeepInView::m_BelowAt);
}

void UIKeepInView::OnCreate() {
    m_Home = RectTransform::Of(GetNode()).AnchoredPosition();
}

// After the camera has moved, so that the label is placed for the picture about to be drawn.
void UIKeepInView::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !UIRoot::Instance) return;
    RectTransform& rect = RectTransform::Of(GetNode());
    const Vec2 screen = RectTransform::Of(UIRoot::Instance->GetNode()).Size();
    const Rect allowed{Vec2(m_Margin) / screen, Vec2(1) - Vec2(m_Margin, m_Margin + m_TopBand) / screen};

    rect.SetAnchoredPosition(m_Home);
    Rect area = Footprint(rect, *camera);
    // The label belongs to the thing that its sheet hangs from: while that is off the screen, so is the label, on the
    // same side. Where it stands beside that thing, its own place may still be on the screen, with nothing to point at.
    const Vec2 owner = XY(camera->WorldToViewport(Owner().Position()));
    const Vec2 shift =
        Rect{Vec2(0), Vec2(1)}.Contains(owner) ? IntoView(rect, *camera, area, allowed) : OutOfView(area, owner);
    if (shift == Vec2(0) || area.Width() <= 0 || area.Height() <= 0) return;
    // The label lies flat in a plane that faces the camera, so the units in which it is placed and the screen's are
    // in proportion. Its footprint is drawn at its own scale, which a pop changes, and its place is not.
    const Vec2 placed = rect.Size() * XY(GetNode().LocalScale());
    rect.SetAnchoredPosition(rect.AnchoredPosition() + shift * placed / area.Size());
}

Vec2 UIKeepInView::IntoView(RectTransform& rect, const Camera& camera, Rect& area, const Rect& allowed) const {
    if (m_MayGoBelow && area.max.y > allowed.max.y) {
        rect.SetAnchoredPosition(m_BelowAt);
        area = Footprint(rect, camera);
    }
    return {area.min.x < allowed.min.x   ? allowed.min.x - area.min.x
            : area.max.x > allowed.max.x ? allowed.max.x - area.max.x
                                         : 0,
            std::min(allowed.max.y - area.max.y, 0.0f)};
}

Vec2 UIKeepInView::OutOfView(const Rect& area, Vec2 owner) {
    const auto beyond = [](float at, float low, float high) {
        return at > 1 ? std::max(1 - low, 0.0f) : at < 0 ? std::min(-high, 0.0f) : 0;
    };
    return {beyond(owner.x, area.min.x, area.max.x), beyond(owner.y, area.min.y, area.max.y)};
}

Node& UIKeepInView::Owner() const {
    const Ref<Canvas> sheet = Canvas::RootOf(GetNode());
    if (!sheet) return GetNode();
    const Ref<Node> owner = sheet->GetNode().Parent();
    return owner ? *owner : sheet->GetNode();
}

Rect UIKeepInView::Footprint(const RectTransform& rect, const Camera& camera) {
    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec3& corner : rect.WorldCorners()) {
        const Vec2 point = XY(camera.WorldToViewport(corner));
        area.min = glm::min(area.min, point);
        area.max = glm::max(area.max, point);
    }
    return area;
}

}  // namespace torvane
