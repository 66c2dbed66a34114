#pragma once

#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

/// The host of one scene's screens: it finds or makes them, and keeps the stack of full screens and the list of
/// pop-ups.
class UISceneMenu final : public Component {
public:
    static void Describe(Type<UISceneMenu>& type);

    /// A screen is made on first use, and then kept for as long as the scene lasts.
    Ref<UIGroupSubMenu> GetSubMenu(const ScreenType& type);
    /// Only one that has been made already.
    Ref<UIGroupSubMenu> FindSubMenu(const ScreenType& type);
    /// Whether a full screen is open. It turns false a frame after the last one closes.
    bool HasAnyMenu() const { return m_hasAnyMenu; }
    /// The full screen on top.
    Ref<UIGroupSubMenu> LastSubMenu() const { return m_lastSubMenu; }

    template <class Screen>
    void ShowPopup(const std::any& param = {}) {
        ShowPopup(GetSubMenu(ScreenType::Of<Screen>()), param);
    }
    void ClearPopupStack();
    /// Hides the pop-ups and forgets the full screens, without hiding them.
    void ClearSubMenuStack();

    /// Makes one of the host's other templates: the first that carries a T.
    template <class T>
    Ref<T> CreateInstance(Ref<Node> parent = {}) {
        for (const Ref<Node>& candidate : m_templates) {
            if (const Ref<T> original = candidate->GetComponent<T>()) return Instantiate(original, parent);
        }
        Log::Error("Could not find Prefab for {}", ClassName(typeid(T)));
        return {};
    }

    template <class T>
    static Ref<T> LoadInstance(std::string_view path, Ref<Node> parent, bool keepWorldPosition = false) {
        const Ref<T> original = LoadTemplate<T>(path);
        if (!original) return {};
        const Node& pose = original->GetNode();
        return keepWorldPosition ? Instantiate(original, pose.Position(), pose.Rotation(), parent)
                                 : Instantiate(original, parent);
    }

    /// Drops a hidden screen, so that the next request makes it afresh.
    template <class Screen>
    void RemoveSubMenuCache() {
        const Ref<UIGroupSubMenu> screen = FindSubMenu(ScreenType::Of<Screen>());
        if (screen && !screen->GetNode().IsActive()) Destroy(screen->GetNode());
    }

private:
    void OnStart() override;

    Node& Container();
    void OnShowSubMenuRequest(const ScreenType& type, const std::any& param);
    void ShowPopup(Ref<UIGroupSubMenu> popup, const std::any& param);
    void ShowSubMenu(UIGroupSubMenu& screen);
    void HandleEventMenuClose();
    bool IsAnyMenuListed() const { return m_lastSubMenu || !m_SubMenuStack.empty(); }

    Ref<Node> m_subMenuContainer;
    std::vector<Ref<UIGroupSubMenu>> m_subMenuTemplates;
    std::vector<Ref<Node>> m_templates;
    bool m_useStack = true;

    bool m_hasAnyMenu = false;
    Ref<UIGroupSubMenu> m_lastSubMenu;
    std::vector<Ref<UIGroupSubMenu>> m_SubMenuStack;  // bottom first
    std::vector<Ref<UIGroupSubMenu>> m_PopupStack;
};

}  // namespace torvane
