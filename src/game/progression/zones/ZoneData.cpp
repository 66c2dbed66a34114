/*
 * Moves a zone's saved status along as the required zone and the zone's own levels are finished.
 * VerifyStatus makes at most one step per call and reads the required zone's status as it stands,
 * so a change reaches later zones in one pass only if required zones are verified before those
 * that depend on them. The config row and the survivor counts are caches, worked out from the
 * tables and the levels.
 */
#include "game/progression/zones/ZoneData.h"

#include "game/core/Global.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/save/GameData.h"
#include "game/core/util/ScriptLocalization.h"
#include "game/progression/zones/ZoneConfig.h"
#include "game/services/analytics/P_AnalyticsManager.h"

namespace torvane {

const ZoneConfigItem* ZoneData::Config() const {
    // A failed lookup leaves the pointer null, so it is tried again on the next call.
    if (!m_config && Global::Config()) m_config = Global::GetZoneConfigItem(m_ZoneId);
    return m_config;
}

void ZoneData::SetStaticData(std::string_view zoneId, std::string_view zoneName) {
    // A different id is logged but still taken, and the cached row is dropped below because it may
    // belong to the old id.
    if (!m_ZoneId.empty() && m_ZoneId != zoneId)
        Log::Error("ZoneData SetStaticData Error, need to recreate, old:{0}, new:{1}", m_ZoneId, zoneId);
    m_ZoneId = zoneId;
    m_ZoneName = zoneName;
    m_config = nullptr;
}

void ZoneData::SetDefaultSaveData() {
    m_Status = ZoneStatus::Inaccessible;
    m_ShowNews = false;
    m_ShowComplete = false;
    m_LastCompleteMissionId.clear();
}

bool ZoneData::VerifyStatus() {
    if (!Config() || m_Status == ZoneStatus::Completed) return false;

    const ZoneStatus before = m_Status;
    // This relies on the order of ZoneStatus. Completed has already returned, so just Playable
    // gets in here.
    if (m_Status > ZoneStatus::Locked) {
        if (IsAllLevelCompleted()) m_Status = ZoneStatus::Completed;
    } else if (Config()->requireZoneId == kNoId) {
        m_ShowNews = true;  // the first zone's opening is no news
        BecomePlayable();
    } else {
        FollowRequiredZone();
    }
    return m_Status != before;
}

void ZoneData::FollowRequiredZone() {
    const Ref<ZoneData> required = Global::GameData()->GetZoneData(Config()->requireZoneId);
    if (!required) return;
    // With zone A Playable, B that requires it becomes Locked, and C that requires B becomes
    // Inaccessible. Once A is Completed, B becomes Playable and C Locked.
    switch (required->m_Status) {
        case ZoneStatus::Completed: BecomePlayable(); break;
        case ZoneStatus::Playable: m_Status = ZoneStatus::Locked; break;
        case ZoneStatus::Locked: m_Status = ZoneStatus::Inaccessible; break;
        case ZoneStatus::Inaccessible: break;
    }
}

void ZoneData::BecomePlayable() {
    m_Status = ZoneStatus::Playable;
    // The event reads the game data without a check, so it is sent only when there is some.
    if (const Ref<GameData> game = Global::GameData()) {
        game->m_LastUnlockedZoneId = m_ZoneId;
        AnalyticsEvent_UnlockedZone();
    }
}

void ZoneData::AnalyticsEvent_UnlockedZone() const {
    const GameData& game = *Global::GameData();
    const Value::Map parameters{
        {"ZoneName", ScriptLocalization::Get(m_ZoneName)},
        {"NumTimesAttemptedEndlessMountain", game.m_NumTimesAttemptedEndlessMountain},
        {"NumPermanentStarsCollected", game.m_NumPermanentPickupsCollected},
        {"NumCoinEarningAdsWatched", game.m_NumCoinEarningAdsWatched},
        {"NumTimesLoadedChallengeLevel", game.m_NumTimesLoadedAnyChallengeLevel},
    };
    P_AnalyticsManager::MiscEvent("UnlockedZone", parameters);
}

bool ZoneData::IsAllLevelCompleted() const {
    // With no levels this is true, so an empty zone completes as soon as it is checked while
    // Playable.
    return std::ranges::all_of(Global::GameData()->LevelsOfZone(m_ZoneId), [](const Ref<LevelData>& level) {
        return level->IsSideLevel() || level->IsCompleted();
    });
}

int ZoneData::GetCompletedLevelNumber() const {
    return static_cast<int>(std::ranges::count_if(Global::GameData()->LevelsOfZone(m_ZoneId), &LevelData::IsCompleted));
}

Ref<ZoneData> ZoneData::GetNextZone() const {
    return Global::GameData()->GetNextZone(m_ZoneId);
}

void ZoneData::GetHelperNum() {
    m_helperCollected = 0;
    m_helperTotal = 0;
    for (const auto& [id, level] : Global::GameData()->m_LevelDataDict) {
        if (!GetHelNumJudge(*level)) continue;
        m_helperCollected += level->GetNumPickupsCollected();
        m_helperTotal += level->PickupsCount();
    }
}

bool ZoneData::GetHelNumJudge(const LevelData& levelData) const {
    const LevelConfigItem* row = levelData.Config();
    return row && row->zoneId == m_ZoneId && !row->IsSideLevel();
}

int ZoneData::GetHelperCollected() {
    GetHelperNum();
    return m_helperCollected;
}

int ZoneData::GetHelperTotal() {
    // The total is counted once and kept. Zero means not yet counted, so a zone without survivors
    // is counted at each call.
    if (m_helperTotal == 0) GetHelperNum();
    return m_helperTotal;
}

bool ZoneData::IsAllHelperCollect(std::string_view zoneId) {
    return std::ranges::all_of(Global::GameData()->LevelsOfZone(zoneId), &LevelData::IsAllPickupCollected);
}

}  // namespace torvane
