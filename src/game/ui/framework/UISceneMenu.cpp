/*
 * Answers requests for screens by class: a screen is reused, instantiated or loaded, then shown as
 * a pop-up or as the full screen on top. Requests and closings both arrive as global events,
 * subscribed to in OnStart. Opening a full screen pushes it onto the stack; closing pops it and
 * shows the one beneath. When the last one closes, the flag behind HasAnyMenu stays set for one
 * more frame.
 */
#include "game/ui/framework/UISceneMenu.h"

#include "game/core/GlobalEvents.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {

class UIEventLinerCollection;

namespace {

/// Seasonal screens are in no host's list: they are loaded only when their event comes round.
bool IsEventScreen(const ScreenType& type) {
    const TypeInfo* info = TypeInfo::Find(type.name);
    return info && info->IsA(ScreenType::Of<UIEventLinerCollection>().name);
}

}  // namespace

REGISTER_COMPONENT(UISceneMenu);

void UISceneMenu::Describe(Type<UISceneMenu>& type) {
    type.Field("m_subMenuContainer", &UISceneMenu::m_subMenuContainer);
    type.Field("m_subMenuTemplates", &UISceneMenu::m_subMenuTemplates);
    type.Field("m_templates", &UISceneMenu::m_templates);
    type.Field("m_useStack", &UISceneMenu::m_useStack);
    type.State("m_hasAnyMenu", &UISceneMenu::m_hasAnyMenu);
    type.State("m_SubMenuStack", &UISceneMenu::m_SubMenuStack);
    type.State("m_PopupStack", &UISceneMenu::m_PopupStack);
}

void UISceneMenu::OnStart() {
    GlobalEvents::OnShowSubMenuRequest.Subscribe(this, &UISceneMenu::OnShowSubMenuRequest);
    GlobalEvents::OnMenuClose.Subscribe(this, &UISceneMenu::HandleEventMenuClose);
}

Node& UISceneMenu::Container() {
    return m_subMenuContainer ? *m_subMenuContainer : GetNode();
}

Ref<UIGroupSubMenu> UISceneMenu::FindSubMenu(const ScreenType& type) {
    for (const Ref<UIGroupSubMenu>& screen :
         Container().GetComponentsInChildren<UIGroupSubMenu>(Search::IncludeInactive)) {
        // IsA lets a living subclass answer a request for its base, whereas a template must carry
        // the requested name exactly.
        if (screen->GetType().IsA(type.name)) return screen;
    }
    return {};
}

Ref<UIGroupSubMenu> UISceneMenu::GetSubMenu(const ScreenType& type) {
    if (!type) return {};
    if (const Ref<UIGroupSubMenu> existing = FindSubMenu(type)) return existing;
    for (const Ref<UIGroupSubMenu>& original : m_subMenuTemplates) {
        if (original && original->GetType().name == type.name) return Instantiate(original, Container());
    }
    if (IsEventScreen(type)) return LoadInstance<UIGroupSubMenu>("UI/Event/" + type.name, Container());

    Log::Error("Could not find or instantiate subMenu : {}", type.name);
    return {};
}

void UISceneMenu::OnShowSubMenuRequest(const ScreenType& type, const std::any& param) {
    const Ref<UIGroupSubMenu> screen = GetSubMenu(type);
    // An empty type is a quiet way to clear the stack; a type that yields no screen clears it too,
    // but with a warning.
    if (!screen) {
        if (type) Log::Warning("Could not find submenu for type {}", type.name);
        return ClearSubMenuStack();
    }
    if (screen->IsPopup()) return ShowPopup(screen, param);

    // Hide first. The screen may be replacing itself, and hiding it later would end whatever it has just started.
    if (m_lastSubMenu) m_lastSubMenu->SetActiveState(false);
    // A screen that replaces itself is not pushed twice, so one close is enough to leave it.
    // Opening A, B and then A again does stack three entries.
    if (m_useStack && m_lastSubMenu != screen) m_SubMenuStack.push_back(screen);
    // Set before the screen's own code runs, so that a close or a further request made from there
    // changes it and the check below notices.
    m_lastSubMenu = screen;
    screen->SetActiveState(true);
    screen->SetInitParam(param);
    if (m_lastSubMenu == screen) ShowSubMenu(*screen);  // unless it has already closed, or given way to another
}

void UISceneMenu::ShowPopup(Ref<UIGroupSubMenu> popup, const std::any& param) {
    if (!popup) return;
    m_PopupStack.push_back(popup);
    popup->GetNode().SetAsLastSibling();
    popup->SetActiveState(true);
    popup->SetInitParam(param);
}

void UISceneMenu::ShowSubMenu(UIGroupSubMenu& screen) {
    if (!screen.m_GroupActive) screen.SetActiveState(true);
    m_lastSubMenu = screen;
    m_hasAnyMenu = true;
    GlobalEvents::OnSubMenuShown.Raise(screen);
}

void UISceneMenu::HandleEventMenuClose() {
    ClearPopupStack();
    m_lastSubMenu = nullptr;
    if (!m_SubMenuStack.empty()) m_SubMenuStack.pop_back();
    // Drops entries whose screen is gone, so that back() below can be dereferenced.
    std::erase(m_SubMenuStack, nullptr);
    if (!m_SubMenuStack.empty()) return ShowSubMenu(*m_SubMenuStack.back());
    if (!m_hasAnyMenu) return;

    GlobalEvents::OnSubMenuCleard.Raise();
    // The tap or key that closed the screen must still find it open for the rest of its frame.
    UIRoot::CallAtNextFrame(WhileAlive(this, [this] { m_hasAnyMenu = IsAnyMenuListed(); }));
}

void UISceneMenu::ClearPopupStack() {
    // The list is emptied before anything is hidden, so a pop-up that opens or clears others while
    // closing cannot disturb this loop.
    for (const Ref<UIGroupSubMenu>& popup : std::exchange(m_PopupStack, {})) {
        if (popup) popup->SetActiveState(false);
    }
}

void UISceneMenu::ClearSubMenuStack() {
    ClearPopupStack();
    // Worked out before the reset, because it decides whether listeners are told.
    const bool hadAny = m_hasAnyMenu || IsAnyMenuListed();
    m_lastSubMenu = nullptr;
    m_SubMenuStack.clear();
    m_hasAnyMenu = false;
    if (hadAny) GlobalEvents::OnSubMenuCleard.Raise();
}

}  // namespace torvane
