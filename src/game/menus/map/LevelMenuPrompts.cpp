// The side of LevelMenu that speaks up unasked: the daily chest, the request for a rating, the news and the analytics.
#include "engine/base/DateTime.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/save/GameData.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/menus/DailyChest.h"
#include "game/menus/map/LevelMenu.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {

// Each prompt is held behind conditions read from the saved game. The daily chest goes first, and
// the rating is considered only when the chest is not due; both wait until the settling-in level
// is completed. Whether the chest is due comes from a dated marker, which the check itself moves
// on to the new day. News is found by walking the saved zones up to the first playable one still
// unread. The analytics count a level's earlier attempts to tell a first entry from a return.
class UIMapScreenSharePanel;

namespace {

/// Nobody is prompted before they have finished this one.
constexpr auto kSettledInLevelId = "100201";
constexpr int kMostRedraws = 100;

/// Entering these levels for the first time counts as a step of the tutorial.
constexpr std::pair<std::string_view, const char*> kTutorialSteps[] = {
    {"100102", "5"}, {"100103", "7"}, {"100201", "11"}};

// A level without a record counts as not completed, so the prompts stay away.
bool HasSettledIn() {
    const Ref<LevelData> level = P_GameManager::GetLevelData(kSettledInLevelId);
    return level && level->IsCompleted();
}

/// The marker reads "20270115_false" until that day's chest is taken.
bool IsDailyChestWaiting() {
    P_GameManager& manager = *P_GameManager::instance;
    const DateTime now = Calendar::LocalNow();
    // The date is packed into one number whose order is the order of days: 15 January 2027 gives
    // (2027 * 100 + 1) * 100 + 15 = 20270115.
    const int today = (now.Year() * 100 + now.Month()) * 100 + now.Day();
    const std::vector<std::string> marker = Split(manager.m_DailyLandingTime(), '_');
    const std::optional<int> day = ParseInt(marker.front());
    // A marker that does not begin with a number is left as it stands, and no chest is offered.
    if (!day) {
        Log::Error("每日登陆 获取系统时间错误 {}", today);
        return false;
    }
    // With the marker at "20270115_false", the 15th gives true and the 14th gives false, so a
    // clock set back earns no second chest.
    if (today <= *day) return today == *day && marker[1] == "false";
    manager.SetDailyLandingTime(fmt::format("{}_false", today));
    return true;
}

}  // namespace

void LevelMenu::PushTotalDialog() {
    if (IsShowDailyLanding()) {
        DailyLanding();
    } else if (LiveOpsManager::RateSwitch()) {
        CheckRateUs();
    }
}

bool LevelMenu::IsShowDailyLanding() {
    // The order matters: the marker must move on to the new day even for a player who has not
    // settled in, and swapping the operands would skip that.
    return IsDailyChestWaiting() && HasSettledIn();
}

void LevelMenu::DailyLanding() {
    GadgetPanelParam chest = DrawDailyChest();
    // Only the gadget list is replaced; whatever else the first draw put in the parameter is kept.
    if (chest.gadgetList.empty()) chest.gadgetList = GetRewardList();
    UIRoot::ShowSubMenu<UIGetGadget>(chest);
}

std::vector<ChestRewardConfig> LevelMenu::GetRewardList() {
    std::vector<ChestRewardConfig> gadgets;
    for (int draw = 0; draw < kMostRedraws && gadgets.empty(); ++draw) gadgets = DrawDailyChest().gadgetList;
    return gadgets;
}

void LevelMenu::SubPanel(NextPanelType next) {
    if (next == NextPanelType::Daily) DailyLanding();
}

void LevelMenu::CheckRateUs() {
    if (HasSettledIn()) P_PelqoSDKManager::GetInstance().ShowRateWindow();
}

bool LevelMenu::CheckNews() {
    if (TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::News)) ShowPanel();
    return false;
}

void LevelMenu::ShowPanel() {
    // Completed zones met on the way are marked as read without a panel. The first unread playable
    // zone ends the walk, so one call opens at most one panel. While IsShowPolic() holds, playable
    // zones keep their flag clear and can still be announced by a later call.
    for (const auto& [zoneId, zone] : Global::GameData()->m_Zones) {
        if (zone->m_Status == ZoneStatus::Completed) {
            zone->m_ShowNews = true;
            P_GameManager::instance->SaveAllDataRequest();
        } else if (zone->m_Status == ZoneStatus::Playable && !zone->m_ShowNews && !TutorialManager::IsShowPolic()) {
            zone->m_ShowNews = true;
            return UIRoot::ShowSubMenu<UIMapScreenSharePanel>(zoneId);
        }
    }
}

void LevelMenu::AnalyticsEvent_LoadLevel(const std::string& levelId) {
    for (const Ref<UserGadget>& gadget : P_GadgetManager::GetEquipedGadgetList())
        P_AnalyticsManager::UseGadget(gadget->Type());

    // An id without a level record falls back on the endless mountain's counter. Otherwise two
    // completions and three failures make 5, and 0 marks a first entry.
    const Ref<LevelData> level = P_GameManager::GetLevelData(levelId);
    const int attempts = level ? level->m_NumTimesCompletedLevel + level->m_NumTimesFailed
                               : Global::GameData()->m_NumTimesAttemptedEndlessMountain;
    P_AnalyticsManager::MiscEvent("StartedLevelNormal",
                                  {{"LevelName", levelId}, {"NumTimesCompletedLevelBefore", attempts}});
    if (attempts <= 0) P_AnalyticsManager::FirstEnterLevel(levelId);
    if (!level) return;

    // A first entry to "100102" sends step "5"; after one failure the count is 1 and nothing is
    // sent.
    for (const auto& [stepLevelId, step] : kTutorialSteps) {
        if (attempts <= 0 && levelId == stepLevelId) P_AnalyticsManager::TutorialFinished(step);
    }
    Log::Info("=======================================================Enter:{}", levelId);
    P_AnalyticsManager::LevelEnter(levelId);
    // The event flag is tested before the type, so an event level of the Normal type is still
    // reported as an event.
    if (level->Config()->isEvent) {
        P_AnalyticsManager::Properties_LevelEvent();
    } else if (level->IsOfType(LevelType::Normal)) {
        P_AnalyticsManager::Properties_LevelEnter(levelId);
    } else {
        P_AnalyticsManager::Properties_LevelEndless();
    }
}

}  // namespace torvane
