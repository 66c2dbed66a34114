#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class DynamicObject;
class LavaPatch;
class MissionData;
class MissionHud;
class MissionPlayerWatcher;
class UserMissionItem;
class Waterfall;
enum class ActionType;
enum class AdResult;
enum class CauseOfDeath;
enum class TimerType;
struct LevelConfigItem;
struct MissionConfig;
struct MissionSelectionRuleConfig;

/// Keeps the player's mission slots filled, refills them at once or on a cool-down, swaps and adds missions for
/// adverts, settles finished ones on the way back to the menu, and turns what happens on the mountain into the
/// numbered actions that the held missions count.
///
/// The rest of the game reports to it through the static hooks, which do nothing while there is no manager. The held
/// missions are never copied: they live in the saved game and are read from there each time.
class P_MissionManager final : public Component {
public:
    static void Describe(Type<P_MissionManager>& type);

    static inline Ref<P_MissionManager> instance;
    static Ref<P_MissionManager> Instance() { return instance; }

    /// Null without a game manager or a saved game.
    static MissionData* GetMissionData();
    static std::vector<Ref<UserMissionItem>> GetCurrentChallengeMissions();
    /// Whether mission rows show their button that completes a mission at once.
    static bool IsDebugMode() { return false; }
    static bool IsReplaceAdsEnabled();
    static bool IsReloadAdsEnabled();
    static bool IsSkipAvailable();
    /// Whether a new mission would be added now: the missions are open, a slot is free and the picker has one to give.
    /// An advert for one is offered only then.
    static bool CanGetNewMission();
    /// Moves the mission of that id to the first slot, or makes one there. For the developers' tools.
    static bool DebugerSetHeadMission(const std::string& id);
    /// Settles finished missions, drops the settled ones and refills. Safe without a manager.
    static void RefreshList();
    /// The rule of the picker, by the number of open zones. Null when the table has none.
    static const MissionSelectionRuleConfig* GetSelectionRule();
    /// Pays every completed mission into the saved coins and gives the sum. Paying one can complete another (the
    /// action of a finished challenge), so it goes round until none is left completed.
    static int PayCompletedMissions(bool payIntoBalance);

    int UnlockedZoneCount() const;
    Ref<UserMissionItem> FindChallengeById(std::string_view id) const;
    /// Adds one mission at that place, or at the end for -1.
    bool FillOneMissionItem(int index);
    /// Fills empty slots at once or starts the refill timer.
    bool CheckMissionCD();
    /// Offers an advert for one more mission. True if the advert was asked for.
    bool ReloadMission(std::function<void()> onSuccess);
    /// Offers an advert to swap the mission for a new one. True if the advert was asked for.
    bool ReplaceMission(Ref<UserMissionItem> mission);
    /// Throws every held mission away and picks that many new ones.
    void ReloadMissions(int count);
    /// Ends the attempt for every held mission: throws its progress away, or commits it.
    void CleanAllUnCompleteMissionCounts(bool discard);
    void CheckBalance();
    /// Catches up with the mission timers, which may have run out while nobody listened.
    void CheckTimerStatus();
    void OnTimerComplete(const std::string& timerId);

    // What the mountain reports. Without a manager these do nothing.
    static void OnEventEnterWaterfall(Waterfall& waterfall);
    static void OnEventEnterLava(LavaPatch& lavaPatch);
    static void OnEventLeaveLave(LavaPatch& lavaPatch);
    static void OnEventTouchDynamicObject(DynamicObject& target);
    static void OnEventAdResurrect();
    static void OnEventTouchHardIce() {}
    static void OnEventTouchBackgroundSnow() {}
    static void OnEventDisasterBegin();
    static void OnEventDisasterEnd();
    static void OnEventExplosiveHitPalyer();
    static void OnEventKickedByGoat();
    static void OnEventGoatBeenKicked();
    static void OnEventGoatKilledByCrush();
    static void OnEventCaughtByMountainCat();
    static void OnEventEscapedFromMountainCat();
    static void OnEventPlayerBeingBiteByOtherAnimal();
    static void OnEventMountainCatLeapAndMiss();

    void CaughtByMountaincat();
    void EscapedFromMountaincat();
    void OnGoatBeenKicked();
    void OnGoatKillByRock();

    bool m_fullLogging = false;
    bool m_showGrappleEventLogging = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void OnGameDataLoaded();
    void OnEnteringMainMenu();
    void RefreshHeldMissions();
    void OnLevelUnlocked(const std::string& levelId);
    void OnTutorialStepUpdate(int step);
    bool IsMissionGateOpen() const;
    void LogFull(std::string_view text) const;

    // A level attempt
    void OnLevelLoaded();
    void OnLevelStart();
    void OnClimbingBegin();
    void OnCheckEndlessHeight();
    void OnLevelEnd();
    void OnLevelQuit();
    void OnLevelCompleteAndExit();
    void OnEventPlayerKilled(CauseOfDeath cause);
    void OnEventPickupCollected(Ref<class InGamePickup> pickup);
    void OnPlayerGetCollision(float impactEnergy);
    void OnGrappleLaunchedOut();
    void OnGrappleConnectedToTarget();
    void OnGrappleReturnedToPlayer();
    void StartPlayerWatcherFalling();
    void SetupPlayerWatcher();
    bool IsWatcherFalling() const;

    void OnPlayerDoAction(ActionType type, Ref<Node> target = {});
    void OnTouchDynamicObject(DynamicObject& target);
    void ClassifyCollapser(DynamicObject& target);

    void OnReloadAdFinished(AdResult result, const std::function<void()>& onSuccess);
    void OnReplaceAdFinished(AdResult result, Ref<UserMissionItem> mission);
    /// After an advert whose mission could not be found after all: says so, and waits out that offer's cool-down.
    void TellOfNoMissionAfterAdvert(TimerType offer);

    std::vector<Ref<Waterfall>> m_listWaterFall;
    std::vector<Ref<LavaPatch>> m_listLavaPatch;
    const MissionConfig* m_missionConfig = nullptr;
    class ChallengeMissionPicker* m_challengePicker = nullptr;
    bool m_isGameRunning = false;
    bool m_isEndlessMode = false;
    bool m_isCheckingClimbHeight = false;
    float m_currentHeight = 0;  // metres
    float m_maxHeight = 0;      // metres, in this life
    const LevelConfigItem* m_curLevelConfig = nullptr;
    bool m_isPlayerDead = false;
    Ref<MissionHud> m_missionHud;
    bool m_TutorialUnlock = false;
    float m_timeAddition = 0;  // seconds
    std::vector<Ref<DynamicObject>> m_TouchedDynamicObject;
    Ref<MissionPlayerWatcher> m_playerWatcher;
};

}  // namespace torvane
