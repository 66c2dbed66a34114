/*
 * Opening a panel raises OnOpen, on which the other active panels show their m_OriginUIGroup and
 * close.
 */
#include "game/menus/bars/UIFoldOut.h"

namespace torvane {

REGISTER_COMPONENT(UIFoldOut);

void UIFoldOut::Describe(Type<UIFoldOut>& type) {
    type.Extends<UIGroup>();
    type.Field("m_FoldOutType", &UIFoldOut::m_FoldOutType);
    type.Field("m_OriginUIGroup", &UIFoldOut::m_OriginUIGroup);
}

void UIFoldOut::SetActiveState(bool switchOn) {
    if (switchOn) {
        // Set before the event, so that a panel opened again while active recognises itself and
        // stays open.
        m_Current = this;
        SendEventOnOpened(m_FoldOutType);
    }
    UIGroup::SetActiveState(switchOn);
}

void UIFoldOut::HandleEventFoldOutOpened() {
    if (!m_GroupActive) return;
    if (m_OriginUIGroup) m_OriginUIGroup->SetActiveState(true);
    if (m_Current == this) {
        m_Current = nullptr;
    } else {
        SetActiveState(false);
    }
}

}  // namespace torvane
