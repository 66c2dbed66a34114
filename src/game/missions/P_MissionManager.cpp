/*
 * Keeps the player's held missions stocked and paid, and turns what happens in the game into the
 * actions those missions count. Events arrive through the subscriptions made in OnCreate or
 * through the static OnEvent hooks; the discrete ones go through OnPlayerDoAction, which raises
 * OnActionEvent, while time, height and gadget use raise it directly. The missions belong to the
 * saved MissionData, so most methods start by fetching it and give up when it is absent. Free
 * slots are filled at once or by a refill timer, and adverts can add or swap a mission.
 * OnLevelStart must run before OnClimbingBegin, which starts the clock.
 */
#include "game/missions/P_MissionManager.h"

#include "engine/scene/Scenes.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/climber/rope/GrappleHook.h"
#include "game/core/CauseOfDeath.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/save/LevelData.h"
#include "game/core/util/Util.h"
#include "game/endless/EndlessModeManager.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/meshgen/PolyMesh.h"
#include "game/missions/ChallengeMissionPicker.h"
#include "game/missions/MissionConfig.h"
#include "game/missions/MissionData.h"
#include "game/missions/MissionPlayerWatcher.h"
#include "game/missions/UserMissionItem.h"
#include "game/missions/views/MissionHud.h"
#include "game/progression/collections/MemberConfig.h"
#include "game/progression/collections/P_CollectionManager.h"
#include "game/progression/zones/ZoneData.h"
#include "game/services/P_AchievementManager.h"
#include "game/services/ads/AdResult.h"
#include "game/services/ads/AdType.h"
#include "game/services/ads/P_AdManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/notices/UIMessageBox.h"
#include "game/world/animals/Goat.h"
#include "game/world/animals/MountainCat.h"
#include "game/world/hazards/Collapser.h"
#include "game/world/hazards/CollapsingPanel.h"
#include "game/world/pickups/InGamePickup.h"
#include "game/world/zones/LavaPatch.h"
#include "game/world/zones/Waterfall.h"

namespace torvane {
namespace {

/// Completing it is what turns on the timed refills.
constexpr std::string_view kTimedRefillLevelId = "100203";
// The timers that CheckTimerStatus settles or hooks up again. A timer left out of this array would
// still run, but nothing would deal with an expiry that came while no callback was attached.
constexpr std::array kMissionTimers{TimerType::MissionRefill, TimerType::MissionReplace, TimerType::MissionReload};

// Without a LevelManager the answer is false, so a caller that has seen true can use
// LevelManager::instance straight away, as OnLevelStart does.
bool IsEndlessMode() {
    return LevelManager::instance && LevelManager::instance->m_GameMode == GameMode::Endless;
}

// A request made while there is no game manager is dropped, not queued.
void RequestSave() {
    if (P_GameManager::instance) P_GameManager::instance->SaveAllDataRequest();
}

int ActiveCount() {
    return Global::MissionConfig().activeChallengeCount;
}

// Counts every slot in the saved list, including null entries, whereas GetCurrentChallengeMissions
// leaves nulls out. The two can therefore differ until RefreshHeldMissions has dropped the nulls.
int HeldCount() {
    const MissionData* data = P_MissionManager::GetMissionData();
    return data ? static_cast<int>(data->m_ChallengeMission.size()) : 0;
}

// The list owns its missions through unique pointers, so the picked ones are taken by value and
// moved in; their order is kept and they go behind those already held.
void Append(MissionData::MissionList& list, MissionData::MissionList picked) {
    for (auto& mission : picked) list.push_back(std::move(mission));
}

}  // namespace

REGISTER_COMPONENT(P_MissionManager);

void P_MissionManager::Describe(Type<P_MissionManager>& type) {
    type.Field("m_fullLogging", &P_MissionManager::m_fullLogging);
    type.Field("m_showGrappleEventLogging", &P_MissionManager::m_showGrappleEventLogging);
    type.State("m_isGameRunning", &P_MissionManager::m_isGameRunning);
    type.State("m_isEndlessMode", &P_MissionManager::m_isEndlessMode);
    type.State("m_isPlayerDead", &P_MissionManager::m_isPlayerDead);
    type.State("m_TutorialUnlock", &P_MissionManager::m_TutorialUnlock);
    type.State("m_currentHeight", &P_MissionManager::m_currentHeight);
    type.State("m_maxHeight", &P_MissionManager::m_maxHeight);
    type.Operation("CheckBalance", &P_MissionManager::CheckBalance);
    type.Operation("CheckTimerStatus", &P_MissionManager::CheckTimerStatus);
    type.Operation("FillOneMissionItem", &P_MissionManager::FillOneMissionItem);
    type.Operation("ReloadMissions", &P_MissionManager::ReloadMissions);
}

void P_MissionManager::OnCreate() {
    // A second manager removes its own node and returns before it subscribes to anything, so
    // events are not handled twice.
    if (instance) return Destroy(GetNode());
    instance = this;
    m_isEndlessMode = false;

    using Self = P_MissionManager;
    P_GameManager::OnGameDataInitialised.Subscribe(this, &Self::OnGameDataLoaded);
    GlobalEvents::OnEnteringMainMenu.Subscribe(this, &Self::OnEnteringMainMenu);
    LevelManager::OnLevelLoaded.Subscribe(this, &Self::OnLevelLoaded);
    // Before any held mission subscribes: a life starts here first.
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &Self::OnLevelStart);
    GlobalEvents::OnStartedClimbingMountain.Subscribe(this, &Self::OnClimbingBegin);
    GlobalEvents::OnPlayerKilled.Subscribe(this, &Self::OnEventPlayerKilled);
    GlobalEvents::OnPickupCollected.Subscribe(this, &Self::OnEventPickupCollected);
    LevelEnd::OnReachingEndMarker.Subscribe(this, [this](Vec3) { OnLevelEnd(); });
    GlobalEvents::OnLevelExitFromPauseMenu.Subscribe(this, &Self::OnLevelQuit);
    GlobalEvents::OnLevelExitFromCompletion.Subscribe(this, &Self::OnLevelCompleteAndExit);
    PlayerController::OnPlayerInjuryCollision.Subscribe(this, &Self::OnPlayerGetCollision);
    GrappleHook::OnGrappleLaunchedOut.Subscribe(this, &Self::OnGrappleLaunchedOut);
    GrappleHook::OnGrappleConnectedToTarget.Subscribe(this, [this](Vec2) { OnGrappleConnectedToTarget(); });
    GrappleHook::OnGrappleReturnedToPlayer.Subscribe(this, &Self::OnGrappleReturnedToPlayer);
    GlobalEvents::OnLevelUnlocked.Subscribe(this, &Self::OnLevelUnlocked);
    GlobalEvents::OnTutorialStepUpdate.Subscribe(this, &Self::OnTutorialStepUpdate);
}

