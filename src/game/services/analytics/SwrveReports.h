#pragma once

#include <string>

namespace torvane {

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

/// The reports that are meant for the outside event tracker alone. That service is switched off, so none of them does
/// anything; the screens go on making them, through P_AnalyticsManager.
struct SwrveReports {
    using Text = const std::string&;

    static void SwrveCustomEvent(Text /*name*/) {}
    static void ButtonClick(Text /*key*/) {}
    static void LoginAwardDays(int /*day*/) {}
    static void UseGadget(GadgetType) {}
    static void GadgetInfo(GadgetType) {}

    static void LevelProgress(Text /*levelName*/) {}
    static void LevelEnter(Text /*levelId*/) {}
    static void LevelCompelete(Text /*levelId*/) {}
    static void FirstEnterLevel(Text /*levelId*/) {}
    static void FirstCompleteLevelWithStars(Text /*levelId*/, int /*stars*/) {}
    static void CompleteLevelWithPlayTime(Text /*levelId*/, Text /*band*/) {}
    static void CompleteLimiteLevelWithPlayTime(Text /*levelId*/, Text /*band*/) {}
    static void FirstPassZone(Text /*zoneId*/) {}
    static void Properties_LevelEnter(Text /*levelId*/) {}
    static void Properties_LevelEndless() {}
    static void Properties_LevelEvent() {}
    static void Properties_LevelVictim() {}

    static void EndlessEventWithLastSubLevel(Text /*levelId*/, Text /*subLevel*/) {}
    static void EndlessEventPassedSubLevels(Text /*levelId*/, int /*count*/) {}
    static void EndlessEventDeadWithAds(Text /*levelId*/) {}
    static void EndlessEventDeadWithOutAds(Text /*levelId*/) {}
    static void EndlessEventShowSOS(Text /*levelId*/) {}
    static void EndlessEventClickSOS(Text /*levelId*/) {}

    static void FestivalRewardEvent(Text /*eventId*/) {}
    static void SpringEventClick() {}
    static void SpringEventShow() {}
    static void SpringEventEquipCharacter() {}
    static void SpringEventCollections(Text /*number*/) {}
    static void SpringEventGetReward(int /*index*/) {}

    static void VideoADClick(AnalyticeVideoType) {}
    static void VideoADShow(AnalyticeVideoType) {}
    static void InterstitalShow(AdType) {}
    static void VideoShow(AdType) {}
    static void VideoFinish(AdType) {}
    static void VideoClick(AdType) {}
};

}  // namespace torvane
