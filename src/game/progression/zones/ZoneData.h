#pragma once

#include "engine/base/Ref.h"
#include "game/presentation/EnviroType.h"
#include "game/progression/zones/ZoneStatus.h"

namespace torvane {

class LevelData;
struct ZoneConfigItem;

/// The saved record of one zone, with the rule that opens it.
class ZoneData final : public Object {
public:
    /// Null until the tables are loaded, and for a zone that they lack.
    const ZoneConfigItem* Config() const;
    void SetStaticData(std::string_view zoneId, std::string_view zoneName);
    void SetDefaultSaveData();

    /// Follows the zone that this one requires, and then its own levels. True if the status changed.
    bool VerifyStatus();
    bool IsUnlock() const { return m_Status == ZoneStatus::Playable || m_Status == ZoneStatus::Completed; }
    /// Leaves out endless and time-limit levels.
    bool IsAllLevelCompleted() const;
    int GetCompletedLevelNumber() const;
    Ref<ZoneData> GetNextZone() const;
    void AnalyticsEvent_UnlockedZone() const;

    /// Counts the zone's survivors afresh.
    void GetHelperNum();
    /// Whether this level's survivors are among them.
    bool GetHelNumJudge(const LevelData& levelData) const;
    int GetHelperCollected();
    int GetHelperTotal();
    /// Unlike the counts, this takes in the zone's endless and time-limit levels.
    static bool IsAllHelperCollect(std::string_view zoneId);

    std::string m_ZoneId;
    std::string m_ZoneName;                      // a term, from the table
    EnviroType m_EnviroType = EnviroType::Warm;  // from the zone's peak on the map
    ZoneStatus m_Status = ZoneStatus::Inaccessible;
    // Whether the news of its opening and the hint of its completion have been shown.
    bool m_ShowNews = false;
    bool m_ShowComplete = false;
    std::string m_LastCompleteMissionId;

private:
    void FollowRequiredZone();
    void BecomePlayable();

    int m_helperCollected = 0;
    int m_helperTotal = 0;
    mutable const ZoneConfigItem* m_config = nullptr;
};

}  // namespace torvane