void P_MissionManager::OnStart() {
    m_TutorialUnlock = m_isGameRunning = m_isCheckingClimbHeight = false;
}

void P_MissionManager::OnDestroy() {
    // The check matters for a duplicate that OnCreate turned away: its destruction must not clear
    // the pointer to the manager that is still in use.
    if (instance == this) instance = nullptr;
}

void P_MissionManager::LogFull(std::string_view text) const {
    if (m_fullLogging) Log::Info("{}", text);
}

// The saved missions

MissionData* P_MissionManager::GetMissionData() {
    // Null means that there is no game manager, no game data or no mission record. A caller that
    // gets a pointer back therefore also knows that the game data exists.
    if (!P_GameManager::instance) return nullptr;
    const Ref<GameData> game = Global::GameData();
    return game ? game->m_MissionData.get() : nullptr;
}

// Returns a snapshot. Callers can walk it while the saved list changes, but they have to ask again
// to see missions added since.
std::vector<Ref<UserMissionItem>> P_MissionManager::GetCurrentChallengeMissions() {
    std::vector<Ref<UserMissionItem>> missions;
    if (const MissionData* data = GetMissionData()) {
        for (const auto& mission : data->m_ChallengeMission)
            if (mission) missions.emplace_back(mission.get());
    }
    return missions;
}

Ref<UserMissionItem> P_MissionManager::FindChallengeById(std::string_view id) const {
    for (const Ref<UserMissionItem>& mission : GetCurrentChallengeMissions())
        if (mission->id == id) return mission;
    return {};
}

int P_MissionManager::UnlockedZoneCount() const {
    const Ref<GameData> game = Global::GameData();
    if (!game) return 0;
    // A zone whose record is null counts as locked.
    return static_cast<int>(std::ranges::count_if(
        game->m_Zones, [](const auto& entry) { return entry.second && entry.second->IsUnlock(); }));
}

// Null comes back only when no rules are configured. If the player has reached none of them, the
// first rule in the list is used.
const MissionSelectionRuleConfig* P_MissionManager::GetSelectionRule() {
    const std::vector<MissionSelectionRuleConfig>& rules = Global::MissionConfig().selectionRules;
    if (rules.empty()) return nullptr;
    const int openZones = instance ? instance->UnlockedZoneCount() : 0;
    // Of the rules that the player has reached, the one for the fewest zones holds.
    const MissionSelectionRuleConfig* chosen = nullptr;
    for (const MissionSelectionRuleConfig& rule : rules) {
        if (rule.finishedZoneCount <= openZones && (!chosen || rule.finishedZoneCount < chosen->finishedZoneCount))
            chosen = &rule;
    }
    return chosen ? chosen : &rules.front();
}

bool P_MissionManager::IsMissionGateOpen() const {
    return TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::Mission);
}

// Runs when the game data is ready, on each return to the main menu, and from OnLevelStart when no
// mission is active. It reads the tutorial gate afresh, then either settles the timers and tops up
// an existing list or draws a complete new one.
void P_MissionManager::OnGameDataLoaded() {
    LogFull("<color=orange>===== LoadMissionsFromData =====</color>");
    m_missionConfig = &Global::MissionConfig();
    m_challengePicker = &ChallengeMissionPicker::Instance();
    m_TutorialUnlock = IsMissionGateOpen();
    MissionData* data = GetMissionData();
    if (!m_TutorialUnlock || !data) return;

    if (data->HasActiveChallengeMission()) {
        // A refill timer that ran out while the game was closed is settled before it could be started again.
        CheckTimerStatus();
        CheckMissionCD();
        return;
    }
    data->m_ChallengeMission = m_challengePicker->PickupMission(m_missionConfig->activeChallengeCount);
    if (m_fullLogging) {
        for (const auto& mission : data->m_ChallengeMission) Log::Info(">>> Mission: {0}", mission->GetRuntimeInfo());
    }
    CleanAllUnCompleteMissionCounts(true);
    GlobalEvents::OnMissionListUpdate.Raise();
}

