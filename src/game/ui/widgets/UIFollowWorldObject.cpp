/*
 * Projects a world position through the camera on each late update and moves a UI element to the
 * matching place on the canvas. OnCreate gathers the two rect transforms it needs. m_StopUpdate
 * holds the element where it is, and UpdateOnce lifts that for a single move.
 */
#include "game/ui/widgets/UIFollowWorldObject.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {

REGISTER_COMPONENT(UIFollowWorldObject);

void UIFollowWorldObject::Describe(Type<UIFollowWorldObject>& type) {
    type.Field("m_WorldObjToFollow", &UIFollowWorldObject::m_WorldObjToFollow);
    type.Field("m_Offset", &UIFollowWorldObject::m_Offset);
    type.Field("m_fixX", &UIFollowWorldObject::m_fixX);
    type.Field("m_fixY", &UIFollowWorldObject::m_fixY);
}

void UIFollowWorldObject::OnCreate() {
    // Without a UIRoot the transforms stay empty, and OnLateUpdate then returns early.
    if (!UIRoot::Instance) return;
    m_MyRectTransform = RectTransform::Of(GetNode());
    m_RectTransOfMainCanvas = RectTransform::Of(UIRoot::Instance->GetNode());
    m_StopUpdate = false;
}

void UIFollowWorldObject::OnLateUpdate() {
    if (m_StopUpdate || !m_WorldObjToFollow || !m_MyRectTransform || !Camera::Main()) return;
    // The camera is kept between updates and looked up again only when the reference is empty.
    if (!m_currentCamera) m_currentCamera = Camera::Main();

    const Vec2 viewport = XY(m_currentCamera->WorldToViewport(m_WorldObjToFollow->Position() + m_Offset));
    // Viewport coordinates run from 0 to 1, so taking off 0.5 measures from the centre. On a 1920
    // by 1080 canvas, (0.75, 0.5) becomes (480, 0).
    const Vec2 there = (viewport - 0.5f) * m_RectTransOfMainCanvas->Size();
    const Vec2 here = m_MyRectTransform->AnchoredPosition();
    m_MyRectTransform->SetAnchoredPosition({m_fixX ? here.x : there.x, m_fixY ? here.y : there.y});
}

void UIFollowWorldObject::UpdateOnce() {
    m_StopUpdate = false;
    OnLateUpdate();
    m_StopUpdate = true;
}

void UIFollowWorldObject::FixAxis(bool fixX, bool fixY) {
    m_fixX = fixX;
    m_fixY = fixY;
    // With both axes fixed there is nothing left to move.
    if (fixX && fixY) m_StopUpdate = true;
}

}  // namespace torvane
