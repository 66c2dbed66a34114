/*
 * Tracks, for the level being climbed, which members were picked up and which groups those pickups
 * completed, and answers whether a member or a whole group is collected. Starting a level empties
 * both lists, each member pickup appends to the first, and reaching the end marker runs
 * BalanceGroups, which derives the second list from the first and the saved progress. Saved
 * progress is read through MemberData(), which is null until the game data has been initialised.
 * The static queries go through Instance, so they answer false until a component has been created.
 */
#include "game/progression/collections/P_CollectionManager.h"

#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/services/P_AchievementManager.h"
#include "game/world/pickups/InGamePickup.h"

namespace torvane {

REGISTER_COMPONENT(P_CollectionManager);

void P_CollectionManager::Describe(Type<P_CollectionManager>& type) {
    type.Field("m_fullLogging", &P_CollectionManager::m_fullLogging);
    type.State("m_lastLevelCollectedPickups", &P_CollectionManager::m_lastLevelCollectedPickups);
    type.State("m_lastLevelCompleteGroups", &P_CollectionManager::m_lastLevelCompleteGroups);
}

void P_CollectionManager::OnCreate() {
    // A second copy destroys its own node and returns before subscribing, so each event is handled
    // by one manager.
    if (Instance) return Destroy(GetNode());
    Instance = this;
    P_GameManager::OnGameDataInitialised.Subscribe(this, [this] { m_memberData.emplace(Global::GameData()); });
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &P_CollectionManager::OnPlayerStartingLevel);
    GlobalEvents::OnPickupCollected.Subscribe(this, &P_CollectionManager::OnPickupCollected);
    LevelEnd::OnReachingEndMarker.Subscribe(this, &P_CollectionManager::OnEventReachingEndMarker);
}

const CollectionMemberData* P_CollectionManager::MemberData() {
    if (!Instance || !Instance->m_memberData) return nullptr;
    // The held data is replaced when it reports that it is no longer current, so fetch it anew for
    // each query instead of keeping the pointer.
    if (!Instance->m_memberData->IsCurrent()) Instance->m_memberData.emplace(Global::GameData());
    return &*Instance->m_memberData;
}

bool P_CollectionManager::IsMemberCollected(std::string_view memberId) {
    return MemberData() && MemberData()->IsMemberCollected(memberId);
}

bool P_CollectionManager::IsMemberGroupCollected(std::string_view groupId, std::string_view justRescued) {
    const auto isRescued = [&](const MemberConfigItem* member) {
        const std::string& id = member->m_id;
        return id == justRescued || IsMemberCollected(id) ||
               std::ranges::count(Instance->m_lastLevelCollectedPickups, id) > 0;
    };
    // MemberData() must be tested first: it is null when there is no Instance, and isRescued
    // dereferences Instance. all_of is true for an empty range, so a group for which no members
    // are found counts as collected.
    return MemberData() && std::ranges::all_of(Global::MemberConfig().FindItemsByGroupId(groupId), isRescued);
}

void P_CollectionManager::OnPlayerStartingLevel() {
    if (m_fullLogging) Log::Info("<color=cyan>=== Collect Event [OnPlayerStartingLevel] === </color>");
    m_lastLevelCollectedPickups.clear();
    m_lastLevelCompleteGroups.clear();
}

void P_CollectionManager::OnPickupCollected(Ref<InGamePickup> pickup) {
    if (!pickup || !pickup->IsMember()) return;
    m_lastLevelCollectedPickups.push_back(pickup->m_id);
    P_AchievementManager::CollectMemberUnLockAchievement(LevelManager::GetCollectMemberInAllLevel() + 1);
}

void P_CollectionManager::OnEventReachingEndMarker() {
    if (m_fullLogging) Log::Info("<color=cyan>=== Collect Event [OnEventReachingEndMarker] === </color>");
    BalanceGroups();
}

void P_CollectionManager::BalanceGroups() {
    if (!MemberData()) return;
    // This attempt's rescues reach the level records only when the end screen records them, which is later.
    const auto isCollected = [this](std::string_view id) {
        return std::ranges::find(m_lastLevelCollectedPickups, id) != m_lastLevelCollectedPickups.end() ||
               IsMemberCollected(id);
    };
    for (const std::string& id : m_lastLevelCollectedPickups) {
        const MemberConfigItem* member = Global::GetMemberInfo(id);
        // Two rescues from one group would otherwise list that group twice. The check also means
        // that a second call adds nothing already listed.
        if (!member || std::ranges::count(m_lastLevelCompleteGroups, member->m_group_id) > 0) continue;
        // The projection hands isCollected each member's id. If a group has members a, b and c,
        // with a and b in the saved data and c picked up on this climb, the group is added.
        if (std::ranges::all_of(Global::MemberConfig().FindItemsByGroupId(member->m_group_id), isCollected,
                                &MemberConfigItem::m_id))
            m_lastLevelCompleteGroups.push_back(member->m_group_id);
    }
}

void P_CollectionManager::CollectedAllMemeber() {
    if (!Instance) return;
    // Ids already in the list may be added again; that does no harm here, because the lookups ask
    // only whether an id is present.
    for (const MemberConfigItem& member : Global::MemberConfig().members) {
        if (member.m_level_id == LevelManager::CurrentLevelId)
            Instance->m_lastLevelCollectedPickups.push_back(member.m_id);
    }
    Instance->BalanceGroups();
}

}  // namespace torvane
