#pragma once

#include <any>
#include <string>

#include "engine/base/Event.h"
#include "game/ui/framework/ScreenType.h"

namespace torvane {

class GameData;
class InGamePickup;
class UIGroupSubMenu;
enum class ActionType;
enum class AdResult;
enum class AdType;
enum class CauseOfDeath;
enum class GadgetType;
enum class MissionStatus;
enum class NextPanelType;

/// The happenings that parts of the game which do not know each other need to hear of.
struct GlobalEvents {
    using Text = const std::string&;

    static inline Event<Text /*languageCode*/> OnLanguageChange;
    static inline Event<GameData&> OnGameDataSaved;

    // The map
    static inline Event<Text /*zoneId*/> OnZoneSelected;
    static inline Event<Text /*zoneId*/> OnZoneOpened;
    static inline Event<> OnZoneClosed;
    static inline Event<Text /*zoneId*/> OnZoneUnlocked;
    static inline Event<Text /*levelId*/> OnLevelSelect;
    static inline Event<Text /*levelId*/> OnLevelAnimationSelect;
    static inline Event<Text /*levelId*/> OnLevelUnlocked;
    static inline Event<Text /*levelId*/> OnLoadLevelRequest;

    // Screens
    static inline Event<const ScreenType&, const std::any& /*param*/, bool /*useLoading*/> OnShowPrioritySubMenuRequest;
    static inline Event<const ScreenType&, const std::any& /*param*/> OnShowSubMenuRequest;
    static inline Event<Ref<UIGroupSubMenu>> OnSubMenuShown;
    static inline Event<> OnMenuClose;
    static inline Event<const ScreenType&> OnMenuClosePri;
    static inline Event<> OnSubMenuCleard;
    static inline Event<> OnMenuSizeChanged;
    static inline Event<NextPanelType> OnShowNext;

    // Between the menu and the levels
    static inline Event<> OnSceneLoaded;
    static inline Event<> OnAboutToReturnToMenu;
    static inline Event<> OnEnteringMainMenu;
    static inline Event<> OnMainMenuReady;
    static inline Event<> OnLeavingMainMenu;
    static inline Event<> OnLevelExitFromPauseMenu;
    static inline Event<> OnLevelExitFromCompletion;

    // An attempt at a level
    /// Every life begins with this, and everything in the level resets on it.
    static inline Event<> OnPlayerStartingLevel;
    static inline Event<> OnStartedClimbingMountain;
    static inline Event<bool /*pause*/> OnLevelPause;
    static inline Event<> OnGrappleConnectedToSomething;
    static inline Event<> OnGrappleDisconnectedFromPanelCollapsing;
    static inline Event<Ref<InGamePickup>> OnPickupCollected;
    static inline Event<> OnAvalencheStart;
    static inline Event<CauseOfDeath> OnPlayerKilled;
    static inline Event<> OnPlayerResurrectByAD;
    static inline Event<> OnPlayerReachEndMark;
    static inline Event<float> OnTimeChanged;
    static inline Event<> OnLevelFailed;
    static inline Event<> OnLevelFinished;
    static inline Event<> OnBannersOver;

    // Endless mode
    static inline Event<float> OnHeightChanged;
    static inline Event<int /*subLevelIndex*/> OnEndlessSubLevelEnd;
    static inline Event<bool> OnEndlessNeedHelp;
    static inline Event<> OnEndlessLevelFinished;

    // Missions
    static inline Event<ActionType, float /*deltaValue*/> OnActionEvent;
    static inline Event<Text /*missionId*/, float /*value*/> OnMissionUpdate;
    static inline Event<Text /*missionId*/, MissionStatus> OnMissionStatusChange;
    static inline Event<> OnMissionListUpdate;

    // Gadgets and adverts
    static inline Event<GadgetType, int /*count*/> OnGadgetCountChanged;
    static inline Event<> OnGetGadgetComplete;
    static inline Event<AdType, AdResult> OnADFinished;

    // Tutorials
    static inline Event<Text /*triggerId*/> OnTutorialTriggerEnter;
    static inline Event<int /*step*/> OnTutorialStepUpdate;
    static inline Event<> OnRetryLevelInTutorial;
    static inline Event<> OnAllTutorialFinished;
};

}  // namespace torvane