// Deals with free slots and returns whether there were any. With 3 active slots and 1 held
// mission, 2 are missing: before the gate level is completed both are drawn at once, afterwards a
// single refill timer is started for them. True does not mean that a mission was added, since a
// timer may just have been started or already be running.
bool P_MissionManager::CheckMissionCD() {
    MissionData* data = GetMissionData();
    if (!m_TutorialUnlock || !data) return false;
    const int missing = ActiveCount() - HeldCount();
    if (missing <= 0) return false;

    // No null check is needed here: GetMissionData has just returned a record, and that record
    // lives inside the game data.
    const Ref<GameData> game = Global::GameData();
    const Ref<LevelData> gate = game->GetLevelData(kTimedRefillLevelId);
    if (gate && gate->IsCompleted()) {
        // A refill already under way is left alone. Restarting it on each call would push its end
        // back every time the list was refreshed.
        if (!P_TimerManager::IsTimerRunning(TimerType::MissionRefill))
            P_TimerManager::StartTimer(TimerType::MissionRefill,
                                       WhileAlive(this, [this](const std::string& timer) { OnTimerComplete(timer); }));
        return true;
    }
    Append(data->m_ChallengeMission, ChallengeMissionPicker::Instance().PickupMission(missing));
    RequestSave();
    GlobalEvents::OnMissionListUpdate.Raise();
    return true;
}

// Adds one drawn mission at the given position, or at the end when the index is negative or past
// the last entry. It returns false and leaves the list as it was when the gate is closed, the
// slots are full or nothing can be drawn; OnReplaceAdFinished relies on that to put the old
// mission back.
bool P_MissionManager::FillOneMissionItem(int index) {
    MissionData* data = GetMissionData();
    if (!m_TutorialUnlock || !data) return false;
    const int count = HeldCount();
    if (count >= ActiveCount()) {
        if (m_fullLogging) Log::Info("<color=yellow>>>> All mission has been filled: {0}</color>", count);
        return false;
    }
    ChallengeMissionPicker::Missions picked = ChallengeMissionPicker::Instance().PickupMission(1);
    if (picked.empty()) return false;

    auto& list = data->m_ChallengeMission;
    // Suppose the middle of three missions was removed: index 1 is below the remaining count of 2,
    // so the new one goes in at 1. If the last was removed, index 2 is not below 2 and the end is
    // used, which is the same place.
    const auto at = index >= 0 && index < count ? list.begin() + index : list.end();
    list.insert(at, std::move(picked.front()));
    RequestSave();
    // The follow-up waits a frame so that callers can finish their own timer changes first.
    // CheckMissionCD then starts the next refill if slots are still free, which is how one expiry
    // leads on to another until the list is full.
    UIRoot::CallAtNextFrame(WhileAlive(this, [this] {
        CheckMissionCD();
        GlobalEvents::OnMissionListUpdate.Raise();
    }));
    return true;
}

// Timers are told apart by the name of their enum value, and an id that matches none of the three
// is ignored. The timer is reset before anything else, so that a refill can be started again by
// the next frame's CheckMissionCD.
void P_MissionManager::OnTimerComplete(const std::string& timerId) {
    if (timerId == EnumName(TimerType::MissionRefill)) {
        P_TimerManager::ResetTimer(TimerType::MissionRefill);
        // When one is added, its own next frame brings the list up to date.
        if (!FillOneMissionItem(-1)) GlobalEvents::OnMissionListUpdate.Raise();
    } else if (timerId == EnumName(TimerType::MissionReplace)) {
        P_TimerManager::ResetTimer(TimerType::MissionReplace);
        GlobalEvents::OnMissionListUpdate.Raise();
    } else if (timerId == EnumName(TimerType::MissionReload)) {
        P_TimerManager::ResetTimer(TimerType::MissionReload);
    }
}

// Catches up with timers that ended without a callback and gives those still running a new one.
// For replace and reload one completion is enough however often they expired; for the refill each
// expiry is worth a mission, as long as there is room.
void P_MissionManager::CheckTimerStatus() {
    const auto onComplete = WhileAlive(this, [this](const std::string& timer) { OnTimerComplete(timer); });
    for (const TimerType timer : kMissionTimers) {
        if (P_TimerManager::IsTimerCompleted(timer)) {
            // Read before OnTimerComplete, because that call resets the timer the number is taken
            // from.
            const int expiries = P_TimerManager::GetTimerCompletedTimes(timer);
            OnTimerComplete(std::string(EnumName(timer)));
            if (timer != TimerType::MissionRefill) continue;
            // The first expiry has already been handled above, so one is taken off and the free
            // slots are counted after that fill. With 3 slots, none held and 5 expiries, the first
            // fill leaves 1 held and min(2, 4) gives 2 more. With 2 expiries, min(2, 1) gives 1
            // more and a slot stays free. A negative result skips the loop.
            const int more = std::min(ActiveCount() - HeldCount(), expiries - 1);
            for (int i = 0; i < more; ++i) OnTimerComplete(std::string(EnumName(timer)));
        } else if (P_TimerManager::IsTimerRunning(timer)) {
            P_TimerManager::SetOnTimerComplete(timer, onComplete);
        }
    }
}

// OnGameDataLoaded has to come first, because it updates the tutorial gate that
// RefreshHeldMissions tests before doing anything.
void P_MissionManager::OnEnteringMainMenu() {
    OnGameDataLoaded();
    RefreshHeldMissions();
}

void P_MissionManager::RefreshList() {
    if (instance) instance->RefreshHeldMissions();
}

