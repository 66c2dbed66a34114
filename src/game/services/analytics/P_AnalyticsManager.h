#pragma once

#include "engine/scene/Component.h"
#include "game/services/analytics/SwrveReports.h"

namespace torvane {

class LevelData;

/// The one door through which the game reports analytics. It keeps nothing, so all of it works without an instance.
class P_AnalyticsManager final : public Component, public SwrveReports {
public:
    enum class GetCoinReason {
        Unkown = 0,
        DailyBonus = 1,
        MissionRewards = 2,
        CommunityRewards = 3,
        ADRewards = 4,
        EventRewards = 5,
        NormalLevel = 7,
        EndlessLevel = 8
    };

    static inline Ref<P_AnalyticsManager> instance;

    // Events, which go to the publisher's SDK as texts and to the platform's service as they are. A vector is a list.

    static void CustomEvent(Text eventName) { ModifiedCustomEvent(eventName, std::nullopt); }
    static void MiscEvent(Text eventName, Value::Map eventData) {
        ModifiedCustomEvent(eventName, std::move(eventData));
    }
    static void ModifiedCustomEvent(Text eventName, std::optional<Value::Map> eventData);
    /// These two add which level it is, and how long it has been played.
    static void LevelEvent(Text eventName, Value::Map eventData, Ref<LevelData> currentLevelData);
    static void LevelEventEndless(Text eventName, Value::Map eventData);
    static void StartupInfo();
    static void TutorialFinished(Text stepId);

    // Progress and coins, which go to the publisher's SDK alone

    static void TDLevelBegin(Ref<LevelData> level);
    static void TDLevelCompleted(Text levelCode);
    static void TDLevelFailed(Text levelCode, Text cause);
    static void TDLevelFirstPssed(Text levelId);
    static void TDSetPlayerLevel(int level);
    static void TDMissionBegin(Text missionId);
    static void TDMissionCompleted(Text missionId);
    static void TDMissionFailed(Text missionId, Text cause);
    /// Fails the challenges that could have been completed in this level, and were not.
    static void TDChallengeMissionEnd(Text reason);

    static void TDGetCoin(int count, GetCoinReason reason);
    static void TDGetCoin(int count, Text reason);
    static void TDEventRewardCoin(int count) { TDGetCoin(count, GetCoinReason::EventRewards); }
    static void TDUnlockLevel(Ref<LevelData> level);
    static void TDUnlockLevel(Text levelCode, int coins);
    static void TDBuyHelicopter(Text helicopterId, int price);
    static void BuyHelicopterWithCoin(Text helicopterId);

private:
    void OnCreate() override;
};

ENUM_NAMES(P_AnalyticsManager::GetCoinReason, Unkown, DailyBonus, MissionRewards, CommunityRewards, ADRewards,
           EventRewards, NormalLevel, EndlessLevel)

}  // namespace torvane
