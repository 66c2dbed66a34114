/*
 * Compares running totals with tables of thresholds and asks the SDK manager to unlock each
 * achievement that has been reached. The tables hold pointers to members of GamesServiceIds, so
 * the ids are looked up in PublisherSettings at the moment of each request. Height reports also
 * pass a time gate kept on the instance, while rescues, levels and scores work without one.
 */
#include "game/services/P_AchievementManager.h"

#include "game/core/level/LevelManager.h"
#include "game/core/save/LevelData.h"
#include "game/services/PublisherSettings.h"
#include "game/services/sdk/P_PelqoSDKManager.h"

namespace torvane {
namespace {

using Ids = GamesServiceIds;

struct Milestone {
    float threshold;
    std::string Ids::* id;
    // Rescue and level milestones leave this empty, which matches the default zoneId of
    // UnlockReached.
    std::string_view zoneId;  // for a height
};

constexpr Milestone kRescues[] = {
    {10, &Ids::SaveTheVictims10}, {20, &Ids::SaveTheVictims20}, {40, &Ids::SaveTheVictims40}};
constexpr Milestone kLevels[] = {{10, &Ids::UnlockLevels10}, {20, &Ids::UnlockLevels20}, {30, &Ids::UnlockLevels30}};
constexpr Milestone kHeights[] = {
    {200, &Ids::Peak2_EndlessMeter200, "1002"},   {500, &Ids::Peak2_EndlessMeter500, "1002"},
    {1000, &Ids::Peak2_EndlessMeter1000, "1002"}, {200, &Ids::Peak3_EndlessMeter200, "1003"},
    {500, &Ids::Peak3_EndlessMeter500, "1003"},   {1000, &Ids::Peak3_EndlessMeter1000, "1003"},
    {200, &Ids::Peak4_EndlessMeter200, "1004"},   {500, &Ids::Peak4_EndlessMeter500, "1004"},
    {1000, &Ids::Peak4_EndlessMeter1000, "1004"}, {500, &Ids::Peak5_EndlessMeter500, "1005"},
    {1000, &Ids::Peak5_EndlessMeter1000, "1005"},
};

const Ids& ServiceIds() {
    return PublisherSettings::Get().gamesService;
}

// A total of 25 rescues asks for the milestones at 10 and 20 but not 40. For heights the zone must
// match too: 600 metres in zone "1003" asks only for that zone's 200 and 500.
void UnlockReached(std::span<const Milestone> milestones, float reached, std::string_view zoneId = {}) {
    for (const Milestone& milestone : milestones) {
        if (reached >= milestone.threshold && milestone.zoneId == zoneId)
            P_AchievementManager::UnLockAchievementByID(ServiceIds().*milestone.id);
    }
}

}  // namespace

REGISTER_COMPONENT(P_AchievementManager);

void P_AchievementManager::Describe(Type<P_AchievementManager>& type) {
    type.Field("m_MinTimeToAllowNewRequest", &P_AchievementManager::m_MinTimeToAllowNewRequest);
    type.State("m_TimeLastRequestFinished", &P_AchievementManager::m_TimeLastRequestFinished);
}

void P_AchievementManager::OnCreate() {
    // A later copy removes its own node, so the first one keeps its request time from scene to
    // scene.
    if (instance) return Destroy(GetNode());
    instance = this;
    GetNode().KeepAcrossScenes();
}

void P_AchievementManager::CollectMemberUnLockAchievement(int count) {
    UnlockReached(kRescues, static_cast<float>(count));
}

void P_AchievementManager::UnLockLevelsUnLockAchievement(int count) {
    UnlockReached(kLevels, static_cast<float>(count));
}

void P_AchievementManager::OnHeightChangedUnLockAchievement(float metres) {
    const Ref<LevelData> level = LevelManager::CurrentLevelData();
    if (!instance || !level || !level->IsOfType(LevelType::Endless)) return;
    // With a wait of 5, a call at second 12 after one at second 9 is dropped. A later call covers
    // it, because the height is compared with the whole table again.
    if (Clock::Time() - instance->m_TimeLastRequestFinished < instance->m_MinTimeToAllowNewRequest) return;
    UnlockReached(kHeights, metres, level->m_ZoneId);
    // Stamped even when no milestone was reached, so the gate spaces out the checks as well as the
    // requests.
    instance->m_TimeLastRequestFinished = Clock::Time();
}

void P_AchievementManager::UnLockAchievementByID(const std::string& id) {
    P_PelqoSDKManager::AchievementsUnlock(id);
}

void P_AchievementManager::SendCollectMemberLeadboard(int count) {
    P_PelqoSDKManager::SendLeadboard(ServiceIds().SurvivorsSaved, count);
}

void P_AchievementManager::SendUnLockLevelLeadboard(int count) {
    P_PelqoSDKManager::SendLeadboard(ServiceIds().LevelsCompleted, count);
}

void P_AchievementManager::ShowAchievement() {
    P_PelqoSDKManager::ShowAchievements();
}

void P_AchievementManager::ShowLeadboard() {
    P_PelqoSDKManager::ShowLeadboard();
}

}  // namespace torvane
