#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Text;
class UILevelInfo;
class UIZoneInfo;

/// The foot of the map. It holds the zone's panel in the overview, and in an opened zone the level's, under its name.
class UILevelLauncher final : public UIGroup {
public:
    static void Describe(Type<UILevelLauncher>& type);

    /// Slides in from below the screen.
    void FadeIn();
    /// How high on the screen its panels reach once they have come to rest, in pixels from the bottom; 0 when none
    /// is up. The missions above an endless level's panel count at the size they are growing or shrinking to.
    float SettledTop() const;

private:
    void OnStart() override;
    void OnZoneSelected(const std::string& zoneId);
    void OnZoneOpened();
    void OnZoneClosed();
    void OnLevelSelect(const std::string& levelId);
    void OnLevelAnimationSelect(const std::string& levelId);
    void RefreshTip();
    void RefreshData();

    Ref<UIZoneInfo> m_UIGroupZoneInfoPanel;
    Ref<UILevelInfo> m_UIGroupLevelInfoPanel;
    Ref<UIGroup> m_UIGroupLevelName;
    Ref<Text> m_TextLevelName;
    Ref<Node> limitLevelPanel;
    Ref<Text> LimitLevelName;

    bool m_isSelectSearchLevel = false;  // it is still for sale, and keeps its name a secret
    bool m_isFadeIn = false;
};

}  // namespace torvane
