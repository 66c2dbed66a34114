/*
 * Turns the member and zone tables and the saved rescues into a tree of zones, groups and members,
 * and works out what it pays. DailyLoginVO::Build sorts the members by zone, SetupMemberList
 * splits a zone into groups, and UpdateInfo then adds up the coins from the groups upwards and
 * fills the flat lists. Those lists point into m_zones, so after a change to zones, groups or
 * members UpdateInfo must run before they are read again. Config rows are held by address too, and
 * the getters answer a missing one with 0, false, an empty string or null.
 */
#include "game/liveops/bonus/DailyLoginVO.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/core/Constants.h"
#include "game/core/Global.h"
#include "game/core/config/RewardConfig.h"
#include "game/core/save/GameData.h"
#include "game/progression/collections/MemberConfig.h"
#include "game/progression/collections/P_CollectionManager.h"
#include "game/progression/map/MapZone.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/progression/zones/ZoneConfig.h"
#include "game/progression/zones/ZoneData.h"

namespace torvane {
DailyLoginGroupVO::Rates DailyLoginGroupVO::DailyRates() {
    const RewardConfig& rewards = Global::RewardConfig();
    return {rewards.GetRewardNumberByType(RewardType::Daily_VIP),
            rewards.GetRewardNumberByType(RewardType::Daily_Member),
            rewards.GetRewardNumberByType(RewardType::Daily_GroupPerCount)};
}

DailyLoginMemberVO DailyLoginMemberVO::Build(const MemberConfigItem* config) {
    return {.m_config = config, .m_isCollected = config && P_CollectionManager::IsMemberCollected(config->m_id)};
}

bool DailyLoginMemberVO::IsVIP() const {
    return m_config && m_config->IsVip();
}

int DailyLoginMemberVO::ID() const {
    return m_config ? ParseInt(m_config->m_id).value_or(0) : 0;
}

int DailyLoginMemberVO::GroupId() const {
    return m_config ? m_config->GroupId() : 0;
}

int DailyLoginMemberVO::ZoneId() const {
    return m_config ? m_config->ZoneId() : 0;
}

void DailyLoginGroupVO::AddMemberVo(const DailyLoginMemberVO& member) {
    // Members are matched by the address of their config row, not by id. A repeated row overwrites
    // the earlier entry in its place, so it is not counted or paid twice.
    const auto same = std::ranges::find(m_members, member.m_config, &DailyLoginMemberVO::m_config);
    if (same == m_members.end()) {
        m_members.push_back(member);
    } else {
        *same = member;
    }
}

void DailyLoginGroupVO::UpdateAllMembersInfo() {
    std::ranges::stable_sort(m_members, [](const DailyLoginMemberVO& a, const DailyLoginMemberVO& b) {
        if (a.IsVIP() != b.IsVIP()) return a.IsVIP();
        return a.ID() < b.ID();
    });
    m_totalCollectCount = static_cast<int>(std::ranges::count(m_members, true, &DailyLoginMemberVO::m_isCollected));
    bool vipCollected = false;
    m_vip.reset();
    for (const DailyLoginMemberVO& member : m_members) {
        if (!member.IsVIP()) continue;
        // With several VIPs in a group, m_vip ends as the last of them in sort order, while
        // vipCollected turns true as soon as one of them is rescued.
        m_vip = member;
        vipCollected = vipCollected || member.m_isCollected;
    }

    // A complete group is paid as if it had a VIP, whether it has one or not.
    const Rates rates = DailyRates();
    const int collected = m_totalCollectCount;
    // Completeness is tested before the VIP. With rates of 100 for a VIP, 10 for a member and 50
    // for the group, four of four pay 100 + 50 + 30 = 180, while three of four pay 120 with a VIP
    // among them and 30 without. The test expects at least one member, which SetupMemberList
    // provides: zero of zero would also count as complete.
    if (collected == MemberCount()) {
        m_collectionState = GroupColletionState::AllComplete;
        m_rewards = rates.vip + rates.completeGroup + rates.member * (collected - 1);
    } else if (collected == 0) {
        m_collectionState = GroupColletionState::NoneFound;
        m_rewards = 0;
    } else if (vipCollected) {
        m_collectionState = GroupColletionState::VipFound;
        m_rewards = rates.vip + rates.member * (collected - 1);
    } else {
        m_collectionState = GroupColletionState::VipMissing;
        m_rewards = rates.member * collected;
    }
}

std::optional<DailyLoginZoneVO> DailyLoginZoneVO::Build(int zoneId) {
    const ZoneConfigItem* config = Global::ZoneConfig().GetZoneById(std::to_string(zoneId));
    if (!config) {
        Log::Error("---> Can't find zoneConfig :{}", zoneId);
        return std::nullopt;
    }
    return DailyLoginZoneVO{.m_config = config};
}

void DailyLoginZoneVO::SetupMemberList(const std::vector<DailyLoginMemberVO>& members) {
    m_groups.clear();
    for (const DailyLoginMemberVO& member : members) {
        auto group = std::ranges::find(m_groups, member.GroupId(), &DailyLoginGroupVO::m_id);
        // An insertion can move the groups in memory, so the iterator is taken anew from its
        // result.
        if (group == m_groups.end())
            group = m_groups.insert(m_groups.end(), DailyLoginGroupVO{.m_id = member.GroupId()});
        group->AddMemberVo(member);
    }
    UpdateGroupInfo();
}

void DailyLoginZoneVO::UpdateGroupInfo() {
    // Sorting moves groups between slots, so a pointer into m_groups taken earlier may name a
    // different group afterwards.
    std::ranges::stable_sort(m_groups, {}, &DailyLoginGroupVO::m_id);
    m_rewards = 0;
    for (DailyLoginGroupVO& group : m_groups) {
        group.UpdateAllMembersInfo();
        m_rewards += group.m_rewards;
    }
}

int DailyLoginZoneVO::ID() const {
    return m_config ? ParseInt(m_config->id).value_or(0) : 0;
}

std::string DailyLoginZoneVO::Name() const {
    return m_config ? m_config->name : "";
}

std::string DailyLoginZoneVO::Desc() const {
    return m_config ? m_config->describe : "";
}

std::shared_ptr<Texture> DailyLoginZoneVO::TitleImage() const {
    return m_config ? m_config->TitleImage() : nullptr;
}

std::unique_ptr<DailyLoginVO> DailyLoginVO::Build(const GameData* gameData) {
    if (!gameData) {
        Log::Error("---- Build DailyLoginVO failed... gameData is NULL");
        return nullptr;
    }
    auto model = std::make_unique<DailyLoginVO>();
    const ZoneConfig& zones = Global::ZoneConfig();
    model->m_lastUnlockedZoneConfig = gameData->m_LastUnlockedZoneId == Constants::m_NoPreviouslyUnlockedZone
                                          ? zones.GetFirstZone()
                                          : zones.GetZoneById(gameData->m_LastUnlockedZoneId);
    model->m_lastCollectTimeStamp = gameData->m_LastDailyLoginCollectedTimeStamp;

    // A vector instead of a map keeps the zones in the order in which the member table first names
    // them, and m_zones inherits that order.
    std::vector<std::pair<int, std::vector<DailyLoginMemberVO>>> membersByZone;
    for (const MemberConfigItem& row : Global::MemberConfig().members) {
        // The member keeps the address of its table row, so the table must stay in place for as
        // long as the model lives.
        const DailyLoginMemberVO member = DailyLoginMemberVO::Build(&row);
        if (member.ZoneId() <= 0) continue;
        auto zone = std::ranges::find(membersByZone, member.ZoneId(), &decltype(membersByZone)::value_type::first);
        if (zone == membersByZone.end()) zone = membersByZone.insert(membersByZone.end(), {member.ZoneId(), {}});
        zone->second.push_back(member);
    }
    for (const auto& [zoneId, members] : membersByZone) {
        std::optional<DailyLoginZoneVO> zone = DailyLoginZoneVO::Build(zoneId);
        // A zone that the zone table lacks is dropped together with its members, who then pay
        // nothing.
        if (!zone) continue;
        zone->SetupMemberList(members);
        model->m_zones.push_back(std::move(*zone));
    }
    // The flat lists are filled once m_zones has its final size: a later push_back could move the
    // zones and leave the pointers dangling.
    model->UpdateInfo();
    return model;
}

std::vector<const DailyLoginZoneVO*> DailyLoginVO::GetUnlockZones() const {
    std::vector<const DailyLoginZoneVO*> unlocked;
    const Ref<MapZoneManager> map = MapZoneManager::instance();
    // Without a map manager the answer is an empty list, not the full one.
    if (!map) return unlocked;
    for (const DailyLoginZoneVO& zone : m_zones) {
        const Ref<MapZone> peak = map->GetMapZone(std::to_string(zone.ID()));
        const Ref<ZoneData> data = peak ? peak->GetData() : nullptr;
        if (data && data->IsUnlock()) unlocked.push_back(&zone);
    }
    return unlocked;
}

void DailyLoginVO::UpdateInfo() {
    m_groups.clear();
    m_members.clear();
    m_totalRewards = 0;
    for (DailyLoginZoneVO& zone : m_zones) {
        // The zone is updated before pointers into it are taken, because the update sorts its
        // groups and members. It works from the stored m_isCollected flags, so a new rescue shows
        // up only after a new Build.
        zone.UpdateGroupInfo();
        m_totalRewards += zone.m_rewards;
        for (const DailyLoginGroupVO& group : zone.m_groups) {
            m_groups.push_back(&group);
            for (const DailyLoginMemberVO& member : group.m_members) m_members.push_back(&member);
        }
    }
}

std::string DailyLoginVO::UnlockedPeakId() const {
    return m_lastUnlockedZoneConfig ? m_lastUnlockedZoneConfig->id : "";
}

std::string DailyLoginVO::UnlockedPeakName() const {
    return m_lastUnlockedZoneConfig ? m_lastUnlockedZoneConfig->name : "";
}

std::string DailyLoginVO::UnlockedPeakDesc() const {
    return m_lastUnlockedZoneConfig ? m_lastUnlockedZoneConfig->describe : "";
}

std::shared_ptr<Texture> DailyLoginVO::UnlockedPeakTitleImage() const {
    return m_lastUnlockedZoneConfig ? m_lastUnlockedZoneConfig->TitleImage() : nullptr;
}

}  // namespace torvane