// Takes finished missions off the list and then lets CheckMissionCD deal with the slots they
// leave. The survivors are moved into a new list in their old order, and null entries are dropped
// on the way.
void P_MissionManager::RefreshHeldMissions() {
    if (!m_TutorialUnlock) return;
    LogFull("<color=cyan>--------- OnEnterLevelMenu -----------</color>");
    CheckTimerStatus();
    MissionData* data = GetMissionData();
    if (!data) return;

    MissionData::MissionList kept;
    for (auto& mission : data->m_ChallengeMission) {
        if (!mission) continue;
        if (mission->Status() == MissionStatus::Completed) mission->BalanceValue();
        // A separate test rather than an else, so that a mission balanced on the line above leaves
        // the list in this same pass. Its action type is noted before Dispose, while the mission
        // is still intact.
        if (mission->Status() == MissionStatus::Balanced) {
            data->m_LastCompleteActionTypes.push_back(mission->GetActionType());
            mission->Dispose();
        } else {
            kept.push_back(std::move(mission));
        }
    }
    data->m_ChallengeMission = std::move(kept);
    CheckMissionCD();
    GlobalEvents::OnMissionListUpdate.Raise();
}

// Throws away all held missions, whatever their progress, and draws count new ones. Dispose is
// called on each before the list is cleared, because clearing destroys them. If fewer than the
// active number come back, CheckMissionCD handles the rest.
void P_MissionManager::ReloadMissions(int count) {
    MissionData* data = GetMissionData();
    if (!m_TutorialUnlock || !data) return;
    for (const auto& mission : data->m_ChallengeMission)
        if (mission) mission->Dispose();
    // Emptied first: missions thrown away keep nothing of theirs out of the new draw.
    data->m_ChallengeMission.clear();
    data->m_ChallengeMission = ChallengeMissionPicker::Instance().PickupMission(count);
    CheckMissionCD();
    GlobalEvents::OnMissionListUpdate.Raise();
    RequestSave();
}

void P_MissionManager::OnTutorialStepUpdate(int) {
    if (!m_TutorialUnlock && !IsMissionGateOpen()) m_TutorialUnlock = true;
    const MissionData* data = GetMissionData();
    if (!data || (data->m_TutorialMissionIndex == 0 && !data->HasActiveChallengeMission()))
        ReloadMissions(ActiveCount());
}

void P_MissionManager::OnLevelUnlocked(const std::string& levelId) {
    // Nothing changes when a level opens; the look-ups only say whether both records are there.
    const Ref<GameData> game = Global::GameData();
    if (m_fullLogging && game && game->GetLevelData(levelId) && GetMissionData())
        Log::Info("Level {} unlocked with missions held", levelId);
}

// Besides the missions' own counts, this empties the lists of waterfalls and lava patches already
// counted, so the same ones can count again in the next attempt.
void P_MissionManager::CleanAllUnCompleteMissionCounts(bool discard) {
    m_listWaterFall.clear();
    m_listLavaPatch.clear();
    for (const Ref<UserMissionItem>& mission : GetCurrentChallengeMissions()) mission->CleanUncompletedValue(discard);
}

// Paying

int P_MissionManager::PayCompletedMissions(bool payIntoBalance) {
    int total = 0;
    const auto isCompleted = [](const Ref<UserMissionItem>& mission) {
        return mission->Status() == MissionStatus::Completed;
    };
    // The held list is read again after each pass, so a mission that becomes completed while
    // others are being paid is found by the next one. The loop ends when none is Completed, which
    // means BalanceValue has to move a mission out of that status or this would not finish.
    for (std::vector<Ref<UserMissionItem>> due; !(due = GetCurrentChallengeMissions()).empty();) {
        std::erase_if(due, [&](const auto& mission) { return !isCompleted(mission); });
        if (due.empty()) break;
        for (const Ref<UserMissionItem>& mission : due) {
            // The status is tested again because paying an earlier mission in this pass may have
            // changed this one, and a reward must not be added twice.
            if (!mission || !isCompleted(mission)) continue;
            total += mission->rewardCoins;
            mission->BalanceValue();
        }
    }
    if (payIntoBalance && total > 0) Global::GameData()->m_NumCredits += total;
    return total;
}

void P_MissionManager::CheckBalance() {
    LogFull("<color=cyan>--------- GameEndTotalBalance Start------------</color>");
    // Paid before the save is requested, so that the new credits and the Balanced statuses can be
    // saved together.
    PayCompletedMissions(true);
    RequestSave();
}

// Adverts

bool P_MissionManager::IsReplaceAdsEnabled() {
    return P_AdManager::AreRewardedAdsAvailable() && LiveOpsManager::AdMissionReplaceSwitch();
}

bool P_MissionManager::IsReloadAdsEnabled() {
    return P_AdManager::AreRewardedAdsAvailable() && LiveOpsManager::AdMissionReloadSwitch();
}

bool P_MissionManager::IsSkipAvailable() {
    return IsReplaceAdsEnabled() && !P_TimerManager::IsTimerRunning(TimerType::MissionReplace);
}

// Asks the picker in advance whether a draw could succeed, as well as whether a slot is free. A
// closed tutorial gate is treated like missing data and gives false.
bool P_MissionManager::CanGetNewMission() {
    const MissionData* data = instance && instance->m_TutorialUnlock ? GetMissionData() : nullptr;
    return data && HeldCount() < ActiveCount() &&
           ChallengeMissionPicker::HasMissionToPick(*data, Global::GameData()->m_UnlockedLevelElements);
}

// True means that the advert was requested, not that a mission was added. The outcome arrives
// later in OnReloadAdFinished, and onSuccess runs only if a mission really was added.
bool P_MissionManager::ReloadMission(std::function<void()> onSuccess) {
    // An advert watched for a mission that cannot be added would be a reward promised and not given.
    if (!CanGetNewMission() || !IsReloadAdsEnabled()) return false;
    P_AnalyticsManager::CustomEvent("AdsForGetNewMission");
    P_AdManager::AttemptToPlayAd(WhileAlive(this, [this, onSuccess = std::move(onSuccess)](
                                                      AdResult result) { OnReloadAdFinished(result, onSuccess); }),
                                 AdType::MissionGet);
    return true;
}

