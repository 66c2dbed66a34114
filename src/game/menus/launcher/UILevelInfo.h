#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class LevelData;
class Text;

/// The launcher's panel for a level: play it, buy it, or read why neither is possible yet.
class UILevelInfo final : public UIGroup {
public:
    static void Describe(Type<UILevelInfo>& type);

    void ButtonPlay();
    void ButtonUnlock();
    /// A time limit's banner takes the place of the missions.
    void IsLimitLevel(bool limited);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLevelSelect(const std::string& levelId);
    void OnMainMenuReady();
    /// Fills in the panel that suits the level. Empty for a hidden one.
    Ref<UIGroup> PreparePanelFor(const LevelData& level);
    void HideTapHint() { m_Tap->SetActive(false); }

    Ref<UIGroup> m_UIGroupLevelInfo;
    Ref<UIGroup> m_UIGroupUnlock;
    Ref<UIGroup> m_UIGroupLocked;
    Ref<UIGroup> m_missionInfo;
    Ref<Text> m_TextUnlockCost;
    Ref<Text> m_TextLockedText;
    /// A hidden route's name stays hidden until the route is bought, so its locked notice carries the heading that
    /// its unlock panel has in place of the name.
    Ref<Node> m_LockedRouteHeading;
    Ref<Node> m_Tap;

    Ref<UIGroup> m_currentGroup;
    std::string m_currentLevelId;
    bool m_PlayRequested = false;
};

}  // namespace torvane
