#pragma once

#include <any>

#include "game/ui/framework/ScreenType.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {

/// A screen: a panel that anyone can ask for by its class, with one parameter. See UIRoot::ShowSubMenu.
class UIGroupSubMenu : public UIGroup {
public:
    static void Describe(Type<UIGroupSubMenu>& type);

    /// The full screen that a close request closes. It follows a frame behind the showing.
    static inline Ref<UIGroupSubMenu> m_Current;

    /// Whether this is that class of screen, or derives from it. A declaration of the class is enough.
    template <class Screen>
    bool Is() const {
        return GetType().IsA(ScreenType::Of<Screen>().name);
    }

    /// A pop-up lies over the full screens and takes no part in their stack.
    bool IsPopup() const { return m_isPopup; }
    void SetActiveState(bool switchOn) override;
    /// Fills the screen in: now, or in its start hook if it is being shown for the first time.
    void SetInitParam(std::any param);
    virtual void ButtonClose();

protected:
    void OnStart() override;

    virtual void InitSubMenu(const std::any& /*param*/) {}
    /// Just before the screen hides on a close request.
    virtual void OnPreSubMenuClose() {}

    std::any m_param;
    bool m_started = false;

private:
    void HandleEventMenuClose();
    Sequence CR_BecomeCurrent();
    /// A frame may pass before the start hook fills the screen in, and it must not be seen or pressed as authored.
    void SetVeiled(bool veiled);

    bool m_isPopup = false;
    bool m_IsVeiled = false;
};

}  // namespace torvane
