/*
 * Adds to the panel an opening parameter and a part in the shared close request. A parameter given
 * before the start hook is stored while the screen is veiled, and OnStart unveils and fills it in;
 * later ones go straight to InitSubMenu. Full screens close through the OnMenuClose event, which
 * started screens hear but only the active m_Current obeys.
 */
#include "game/ui/framework/UIGroupSubMenu.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/GlobalEvents.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"

namespace torvane {

REGISTER_COMPONENT(UIGroupSubMenu);

void UIGroupSubMenu::Describe(Type<UIGroupSubMenu>& type) {
    type.Extends<UIGroup>();
    type.Field("m_isPopup", &UIGroupSubMenu::m_isPopup);
    type.Operation("ButtonClose", &UIGroupSubMenu::ButtonClose);
}

void UIGroupSubMenu::OnStart() {
    GlobalEvents::OnMenuClose.Subscribe(this, &UIGroupSubMenu::HandleEventMenuClose);
    m_started = true;
    if (m_IsVeiled && m_GroupActive) SetVeiled(false);
    // The copy lets InitSubMenu replace m_param without changing the argument it is reading.
    InitSubMenu(std::any(m_param));
}

void UIGroupSubMenu::SetInitParam(std::any param) {
    m_param = param;
    if (m_started) return InitSubMenu(param);
    SetVeiled(true);
}

void UIGroupSubMenu::SetVeiled(bool veiled) {
    m_IsVeiled = veiled;
    if (const Ref<CanvasGroup> group = CurrentCanvasGroup()) {
        group->SetAlpha(veiled ? 0 : 1);
        group->SetInteractable(!veiled);
    }
}

void UIGroupSubMenu::SetActiveState(bool switchOn) {
    UIGroup::SetActiveState(switchOn);
    // A pop-up never becomes m_Current, so the close event passes it by and ButtonClose clears the
    // pop-up stack instead.
    if (switchOn && !m_isPopup) StartSequence(CR_BecomeCurrent());
}

Sequence UIGroupSubMenu::CR_BecomeCurrent() {
    // Not at once: a close request shows the screen below, and must not then close that one too.
    co_await NextFrame();
    m_Current = this;
}

void UIGroupSubMenu::ButtonClose() {
    if (m_isPopup) {
        if (const Ref<UISceneMenu> host = UIRoot::CurrentSceneMenu()) host->ClearPopupStack();
        Log::Info("is popup");
    } else {
        GlobalEvents::OnMenuClose.Raise();
        Log::Info("no popup");
    }
}

void UIGroupSubMenu::HandleEventMenuClose() {
    if (!m_GroupActive || m_Current != this) return;
    // Called while the screen is still active and shown, so an override can work with it before it
    // goes.
    OnPreSubMenuClose();
    SetActiveState(false);
}

}  // namespace torvane
