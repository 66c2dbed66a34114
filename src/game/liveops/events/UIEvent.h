#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Image;
class Text;
class UIGroupSubMenu;
struct EventConfigItem;

/// The map's way into the seasonal event that is running: a counter of the items collected, and a button with the
/// event's dates that opens its screen. It stands aside while other screens cover the map.
class UIEvent final : public UIGroup {
public:
    static void Describe(Type<UIEvent>& type);

    /// A developer's shortcut: ten more items for the running event.
    static void DebugAddEventItem();

    void Refresh();
    void ButtonOpenEvent();
    void OnSubMenuShown(Ref<UIGroupSubMenu> menu);
    void HideGame();
    void OnMenuClose();
    void OnSubMenuCleard();

private:
    void OnCreate() override;
    void OnStart() override;
    void SetSideLively(bool lively);

    Ref<Node> m_UIGroupCounter;
    Ref<Node> m_UIGroupSide;
    Ref<Text> m_TextCounter;
    Ref<Image> m_ImageActivity;
    Ref<Text> m_TextDate;
    EventConfigItem* m_eventConfig = nullptr;
};

}  // namespace torvane
