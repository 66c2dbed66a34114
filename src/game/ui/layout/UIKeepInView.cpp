#include "game/ui/layout/UIKeepInView.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/TutorialHand.h"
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
    s_Labels.push_back(this);
}

void UIKeepInView::OnDisable() {
    m_Shown = {};
}

void UIKeepInView::OnDestroy() {
    std::erase(s_Labels, this);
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
    m_Shown = {area.min + shift, area.max + shift};
    if (shift == Vec2(0) || area.Width() <= 0 || area.Height() <= 0) return;
    // The label lies flat in a plane that faces the camera, so the units in which it is placed and the screen's are
    // in proportion. Its footprint is drawn at its own scale, which a pop changes, and its place is not.
    const Vec2 placed = rect.Size() * XY(GetNode().LocalScale());
    rect.SetAnchoredPosition(rect.AnchoredPosition() + shift * placed / area.Size());
}

// Beside the thing may be on either side of it: where one side is taken by a hand or by other words, or would leave
// the screen, the other may be free.
Vec2 UIKeepInView::IntoView(RectTransform& rect, const Camera& camera, Rect& area, const Rect& allowed) const {
    std::vector<Vec2> places{m_Home};
    if (m_MayGoBelow) places.push_back(m_BelowAt);
    if (m_MayGoBelow && m_BelowAt.x != 0) places.push_back({-m_BelowAt.x, m_BelowAt.y});
    // What is in the way, with room around it: half the margin kept from the screen's sides.
    const Vec2 gap = allowed.min / 2.0f;
    const Vec2 screen(Screen::Size());
    std::vector<Rect> taken;
    for (const Rect& glove : TutorialHand::GlovesShown())
        taken.push_back({glove.min / screen - gap, glove.max / screen + gap});
    // Of two labels that would lie over each other, the one that first came up keeps its place.
    for (const UIKeepInView* label : s_Labels) {
        if (label == this) break;
        if (label->GetNode().IsActive()) taken.push_back({label->m_Shown.min - gap, label->m_Shown.max + gap});
    }
    constexpr float kSlack = 1e-4f;
    const auto fits = [&](const Rect& shown) {
        return shown.min.x >= allowed.min.x - kSlack && shown.max.x <= allowed.max.x + kSlack &&
               shown.max.y <= allowed.max.y + kSlack && shown.min.y >= 0;
    };

    std::optional<std::pair<Vec2, Vec2>> first;
    for (const Vec2 place : places) {
        rect.SetAnchoredPosition(place);
        const Rect there = Footprint(rect, camera);
        // At home it may not reach into the top bar if it can go elsewhere.
        if (place == m_Home && m_MayGoBelow && there.max.y > allowed.max.y) continue;
        Vec2 shift{there.min.x < allowed.min.x   ? allowed.min.x - there.min.x
                   : there.max.x > allowed.max.x ? allowed.max.x - there.max.x
                                                 : 0,
                   std::min(allowed.max.y - there.max.y, 0.0f)};
        if (!first) first = {place, shift};
        // Where something is in the way it moves on past it, away from what it belongs to: further to the side that
        // it stands on, or further down. Above, it would only go into the top bar.
        const Vec2 away = place.x > 0 ? Vec2(1, 0) : place.x < 0 ? Vec2(-1, 0) : place.y < 0 ? Vec2(0, -1) : Vec2(0);
        for (size_t tries = 0; tries <= taken.size(); ++tries) {
            const Rect shown{there.min + shift, there.max + shift};
            const auto blocking = std::ranges::find_if(taken, [&](const Rect& other) { return other.Overlaps(shown); });
            if (blocking == taken.end()) {
                if (!fits(shown)) break;
                area = there;
                return shift;
            }
            if (away == Vec2(0)) break;
            shift += away.x > 0   ? Vec2(blocking->max.x - shown.min.x, 0)
                     : away.x < 0 ? Vec2(blocking->min.x - shown.max.x, 0)
                                  : Vec2(0, blocking->min.y - shown.max.y);
        }
    }
    if (!first) return {0, 0};
    rect.SetAnchoredPosition(first->first);
    area = Footprint(rect, camera);
    return first->second;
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