void P_MissionManager::OnReloadAdFinished(AdResult result, const std::function<void()>& onSuccess) {
    if (result == AdResult::Watched) {
        P_AnalyticsManager::CustomEvent("AdsForGetNewMissionSuccess");
        // The slots are checked again by this call, since a refill timer may have filled the last
        // one while the advert was showing.
        if (FillOneMissionItem(-1)) {
            // The running refill is cancelled because the advert has just supplied a mission. If
            // slots are still free, the next frame's CheckMissionCD starts a fresh one, which also
            // brings the list up to date, so no event is raised here.
            P_TimerManager::ResetTimer(TimerType::MissionRefill);
            P_TimerManager::StartTimer(TimerType::MissionReload,
                                       WhileAlive(this, [this](const std::string& timer) { OnTimerComplete(timer); }));
            if (onSuccess) onSuccess();
            return;
        }
        LogFull("<color=#FF6040>>>> Ads is not available!!!</color>");
        TellOfNoMissionAfterAdvert(TimerType::MissionReload);
    }
    GlobalEvents::OnMissionListUpdate.Raise();
}

void P_MissionManager::TellOfNoMissionAfterAdvert(TimerType offer) {
    UIRoot::ShowSubMenu<UIMessageBox>(UIMessageBox::MessageParam{
        .type = UIMessageBox::MessageType::Waring,
        .message = Global::Translate("Mission_NoneAfterAdvert"),
        .warningBtn1ClosePanel = true,
    });
    // The offer's timer starts even though nothing was given, just as after a success. For a
    // replacement, this makes ReplaceMission refuse until it has run out.
    P_TimerManager::StartTimer(offer, WhileAlive(this, [this](const std::string& timer) { OnTimerComplete(timer); }));
}

bool P_MissionManager::ReplaceMission(Ref<UserMissionItem> mission) {
    if (!mission || P_TimerManager::IsTimerRunning(TimerType::MissionReplace) || !IsReplaceAdsEnabled()) return false;
    P_AnalyticsManager::CustomEvent("AdsForChangeMission");
    P_AdManager::AttemptToPlayAd(
        WhileAlive(this, [this, mission](AdResult result) { OnReplaceAdFinished(result, mission); }),
        AdType::MissionRefresh);
    return true;
}

// Swaps the mission for a new one in the same position. An advert that was not watched to the end
// changes nothing, but the list event is still raised so that the views can refresh.
void P_MissionManager::OnReplaceAdFinished(AdResult result, Ref<UserMissionItem> mission) {
    MissionData* data = GetMissionData();
    if (result != AdResult::Watched || !data) return GlobalEvents::OnMissionListUpdate.Raise();
    P_AnalyticsManager::CustomEvent("AdsForChangeMissionSuccess");

    auto& list = data->m_ChallengeMission;
    // Looked up by identity, not by a remembered index, because the list may have been refilled,
    // refreshed or reordered while the advert was showing.
    const auto found =
        std::ranges::find_if(list, [&](const auto& held) { return mission && held.get() == mission.Get(); });
    if (found == list.end()) {
        Log::Warning("Could find mission {}, replace failed", mission ? mission->id : std::string());
        return GlobalEvents::OnMissionListUpdate.Raise();
    }
    const int index = static_cast<int>(found - list.begin());
    data->m_LastCompleteActionTypes.push_back((*found)->GetActionType());
    // Ownership moves to a local before the entry is erased. The erase frees the slot that
    // FillOneMissionItem needs, while the old mission stays alive in case it has to go back; it is
    // disposed of only once a replacement is in.
    std::unique_ptr<UserMissionItem> swapped = std::move(*found);
    list.erase(found);
    if (FillOneMissionItem(index)) {
        swapped->Dispose();
        P_TimerManager::StartTimer(TimerType::MissionReplace,
                                   WhileAlive(this, [this](const std::string& timer) { OnTimerComplete(timer); }));
        return;
    }
    // Nothing else could be drawn: the player keeps the mission that the advert was to swap.
    list.insert(list.begin() + index, std::move(swapped));
    TellOfNoMissionAfterAdvert(TimerType::MissionReplace);
    GlobalEvents::OnMissionListUpdate.Raise();
}

// For the developers' tools

bool P_MissionManager::DebugerSetHeadMission(const std::string& id) {
    MissionData* data = instance ? GetMissionData() : nullptr;
    if (!data) {
        Log::Info("<color=cyan>--- MissionManager instance is null ---</color>");
        return false;
    }
    const MissionConfigItem* row = Global::GetMissionConfig(id);
    if (!row) {
        Log::Info("------ Mission does not exsited! ----");
        return false;
    }

    auto& list = data->m_ChallengeMission;
    // A mission not yet held is built and takes the head's place, one further down changes places
    // with the head, and one already there is left alone. With a non-empty list the number of
    // missions held therefore stays the same.
    if (const int index = data->GetChallengeIndex(id); index < 0) {
        auto mission = std::make_unique<UserMissionItem>(row);
        auto level = static_cast<MissionDifficultyLevel>(Random().Range(1, 4));
        // Starts from a random difficulty and climbs one step at a time while the target is zero,
        // stopping at Hard even if that is zero too. If level 1 has no target and level 2 has 20,
        // a start at 1 ends at 2. Levels below the starting one are not tried.
        for (mission->SetDifficultyLevel(level); mission->targetValue == 0 && level != MissionDifficultyLevel::Hard;
             mission->SetDifficultyLevel(level))
            level = static_cast<MissionDifficultyLevel>(static_cast<int>(level) + 1);
        if (list.empty()) {
            list.push_back(std::move(mission));
        } else {
            list.front()->Dispose();
            list.front() = std::move(mission);
        }
    } else if (index == 0) {
        Log::Info("------ Already on the top:{}", index);
    } else {
        data->ExchangeMissionsOrder(index, 0);
    }
    GlobalEvents::OnMissionListUpdate.Raise();
    return true;
}

