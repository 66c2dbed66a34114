#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class LevelData;
enum class AdType;
enum class GadgetType;

enum class AnalyticeVideoType {
    MissionGet = 1,
    MissionReplace = 2,
    Resurrected = 3,
    GadgetPush = 4,
    DoubleCoins = 5,
    GadgetFree = 6,
    SignIn = 8
};

/// The one door through which the game reports analytics.
// TODO: only the interface so far.
class P_AnalyticsManager final : public Component {
public:
    using Text = const std::string&;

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

    static void CustomEvent(Text /*eventName*/) {}
    static void MiscEvent(Text /*eventName*/, Value::Map /*eventData*/) {}
    static void ModifiedCustomEvent(Text /*eventName*/, std::optional<Value::Map> /*eventData*/) {}
    static void LevelEvent(Text /*eventName*/, Value::Map /*eventData*/, Ref<LevelData> /*currentLevelData*/) {}
    static void LevelEventEndless(Text /*eventName*/, Value::Map /*eventData*/) {}
    static void TutorialFinished(Text /*stepId*/) {}

    static void TDLevelBegin(Ref<LevelData>) {}
    static void TDLevelCompleted(Text /*levelCode*/) {}
    static void TDLevelFailed(Text /*levelCode*/, Text /*cause*/) {}
    static void TDLevelFirstPssed(Text /*levelId*/) {}
    static void TDMissionCompleted(Text /*missionId*/) {}
    static void TDChallengeMissionEnd(Text /*reason*/) {}
    static void TDGetCoin(int /*count*/, GetCoinReason) {}
    static void TDEventRewardCoin(int /*count*/) {}
    static void TDUnlockLevel(Ref<LevelData>) {}
    static void BuyHelicopterWithCoin(Text /*helicopterId*/) {}

    static void ButtonClick(Text /*key*/) {}
    static void FirstEnterLevel(Text /*levelId*/) {}
    static void FirstCompleteLevelWithStars(Text /*levelId*/, int /*stars*/) {}
    static void CompleteLevelWithPlayTime(Text /*levelId*/, Text /*band*/) {}
    static void CompleteLimiteLevelWithPlayTime(Text /*levelId*/, Text /*band*/) {}
    static void EndlessEventWithLastSubLevel(Text /*levelId*/, Text /*subLevel*/) {}
    static void EndlessEventPassedSubLevels(Text /*levelId*/, int /*count*/) {}
    static void EndlessEventDeadWithAds(Text /*levelId*/) {}
    static void EndlessEventDeadWithOutAds(Text /*levelId*/) {}
    static void EndlessEventShowSOS(Text /*levelId*/) {}
    static void EndlessEventClickSOS(Text /*levelId*/) {}
    static void FirstPassZone(Text /*zoneId*/) {}
    static void UseGadget(GadgetType) {}
    static void GadgetInfo(GadgetType) {}
    static void SpringEventCollections(Text /*number*/) {}
    static void LevelProgress(Text /*levelName*/) {}
    static void LevelEnter(Text /*levelId*/) {}
    static void LevelCompelete(Text /*levelId*/) {}
    static void VideoADClick(AnalyticeVideoType) {}
    static void VideoADShow(AnalyticeVideoType) {}
    static void Properties_LevelEnter(Text /*levelId*/) {}
    static void Properties_LevelVictim() {}
    static void Properties_LevelEvent() {}
    static void Properties_LevelEndless() {}
};

}  // namespace torvane
