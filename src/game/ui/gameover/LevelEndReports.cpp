/*
 * Turns the end of a level into analytics events, achievement progress and leaderboard scores.
 * Endless runs, failures and completions each have their own entry point; a completion also checks
 * for milestones of the tutorial and the zone. The counts in the level data must already include
 * the attempt being reported, since a completion count of exactly 1 is what marks the first one.
 * Two helpers sort times into named bands.
 */
#include "game/ui/gameover/LevelEndReports.h"

#include "engine/platform/Preferences.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/core/Global.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/services/P_AchievementManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/ui/level/Attempt.h"

namespace torvane {
namespace {

/// The levels whose first completion ends a step of the tutorial.
constexpr std::pair<const char*, const char*> kTutorialSteps[] = {{"100102", "6"}, {"100103", "10"}};

// Sends two events: the named one with the level alone, then a shared one that adds a key with the
// value 1 for each gadget type. Without gadgets neither is sent.
void ReportGadgets(const std::string& eventName) {
    const std::vector<Ref<UserGadget>> gadgets = P_GadgetManager::GetEquipedGadgetList();
    if (gadgets.empty()) return;

    Value::Map data{{"LevelName", LevelManager::CurrentLevelId}};
    P_AnalyticsManager::MiscEvent(eventName, data);
    for (const Ref<UserGadget>& gadget : gadgets) data["EquipedGadget_" + EnumName(gadget->Type())] = 1;
    P_AnalyticsManager::MiscEvent("UseGadgetForLevel", std::move(data));
}

void ReportFirstCompletion(const LevelData& level, int pickups) {
    for (const auto& [levelId, step] : kTutorialSteps) {
        if (level.m_LevelId == levelId) P_AnalyticsManager::TutorialFinished(step);
    }
    P_AnalyticsManager::FirstCompleteLevelWithStars(level.m_LevelId, pickups);
}

void ReportAllSurvivorsOnce(const std::string& zoneId) {
    const std::string reported = "CompleteWithAllHelper_" + zoneId;
    // The stored flag, one per zone, keeps this to a single report across runs.
    if (!ZoneData::IsAllHelperCollect(zoneId) || Preferences::GetInt(reported) > 0) return;
    P_AnalyticsManager::MiscEvent("PeakCompleteWithAllHelper", {{"PeakName", zoneId}});
    // Written after the event and saved at once: a run that ends in between repeats the report
    // rather than losing it.
    Preferences::SetInt(reported, 1);
    Preferences::Save();
}

void ReportZoneCompleted(const std::string& zoneId) {
    P_AnalyticsManager::MiscEvent("ZoneComplete", {{"ZoneId", zoneId}});
    P_AnalyticsManager::FirstPassZone(zoneId);
    // The last zone has no successor, so it completes without an unlock event.
    if (const Ref<ZoneData> next = Global::GameData()->GetNextZone(zoneId))
        P_AnalyticsManager::MiscEvent("ZoneUnlock", {{"ZoneId", next->m_ZoneId}});
}

}  // namespace

void LevelEndReports::EndlessEnded(const LevelData& level) {
    P_AnalyticsManager::MiscEvent("FailedLevelEndless",
                                  {{"LevelName", LevelManager::CurrentLevelId},
                                   {"BestClimbMaxHeight", LevelManager::CurrentBestClimbMaxHeight()},
                                   {"CurrentClimbHeight", Attempt::HeightReached()}});
    // Sent only while the failure count is 0 or 1, so later failures do not repeat it.
    if (level.m_NumTimesFailed <= 1) P_AnalyticsManager::LevelProgress(level.m_LevelName);
}

void LevelEndReports::Failed(LevelData& level) {
    P_AnalyticsManager::LevelEvent("FailedLevelNormal", {{"NumTimesFailedTheLevel", level.m_NumTimesFailed}}, level);
    ReportGadgets("UseGadgetFailedLevel");
}

void LevelEndReports::Completed(LevelData& level, int earlierPickups, int newPickups) {
    const float playTime = LevelManager::instance->GetTimeBeenPlayingLevel();
    P_AnalyticsManager::CompleteLevelWithPlayTime(level.m_LevelId, PlayTimeBand(playTime));
    Value::Map data{{"NumTimesCompletedLevel", level.m_NumTimesCompletedLevel}};
    // The total is sent only when this attempt added something: 1 earlier and 2 new give 3, while
    // 1 and 0 leave the key out.
    if (newPickups > 0) data["NumStarsCollectedThisLevel"] = earlierPickups + newPickups;
    P_AnalyticsManager::LevelEvent("CompletedLevelNormal", std::move(data), level);

    const bool isFirst = level.m_NumTimesCompletedLevel == 1;
    if (isFirst) ReportFirstCompletion(level, newPickups);
    ReportAllSurvivorsOnce(level.m_ZoneId);
    ReportGadgets("UseGadgetCompletedLevel");
    // A level with no next one ends its zone. Replays are excluded, so the zone is not reported
    // again.
    if (isFirst && !level.GetNextLevelData()) ReportZoneCompleted(level.m_ZoneId);
}

void LevelEndReports::Achievements() {
    const GameData& game = *Global::GameData();
    // One count for both, so that the achievements and the best scores never disagree.
    const int finished = game.CountFinishedLevels();
    P_AchievementManager::UnLockLevelsUnLockAchievement(finished);
    P_AchievementManager::SendUnLockLevelLeadboard(finished);
    P_AchievementManager::SendCollectMemberLeadboard(LevelManager::GetCollectMemberInAllLevel());
}

std::string LevelEndReports::TimeLimitBand(int seconds) {
    constexpr int kWidth = 10;
    constexpr int kLongest = 150;
    if (seconds <= kWidth) return "0~10";
    if (seconds > kLongest) return "Over150";
    // Subtracting 1 first keeps a multiple of ten in the band it closes: 20 gives 10, hence
    // "11~20", while 21 gives 20, hence "21~30".
    const int below = (seconds - 1) / kWidth * kWidth;
    return fmt::format("{}~{}", below + 1, below + kWidth);
}

std::string LevelEndReports::PlayTimeBand(float seconds) {
    // The first limit above the time wins, so the list must stay in ascending order. Limits are
    // exclusive: 19.9 is "within20", 20 is "within40", and 600 falls through to "over600".
    for (const int limit : {20, 40, 60, 90, 120, 240, 300, 420, 600}) {
        if (seconds < static_cast<float>(limit)) return fmt::format("within{}", limit);
    }
    return "over600";
}

}  // namespace torvane