// A level attempt

void P_MissionManager::OnLevelLoaded() {
    const std::string sceneId = Util::GetCurrentSceneId();
    // Null for a scene that is not in the level configuration. Pickups there are then not reported
    // as endless ones.
    m_curLevelConfig = Global::LevelConfig().GetLevelById(sceneId);
    if (!m_curLevelConfig && m_fullLogging)
        Log::Info("<color=red>>>> Can't find level by name:{0}...</color>", sceneId);
}

void P_MissionManager::OnLevelStart() {
    // Every life starts alive, in every mode: a death in a normal level must not silence the next one's hooks.
    m_isPlayerDead = false;
    if (!IsEndlessMode()) return;

    // The clock stays stopped until OnClimbingBegin, so time spent before the climb starts is not
    // reported.
    m_isGameRunning = false;
    LogFull("<color=cyan>=== Mission Event [OnPlayerStartingLevel] === </color>");
    const MissionData* data = GetMissionData();
    if (!data || !data->HasActiveChallengeMission()) {
        Log::Info("<color=red>===== Level start with no Challenge =====</color>");
        OnGameDataLoaded();
    }
    m_missionHud = MissionHud::Setup();
    SetupPlayerWatcher();
    if (m_playerWatcher) m_playerWatcher->ResetWatcher();
    m_currentHeight = m_maxHeight = 0;
    // Objects grabbed in the last life can count again in this one.
    m_TouchedDynamicObject.clear();
    // After a recovery the climb goes on, so the progress made so far is kept; any other new life
    // starts its uncompleted counts afresh.
    if (!LevelManager::instance->m_RecoveryUsedLastTimePlayerReset) CleanAllUnCompleteMissionCounts(true);
}

// Can be called repeatedly: a watcher already known is kept, one already on the climber is reused,
// and a new one is added only if there is neither. Without a climber in the scene m_playerWatcher
// stays empty, which is why its users test it.
void P_MissionManager::SetupPlayerWatcher() {
    if (m_playerWatcher) return;
    const Ref<PlayerController> climber = Scenes::FindComponent<PlayerController>();
    if (!climber) return;
    m_playerWatcher = climber->GetComponent<MissionPlayerWatcher>();
    if (!m_playerWatcher) m_playerWatcher = climber->GetNode().AddComponent<MissionPlayerWatcher>();
}

void P_MissionManager::OnClimbingBegin() {
    LogFull("<color=cyan>=== Mission Event [OnClimbingBegin] === </color>");
    if (!IsEndlessMode()) return;
    m_isGameRunning = m_isEndlessMode = m_isCheckingClimbHeight = true;
    const auto gadgets = P_GadgetManager::GetAllUserGadgets();
    const auto equipped =
        std::ranges::count_if(gadgets, [](const auto& gadget) { return gadget && gadget->Equiped(); });
    // One event carries the whole number, so three equipped gadgets are reported once with the
    // value 3.
    if (equipped > 0) GlobalEvents::OnActionEvent.Raise(ActionType::UseGadget, static_cast<float>(equipped));
}

void P_MissionManager::OnUpdate() {
    if (!m_isGameRunning) return;
    m_timeAddition += Clock::DeltaTime();
    if (m_timeAddition <= MissionConsts::F_TIME_UPDATE_INTERVAL) return;
    // The time really gathered is reported, not the nominal interval. If the interval were 0.5 and
    // the frames added up to 0.52, the missions would get 0.52 and no time would be lost to
    // rounding.
    GlobalEvents::OnActionEvent.Raise(ActionType::Time, m_timeAddition);
    if (m_isCheckingClimbHeight) OnCheckEndlessHeight();
    m_timeAddition = 0;
}

void P_MissionManager::OnCheckEndlessHeight() {
    if (!EndlessModeManager::instance) return;
    m_currentHeight = EndlessModeManager::instance->m_CurrentHeight;
    P_AchievementManager::OnHeightChangedUnLockAchievement(m_currentHeight);
    GlobalEvents::OnHeightChanged.Raise(m_currentHeight);
    if (m_currentHeight <= m_maxHeight) return;
    // Only height above this life's best is reported, so going down and back up earns nothing.
    // Readings of 10, 8 and 13 report 10, nothing and 3, which add up to the best height of 13.
    // OnHeightChanged above still gets every reading.
    GlobalEvents::OnActionEvent.Raise(ActionType::EndlessClimbUp, m_currentHeight - m_maxHeight);
    m_maxHeight = m_currentHeight;
}

void P_MissionManager::OnLevelEnd() {
    m_isGameRunning = false;
    GlobalEvents::OnPlayerReachEndMark.Raise();
}

void P_MissionManager::OnLevelQuit() {
    m_isGameRunning = false;
    CleanAllUnCompleteMissionCounts(true);
}

void P_MissionManager::OnLevelCompleteAndExit() {
    CleanAllUnCompleteMissionCounts(false);
}

// The fall is ended here because the watcher keeps its own state. After the flag is set,
// OnPlayerDoAction drops further actions and a returning grapple cannot start a new fall, until
// OnLevelStart clears it.
void P_MissionManager::OnEventPlayerKilled(CauseOfDeath) {
    LogFull("<color=red> -------------- OnPlayerKilled -------------- </color>");
    if (IsWatcherFalling()) m_playerWatcher->StopFalling();
    m_isPlayerDead = true;
}

