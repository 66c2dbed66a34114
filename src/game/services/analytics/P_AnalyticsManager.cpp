/*
 * Gathers facts about the level, missions and coins and reports them by two routes.
 * ModifiedCustomEvent sends a named event to both P_PelqoSDKManager and the engine's Analytics;
 * LevelEvent and LevelEventEndless add their facts to the data and end there. The TD methods
 * report progress and coins through PelqoGxAnalytics instead. Facts are read from the game's
 * managers at the moment of the call, so a level event belongs before its LevelManager goes away.
 */
#include "game/services/analytics/P_AnalyticsManager.h"

#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/endless/EndlessModeManager.h"
#include "game/missions/MissionConfig.h"
#include "game/missions/MissionStatus.h"
#include "game/missions/P_MissionManager.h"
#include "game/missions/UserMissionItem.h"
#include "game/progression/helicopters/HelicopterConfig.h"
#include "game/services/analytics/PelqoGxAnalytics.h"
#include "game/services/sdk/P_PelqoSDKManager.h"

namespace torvane {
namespace {

// This name and the -1 below are sent when a fact cannot be had, so that an event keeps its full
// set of keys. Unlike 0, -1 cannot be mistaken for a real count.
constexpr char kNoScene[] = "NoScene";
constexpr int kUnknown = -1;

void LogOutcome(Analytics::Result result, size_t parameterCount) {
    using enum Analytics::Result;
    // Each case returns, so the warning after the switch is reached just by a value that has no
    // case.
    switch (result) {
        case Ok: return Log::Info("Analytics logged successfully, yay!");
        case NotInitialized: return Log::Warning("Analytics Not logging: not initialised");
        case Disabled: return Log::Warning("Analytics Not logging: it's disabled");
        case TooManyItems:
            return Log::Warning("Analytics Not logging: too many paramenters. Num parameters: {}", parameterCount);
        case SizeLimitReached: return Log::Warning("Analytics Not logging: argument size limit reached");
        case TooManyRequests: return Log::Warning("Analytics Not logging: too many requests made");
        case InvalidData: return Log::Warning("Analytics Not logging: invalid argument data");
        case UnsupportedPlatform: return Log::Warning("Analytics Not logging: platform does not support analytics");
    }
    Log::Warning(
        "Analytics probablyl not logging: reason unkown, this is the default case i.e. didnt know the enum: {}",
        static_cast<int>(result));
}

void LogMissingLevelManager(std::string_view levelName) {
    Log::Error("Something went seriously wrong: no level manager object yet trying to log analytic event for level: {}",
               levelName);
}

// Reads the level manager without a test, so callers must have made sure that it exists.
bool IsEndless() {
    return LevelManager::instance->m_GameMode == GameMode::Endless;
}

// Logs nothing when the manager is missing, because FactsOf or LastSubScene has run just before
// and has done so.
Value TimePlayed() {
    return LevelManager::instance ? Value(LevelManager::instance->GetTimeBeenPlayingLevel()) : Value(kUnknown);
}

struct LevelFacts {
    std::string name = kNoScene;
    int completions = kUnknown;
};

// The manager is tested first: without one, even a level that was passed in is reported as NoScene
// and -1. With one, the level's own data wins whatever the mode, and a null level is looked up by
// mode.
LevelFacts FactsOf(Ref<LevelData> level) {
    if (!LevelManager::instance) {
        LogMissingLevelManager(kNoScene);
        return {};
    }
    if (level) return {level->m_LevelId, level->m_NumTimesCompletedLevel};
    if (IsEndless()) {
        Log::Warning(
            "Called LevelEvent for analytics even though we are on endless level: should use LevelEventEndless");
        // In endless mode the second value counts attempts, and LevelEvent sends it as
        // NumTimesCompletedLevelBefore.
        return {"EB_", Global::GameData()->m_NumTimesAttemptedEndlessMountain};
    }
    Log::Error("Level data is null but we are not on endless level");
    return {};
}

// Gives NoScene outside endless mode or without a level manager; the current scene's name goes to
// the log alone. In endless mode EndlessModeManager::instance must already be set.
std::string LastSubScene() {
    const std::string& scene = Scenes::Current().Name();
    if (!LevelManager::instance) {
        LogMissingLevelManager(scene);
    } else if (!IsEndless()) {
        Log::Error(
            "Called LevelEventEndless for analytics even though we are NOT on endless level, we are on level: {}",
            scene);
    } else {
        return EndlessModeManager::instance->GetCurrentSubSceneName();
    }
    return kNoScene;
}

/// The challenges that can make progress in the level being played.
std::vector<Ref<UserMissionItem>> ChallengesInPlay() {
    std::vector<Ref<UserMissionItem>> missions = P_MissionManager::GetCurrentChallengeMissions();
    // Works on a local copy, so the mission manager's own list is not shortened. The config is
    // tested before CanComplete is asked of it.
    std::erase_if(missions,
                  [](const auto& mission) { return !mission->Config() || !mission->Config()->CanComplete(); });
    return missions;
}

}  // namespace

REGISTER_COMPONENT(P_AnalyticsManager);

void P_AnalyticsManager::OnCreate() {
    // A second manager takes its whole node with it, and returns before it can replace the first.
    if (instance) return Destroy(GetNode());
    instance = this;
    GetNode().KeepAcrossScenes();
}

// Events

void P_AnalyticsManager::ModifiedCustomEvent(Text eventName, std::optional<Value::Map> eventData) {
    // Only absent data becomes a Count of 1; an empty map that was passed in stays empty.
    Value::Map data = std::move(eventData).value_or(Value::Map{{"Count", 1}});
    P_PelqoSDKManager::CustomEvent(eventName, data);
    // Added after the first send, so this key is for the engine's Analytics alone. It is part of
    // the size logged: an event without data counts 2, Count and VersionNumber.
    data["VersionNumber"] = P_PelqoSDKManager::GetVersionName();
    LogOutcome(Analytics::CustomEvent(eventName, data), data.size());
}

// The map is the method's own copy. The three keys set here replace any of the same name from the
// caller.
void P_AnalyticsManager::LevelEvent(Text eventName, Value::Map eventData, Ref<LevelData> currentLevelData) {
    const LevelFacts level = FactsOf(currentLevelData);
    eventData["LevelName"] = level.name;
    eventData["NumTimesCompletedLevelBefore"] = level.completions;
    eventData["TimeBeenPlayingLevelThisAttempt"] = TimePlayed();
    ModifiedCustomEvent(eventName, std::move(eventData));
}

void P_AnalyticsManager::LevelEventEndless(Text eventName, Value::Map eventData) {
    eventData["LastSubSceneReached"] = LastSubScene();
    eventData["TimeBeenPlayingLevelThisAttempt"] = TimePlayed();
    ModifiedCustomEvent(eventName, std::move(eventData));
}

// Needs P_GameManager::instance to be set already.
void P_AnalyticsManager::StartupInfo() {
    MiscEvent("game_start", {{"version", P_GameManager::instance->GetBuildAndVersionNumber()},
                             {"platform", EnumName(Application::Platform())}});
}

void P_AnalyticsManager::TutorialFinished(Text stepId) {
    CustomEvent("TutorialSuccess_" + stepId);
    // Level 1 is also what TDLevelFirstPssed works out while no normal level has been completed.
    if (stepId == "1") TDSetPlayerLevel(1);
}

// Progress

void P_AnalyticsManager::TDLevelBegin(Ref<LevelData> level) {
    // Without a config there is no code to report the level by, so its challenges are not begun
    // either.
    if (!level || !level->Config()) return;
    PelqoGxAnalytics::missionBegin(level->Config()->code);
    // A Limit level is reported by itself, without the challenges.
    if (level->IsOfType(LevelType::Limit)) return;
    for (const Ref<UserMissionItem>& mission : ChallengesInPlay()) {
        if (mission->Status() != MissionStatus::Completed) TDMissionBegin(mission->id);
    }
}

void P_AnalyticsManager::TDLevelCompleted(Text levelCode) {
    PelqoGxAnalytics::missionCompleted(levelCode);
}

void P_AnalyticsManager::TDLevelFailed(Text levelCode, Text cause) {
    PelqoGxAnalytics::missionFailed(levelCode, cause);
}

// The argument is not used: the player's level is the number of completed normal levels plus one,
// so 4 completed give 5. The level just passed counts only if it was recorded before this call.
// Without game data nothing is sent.
void P_AnalyticsManager::TDLevelFirstPssed(Text) {
    if (const Ref<GameData> game = Global::GameData())
        TDSetPlayerLevel(static_cast<int>(game->GetCompletedNormalLevels().size()) + 1);
}

void P_AnalyticsManager::TDSetPlayerLevel(int level) {
    PelqoGxAnalytics::setPlayerLevel(level);
}

void P_AnalyticsManager::TDMissionBegin(Text missionId) {
    PelqoGxAnalytics::missionBegin(missionId);
}

void P_AnalyticsManager::TDMissionCompleted(Text missionId) {
    PelqoGxAnalytics::missionCompleted(missionId);
}

void P_AnalyticsManager::TDMissionFailed(Text missionId, Text cause) {
    PelqoGxAnalytics::missionFailed(missionId, cause);
}

// Reports as failed the challenges that are still open, leaving out both Completed and Balanced
// ones. ChallengesInPlay filters afresh here, so the set can differ from the one begun in
// TDLevelBegin.
void P_AnalyticsManager::TDChallengeMissionEnd(Text reason) {
    for (const Ref<UserMissionItem>& mission : ChallengesInPlay()) {
        const MissionStatus status = mission->Status();
        Log::Info(">>> m.Status: {}", EnumName(status));
        if (status != MissionStatus::Completed && status != MissionStatus::Balanced)
            TDMissionFailed(mission->id, reason);
    }
}

// Coins

void P_AnalyticsManager::TDGetCoin(int count, GetCoinReason reason) {
    // The enumerator's name is the reason that gets reported, so renaming one changes the data.
    TDGetCoin(count, EnumName(reason));
}

void P_AnalyticsManager::TDGetCoin(int count, Text reason) {
    constexpr int kTrigger = 1;
    PelqoGxAnalytics::onGameReward(count, kTrigger, reason);
}

void P_AnalyticsManager::TDUnlockLevel(Ref<LevelData> level) {
    // The cost reported is the one in the level's config; a null level or one without a config is
    // passed over in silence.
    if (level && level->Config()) TDUnlockLevel(level->Config()->code, level->Config()->requireCoinCount);
}

// Every level is reported under the same item name, and the code passed in is not sent.
// TDBuyHelicopter puts the id into the name instead: an id of h2 gives buy_helicopter_h2.
void P_AnalyticsManager::TDUnlockLevel(Text, int coins) {
    PelqoGxAnalytics::onPurchanseGamecoin("unlock_level", 1, coins);
}

void P_AnalyticsManager::TDBuyHelicopter(Text helicopterId, int price) {
    PelqoGxAnalytics::onPurchanseGamecoin("buy_helicopter_" + helicopterId, 1, price);
}

void P_AnalyticsManager::BuyHelicopterWithCoin(Text helicopterId) {
    // The price is looked up at the time of the call, so it is the configured one. An unknown id
    // leaves a line in the log and sends nothing.
    const HelicopterConfigItem* helicopter = Global::HelicopterConfig().FindHelicopterConfig(helicopterId);
    if (!helicopter) return Log::Info(">>> Can't report event: BuyHelicopterWithCoin with id [{0}] ", helicopterId);
    TDBuyHelicopter(helicopter->id, helicopter->price);
}

}  // namespace torvane
