#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/liveops/chests/ChestConfig.h"
#include "game/liveops/chests/NextPanelType.h"

namespace torvane {

class CanvasGroup;
class LevelInfoPanel;
class LevelMarker;
class MapZone;
class ScrollRectMover;
class UIGroup;
class UILevelLauncher;
class UITopDisplay;

/// Runs the main menu over the map: it lays the pop-ups on the peaks, pans and zooms to follow the selection, offers
/// the day's prompts, and sees the player off to a level.
class LevelMenu final : public Component {
public:
    static void Describe(Type<LevelMenu>& type);

    /// Leaves the opened zone.
    void ButtonClose();
    void ShowContent(bool value);
    Ref<UIGroup> GetSettingButton() const { return m_SettingButton; }
    /// A negative duration stands for the usual one.
    void MoveMapToObject(Ref<Component> target, float duration);
    /// A new player's arrival: the helicopter flies in over the bare map.
    void StartFirstGameFadeIn(std::function<void()> onComplete);
    void EnterTheSelectZone();

    // The overlays give way to a screen, and come back.
    void SubMenuActivated();
    void SubMenuDeActivated();

    /// Shows the first news of a zone's opening that the player has not read.
    void ShowPanel();
    /// The same, if the tutorials allow news yet. Always false.
    bool CheckNews();

    /// The daily chest if it is due, or else perhaps the request for a rating.
    void PushTotalDialog();
    /// Also begins the new day in the saved game.
    static bool IsShowDailyLanding();
    static void DailyLanding();
    /// Draws the daily chest until it gives gadgets. Empty if it seems to hold none.
    static std::vector<ChestRewardConfig> GetRewardList();
    static void CheckRateUs();

    static void AnalyticsEvent_LoadLevel(const std::string& levelId);

    /// A zone is opened, and the map zoomed in on it.
    bool isScaleWolrd = false;

private:
    void OnStart() override;

    Sequence CR_InitialiseOnceGameDataSetup();
    void CreateEventEntry();
    void CreateScroller();
    void SetUpZone(MapZone& peak);
    Ref<Node> CreateLevelPopup(LevelMarker& marker);
    /// True if it was a zone that it selected, not a level.
    bool SelectJumpTarget();

    void OnZoneSelected(const std::string& zoneId);
    void OnZoneOpened(const std::string& zoneId);
    void OnZoneClosed();
    /// Slides the opened zone up until the selected level's marker stands clear of the panels at the foot.
    void KeepSelectedInSight();
    Sequence CR_KeepSelectedInSight();
    void OnSubMenuCleard();
    void SubPanel(NextPanelType next);
    void HandleEventLoadLevelRequest(const std::string& levelId);

    Sequence CR_SkipToEndOfMapUpdateAndLoadLevel(std::string levelId);
    Sequence CR_MakeMapMoveToNewLocation(Vec3 position, float duration);
    Sequence CR_MakeMapScaleToNewScale(Vec3 scale, float duration);
    Sequence CR_MakeMapUIGoalPopupsShow();
    Sequence CR_MakeMapUIGoalPopupsHide();
    Sequence CR_FirstGameFadeIn(std::function<void()> onComplete);

    Ref<UIGroup> m_UIGroupSpawnedUIGoalPopups;
    Ref<UIGroup> m_UIGroupSpawnedUIPopups;
    Ref<UITopDisplay> m_TopDisplay;
    Ref<UILevelLauncher> m_UIGroupLevelLauncher;
    Ref<UIGroup> m_UIGroupMapMenuButtons;
    Ref<CanvasGroup> m_blockGroup;
    Ref<UIGroup> m_SettingButton;
    float m_PanningTransitionDurationStandard = 0.8f;  // seconds

    Ref<ScrollRectMover> m_ScrollRect_Map;
    OrderedMap<std::vector<Ref<Node>>> m_SpawnedUIPopups;  // by zone
    Ref<LevelInfoPanel> m_LastPlayedPopup;
    bool m_SkippingToEndOfMapUpdate = false;
};

}  // namespace torvane
