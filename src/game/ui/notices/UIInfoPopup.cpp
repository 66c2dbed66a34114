/*
 * Brings up a popup and starts its tap hint. PopupDisplayed raises the shared event before the
 * fade begins, so subscribers react while the popup is still coming up; closing is announced
 * separately through SendEventPopupClosed.
 */
#include "game/ui/notices/UIInfoPopup.h"

#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"

namespace torvane {

REGISTER_COMPONENT(UIInfoPopup);

void UIInfoPopup::Describe(Type<UIInfoPopup>& type) {
    type.Extends<UIGroup>();
    type.Required("m_UIGroupTapHint", &UIInfoPopup::m_UIGroupTapHint);
    type.Required("m_AnimatorTapHint", &UIInfoPopup::m_AnimatorTapHint);
    type.State("m_RectTapHintOriginalPos", &UIInfoPopup::m_RectTapHintOriginalPos);
    type.Operation("PopupDisplayed", &UIInfoPopup::PopupDisplayed);
    type.Operation("SendEventPopupClosed", &UIInfoPopup::SendEventPopupClosed);
}

void UIInfoPopup::OnCreate() {
    UIGroup::OnCreate();
    m_RectTapHint = RectTransform::Of(m_UIGroupTapHint->GetNode());
    // Taken at creation, before PopupDisplayed can start the hint's animation.
    m_RectTapHintOriginalPos = m_RectTapHint->AnchoredPosition();
}

void UIInfoPopup::PopupDisplayed() {
    OnPopupDisplayed.Raise();
    SetActiveStateWithDefaultFade(true);
    m_AnimatorTapHint->Play("UITapHint");
}

}  // namespace torvane