bool P_MissionManager::IsWatcherFalling() const {
    return m_playerWatcher && m_playerWatcher->IsFalling();
}

// Actions

void P_MissionManager::OnPlayerDoAction(ActionType type, Ref<Node> target) {
    if (m_isPlayerDead) return;
    if (m_fullLogging)
        Log::Info("<color=orange>>>>>>>>>>>> OnPlayerAction: <color=white>{0}</color></color>", EnumName(type));
    if (type == ActionType::None) return;
    if (target && m_missionHud) m_missionHud->PushActionObject(type, target);
    GlobalEvents::OnActionEvent.Raise(type, 1);
}

void P_MissionManager::OnTouchDynamicObject(DynamicObject& target) {
    // An object counts once per life, however often it is grabbed. It is remembered before its
    // kind is known, so objects of no interest are not examined again either.
    if (std::ranges::count(m_TouchedDynamicObject, &target) > 0) return;
    m_TouchedDynamicObject.emplace_back(&target);
    const Ref<Node> node = &target.GetNode();
    if (dynamic_cast<CollapsingPanel*>(&target)) {
        OnPlayerDoAction(ActionType::GrabCollapsingSnow, node);
        OnPlayerDoAction(ActionType::GrabCollapsingSnowSequent, node);
        if (m_isEndlessMode) {
            OnPlayerDoAction(ActionType::EndlessTouchCollapsingSnow, node);
            if (m_playerWatcher) m_playerWatcher->StopEndlessHelp();
        }
    } else if (dynamic_cast<Collapser*>(&target)) {
        ClassifyCollapser(target);
    } else if (dynamic_cast<Goat*>(&target)) {
        OnPlayerDoAction(ActionType::GrabGoat, node);
        if (m_playerWatcher) m_playerWatcher->StartHookWithGoat();
    } else if (dynamic_cast<MountainCat*>(&target)) {
        OnPlayerDoAction(ActionType::GrabMountaincat, node);
    } else if (m_fullLogging && m_showGrappleEventLogging) {
        Log::Info(">>>> Touch other DynamicObject: {0}", target.GetNode().Name());
    }
}

// Rock and ice share one component type and are told apart by the name of their mesh
// configuration. The mesh may sit on the object's own node or on its parent. Any other mesh name
// reports nothing.
void P_MissionManager::ClassifyCollapser(DynamicObject& target) {
    Ref<PolyMesh> outline = target.GetComponent<PolyMesh>();
    if (!outline && target.GetNode().Parent()) outline = target.GetNode().Parent()->GetComponent<PolyMesh>();
    if (!outline) {
        if (m_fullLogging && m_showGrappleEventLogging)
            Log::Info("<color=yellow>>>>> Can't find PolyMesh from Collapser: {0} </color>", target.GetNode().Name());
        return;
    }
    if (outline->m_MeshConfigName == MissionConsts::K_COLLAPSER_ROCK) {
        OnPlayerDoAction(ActionType::GrabRock, &target.GetNode());
    } else if (outline->m_MeshConfigName == MissionConsts::K_COLLAPSER_ICE_SPIKE) {
        OnPlayerDoAction(ActionType::GrabStalactite, &target.GetNode());
    }
}

// One pickup can report several actions. A VIP member gives RescueSurvivor and RescueVIP, and
// RescueSurvivorGroup as well if its group is collected, but returns before the item actions. An
// ordinary item taken during a fall in an endless level gives CollectItem, EndlessCollectItem and
// FallingTouchItem.
void P_MissionManager::OnEventPickupCollected(Ref<InGamePickup> pickup) {
    if (!pickup) return;
    const InGamePickupVO& vo = pickup->vo;
    if (vo.IsMember()) {
        OnPlayerDoAction(ActionType::RescueSurvivor);
        if (vo.IsVIPMember()) OnPlayerDoAction(ActionType::RescueVIP);
        const MemberConfigItem* member = Global::GetMemberInfo(vo.id);
        if (member && P_CollectionManager::IsMemberGroupCollected(member->m_group_id, vo.id))
            OnPlayerDoAction(ActionType::RescueSurvivorGroup);
        return;
    }
    OnPlayerDoAction(ActionType::CollectItem);
    if (m_curLevelConfig && m_curLevelConfig->leveltype == LevelType::Endless)
        OnPlayerDoAction(ActionType::EndlessCollectItem);
    if (IsWatcherFalling()) OnPlayerDoAction(ActionType::FallingTouchItem);
}

void P_MissionManager::OnPlayerGetCollision(float impactEnergy) {
    if (m_fullLogging) Log::Info("<color=red>==== OnPlayerGetCollision: {0} ====</color>", impactEnergy);
    // A collision during a fall counts for both kinds of mission; the general one is reported
    // either way.
    if (IsWatcherFalling()) OnPlayerDoAction(ActionType::FallingCollision);
    OnPlayerDoAction(ActionType::Collision);
}

void P_MissionManager::OnGrappleLaunchedOut() {
    if (m_fullLogging && m_showGrappleEventLogging) Log::Info(">>>> Grapple launched");
    OnPlayerDoAction(ActionType::ShootGrapple);
    // Firing the grapple ends the flight that a blast began, so what follows is no longer credited
    // to the blast.
    if (m_playerWatcher) m_playerWatcher->SetHitByExplosion(false);
}

void P_MissionManager::OnGrappleReturnedToPlayer() {
    if (m_fullLogging && m_showGrappleEventLogging) Log::Info(">>>> Grapple returned");
    // With the grapple back, nothing holds the climber, so a free fall begins. A dead climber is
    // left out, otherwise the fall that OnEventPlayerKilled ended would start again.
    if (m_playerWatcher && !m_isPlayerDead) StartPlayerWatcherFalling();
}

