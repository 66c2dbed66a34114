/*
 * Declares the in-level display, a group that is driven almost wholly by subscribed events and
 * polls only the endless height each frame. The parts are references filled in through Describe,
 * and the few plain fields carry state from the start of a climb to the decision made at its end.
 */
#pragma once

#include "game/liveops/chests/GadgetPanelParam.h"
#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class GadgetItemShow;
class InGamePickup;
class LevelStarRating;
class StarIcon;
class Text;
class UIFollowWorldObject;

enum class CauseOfDeath;
struct EventConfigItem;

/// What stands over a level while no screen does. It also decides which screen follows a death or the flag.
class Hud final : public UIGroup {
public:
    static void Describe(Type<Hud>& type);

    void ButtonPause();
    void ButtonSOS();
    void GadgetIcon();
    void ShowUIGetGadget(std::vector<ChestRewardConfig> gadgetList, int coinNum);
    // The result of sharing makes no difference: either way the game-over screen comes next.
    void OnShareCallback(bool /*shared*/) { ShowFailure(); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Subscribe();
    void FindLevelEvent();
    void OnPlayerStartingLevel();
    void PrepareEndlessDisplays();
    void HandleEventStartedClimbingMountain();
    // A null screen counts as none being shown, so the display then appears instead of hiding.
    void HandleEventSubMenuShown(Ref<UIGroupSubMenu> screen) { SetActiveState(!screen); }
    void HandleEventSubMenuCleard() { SetActiveState(true); }
    void HandleEventPlayerInjuryCollision(float /*collisionEnergy*/) {}

    // Pickups
    void HandleEventPickupCollected(Ref<InGamePickup> pickup);
    void SinglePickupCollected();
    void ShowEndlessPickupCount();
    void HandleEventAllPickupsCollected();

    // Endless mode
    void OnEndlessNeedHelp(bool needsHelp);
    void HandleEventEndlessModeMovedToNextStage(int stageNum) { StartSequence(CR_ShowStageReachedEndless(stageNum)); }
    void HandleEventBeatPreviousHeight(int height);
    Sequence CR_ShowStageReachedEndless(int stageNum);
    Sequence CR_BeatPreviousHeightNotice(int height);

    // The end of an attempt
    void HandleEventEndScreenReached();
    void HandleEventPlayerKilled(CauseOfDeath cause);
    bool OfferGadgetAfterQuickDeath();
    bool OffersRecovery(CauseOfDeath cause) const;
    void EndAttempt();
    void OnGetGadgetComplete() { ShowFailure(); }
    static void ShowFailure();

    Ref<UIGroup> m_UIGroupStarPickupDisplays;
    Ref<LevelStarRating> m_LevelStarRating;
    Ref<UIGroup> m_UIGroupLimitLevel;
    Ref<GadgetItemShow> UIGroup_GadgetItemShow;

    Ref<UIGroup> m_UIGroupEndlessModeStarCount;
    Ref<StarIcon> m_Template_StarIcon;
    Ref<Node> m_AnchorStarCountForEndlessMode;
    Ref<Text> m_PickupCount;
    Ref<Node> m_HeightReached;
    Ref<Text> m_Text_HeightReached;
    Ref<UIGroup> m_UIGroupEndlessModeNewStageReached;
    Ref<Text> m_ParamEndlessModeNewStageReached;
    Ref<UIGroup> m_UIGroupEndlessModeBeatBestHeight;
    Ref<Text> m_TextEndlessModeBeatBestHeight;
    Ref<UIFollowWorldObject> m_EndlessBestLine;
    Ref<UIGroup> m_UIGroupSOS;

    // Empty until the first endless start creates it, so code that uses it outside
    // PrepareEndlessDisplays has to check.
    Ref<StarIcon> m_StarIconForEndlessStarCount;
    // Not owned here, and null when no event has been found. Each endless start replaces it with
    // the current event, whether or not this level is that event's target.
    const EventConfigItem* m_eventConfig = nullptr;
    float m_CurrentHeight = 0;  // metres
    // Seconds by the wall clock, so pauses count.
    int64_t m_startGameTimeStamp = 0;
    // Set at each death except one by SOS: a climb begun at 100 and ended at 130 gives 30.
    int64_t m_playTimeOnDeath = 0;
    bool getPushedGadgetToUse = false;  // this climb has the gadget that was given after a quick death
};

}  // namespace torvane
