/*
 * Places an element under a parent and works out its sliding range from its width and the
 * screen's.
 */
#include "game/ui/layout/UITransform.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace torvane {

REGISTER_COMPONENT(UITransform);

void UITransform::Describe(Type<UITransform>& type) {
    type.Field("top", &UITransform::top);
    type.Field("bottom", &UITransform::bottom);
    type.Field("left", &UITransform::left);
    type.Field("right", &UITransform::right);
    type.Field("m_width", &UITransform::m_width);
}

void UITransform::OnCreate() {
    m_transform = GetComponent<RectTransform>();
}

float UITransform::Width() const {
    // A width of 0 counts as not set.
    return m_width != 0 ? m_width : static_cast<float>(Screen::Width());
}

void UITransform::SetWidth(float width) {
    m_width = width;
    // Half the difference to the screen is free on each side: 800 on a 1080 screen gives {140,
    // -140}. A wider element, say 1480, gives {-200, 200}.
    const float slack = (static_cast<float>(Screen::Width()) - Width()) / 2;
    m_horizontalRange = {slack, -slack};
}

void UITransform::SetSize(float topOffset, float bottomOffset, float leftOffset, float rightOffset) {
    if (m_transform) m_transform->SetOffsets({leftOffset, topOffset}, {rightOffset, bottomOffset});
}

void UITransform::SetParent(Ref<Node> parent, bool autoAlign) {
    GetNode().SetParent(parent);
    // Position, scale and rotation are reset after the move, so they are relative to the new
    // parent.
    SetPos(0, 0);
    SetScale(1);
    SetRotation(0);
    if (autoAlign) SetSize(top, bottom, left, right);
}

}  // namespace torvane