void P_MissionManager::StartPlayerWatcherFalling() {
    if (!m_playerWatcher) {
        SetupPlayerWatcher();
        if (m_playerWatcher) Log::Info(">>>>> Player Watcher setup successful");
    }
    if (!m_playerWatcher) return;
    // Ends the hold on a goat before the fall starts, so that time in the air is not counted as
    // time hooked to it.
    m_playerWatcher->GrappleReturned();
    m_playerWatcher->StartFalling();
}

void P_MissionManager::OnGrappleConnectedToTarget() {
    if (m_fullLogging && m_showGrappleEventLogging) Log::Info(">>>> Grapple attached");
    if (m_playerWatcher) m_playerWatcher->StopFalling();
}

// The hooks

void P_MissionManager::OnEventEnterWaterfall(Waterfall& waterfall) {
    if (!instance || std::ranges::count(instance->m_listWaterFall, &waterfall) > 0) return;
    instance->OnPlayerDoAction(ActionType::TouchWaterfall);
    if (instance->IsWatcherFalling()) instance->OnPlayerDoAction(ActionType::FallingTouchWaterfall);
    instance->m_listWaterFall.emplace_back(&waterfall);
}

void P_MissionManager::OnEventEnterLava(LavaPatch&) {
    if (instance && instance->m_playerWatcher) instance->m_playerWatcher->EnterLava();
}

void P_MissionManager::OnEventLeaveLave(LavaPatch& lavaPatch) {
    if (!instance || !instance->m_playerWatcher) return;
    // Leaving must reach the watcher every time, even for a patch already counted, or its lava
    // time would go on running.
    instance->m_playerWatcher->ExitLava();
    // A patch is remembered only when it was left during a fall. One first left while not falling
    // can therefore still count on a later pass.
    if (instance->IsWatcherFalling() && std::ranges::count(instance->m_listLavaPatch, &lavaPatch) == 0) {
        instance->OnPlayerDoAction(ActionType::FallingPassLavaPatch);
        instance->m_listLavaPatch.emplace_back(&lavaPatch);
    }
}

void P_MissionManager::OnEventTouchDynamicObject(DynamicObject& target) {
    if (instance) instance->OnTouchDynamicObject(target);
}

void P_MissionManager::OnEventAdResurrect() {
    if (instance) GlobalEvents::OnPlayerResurrectByAD.Raise();
}

void P_MissionManager::OnEventDisasterBegin() {
    if (!instance) return;
    instance->LogFull("<color=orange>>>>>>> Disaster begins</color>");
    GlobalEvents::OnAvalencheStart.Raise();
}

void P_MissionManager::OnEventDisasterEnd() {
    if (!instance) return;
    instance->LogFull("<color=orange>>>>>>> Disaster ends</color>");
    // The reward is for living through the disaster, so a climber who died in it gets nothing.
    if (!instance->m_isPlayerDead) instance->OnPlayerDoAction(ActionType::SurviveAvalanches);
}

void P_MissionManager::OnEventExplosiveHitPalyer() {
    // The blast is noted only if it hits during a free fall. The mark stays until the grapple is
    // fired or a goat kicks the climber.
    if (instance && instance->IsWatcherFalling()) instance->m_playerWatcher->SetHitByExplosion(true);
}

// A kick that finds the climber dizzy reports both actions. It also clears the mark of an earlier
// blast, since the flight that follows comes from the goat.
void P_MissionManager::OnEventKickedByGoat() {
    if (!instance) return;
    instance->OnPlayerDoAction(ActionType::KickedByGoat);
    if (!instance->m_playerWatcher) return;
    if (instance->m_playerWatcher->IsDizzy()) instance->OnPlayerDoAction(ActionType::KickedByGoatWhenDizzy);
    instance->m_playerWatcher->SetHitByExplosion(false);
}

void P_MissionManager::OnEventGoatBeenKicked() {
    if (instance) instance->OnGoatBeenKicked();
}

void P_MissionManager::OnEventGoatKilledByCrush() {
    if (instance) instance->OnGoatKillByRock();
}

void P_MissionManager::OnEventCaughtByMountainCat() {
    if (instance) instance->CaughtByMountaincat();
}

void P_MissionManager::OnEventEscapedFromMountainCat() {
    if (instance) instance->EscapedFromMountaincat();
}

void P_MissionManager::OnEventPlayerBeingBiteByOtherAnimal() {
    if (!instance) return;
    instance->LogFull("<color=orange>>>>>>> Player has been stolen by another cat!!!!</color>");
    instance->OnPlayerDoAction(ActionType::BittenByAnotherMountaincat);
}

void P_MissionManager::OnEventMountainCatLeapAndMiss() {
    if (!instance) return;
    instance->LogFull("<color=#FF6040>----- On MountainCat Miss !!! -----</color>");
    instance->OnPlayerDoAction(ActionType::DodgeFromMountaincat);
}

void P_MissionManager::CaughtByMountaincat() {
    OnPlayerDoAction(ActionType::CaughtByMountaincat);
}

void P_MissionManager::EscapedFromMountaincat() {
    OnPlayerDoAction(ActionType::EscapedFromMountaincat);
}

void P_MissionManager::OnGoatBeenKicked() {
    OnPlayerDoAction(ActionType::GoatBeenKicked);
}

void P_MissionManager::OnGoatKillByRock() {
    OnPlayerDoAction(ActionType::GoatKilledByRock);
}

}  // namespace torvane
