#pragma once

#include "engine/base/Ref.h"
#include "game/core/LevelStatus.h"
#include "game/core/LevelType.h"

namespace torvane {

struct LevelConfigItem;
struct MemberConfigItem;

/// The saved record of one level, with the rule that opens it. Nothing here saves unless it says so.
class LevelData final : public Object {
public:
    static constexpr int kPickupSlots = 3;
    /// The star rating of a level that the map has never shown as playable.
    static constexpr int kNeverRated = -1;

    /// Null until the tables are loaded, and for a level that they lack.
    const LevelConfigItem* Config() const;
    bool IsOfType(LevelType type) const;
    /// Endless or time-limited.
    bool IsSideLevel() const;
    bool IsOpen() const { return m_Status == LevelStatus::Playable || m_Status == LevelStatus::Completed; }
    bool IsCompleted() const { return m_Status == LevelStatus::Completed; }

    void SetStaticData(std::string_view levelId, std::string_view levelName, std::string_view zoneId);
    void SetDefaultSaveData();

    // The pickup slots count from 0 and are written "1_0_1". An index outside them is ignored.

    /// Reads the slots from this text, or if it is empty from m_PickupsCollected.
    void WriteCollectedList(std::string_view raw);
    std::string ReadCollectedList() const;
    void InitialisePickupArray();
    int PickupsCount() const;
    int GetNumPickupsCollected() const;
    bool IsAllCollectComp() const { return GetNumPickupsCollected() == PickupsCount(); }
    bool IsAllPickupCollected() const { return PickupsCount() > 0 && IsAllCollectComp(); }
    bool IsPickupCollected(int posIndex) const;
    void SetPickupCollected(int posIndex, bool isCollected);
    /// The survivors rescued here. Only normal levels have any.
    std::vector<const MemberConfigItem*> GetCollectedMembers() const;

    /// Follows the level or zone that this one requires. True if the status changed.
    bool VerifyStatus();
    /// The first level of this zone that requires this one.
    Ref<LevelData> GetNextLevelData() const;
    /// Whether coins are all that it still needs.
    bool Unlockable() const;
    /// Pays for a locked level, opens it and saves.
    bool Unlock();
    /// The same without paying.
    bool CommunityUnlockExternal();

    std::string m_LevelId;
    std::string m_LevelName;  // from the table, like the zone
    std::string m_ZoneId;
    LevelStatus m_Status = LevelStatus::Hidden;
    int m_TimeTookToComplete = 0;
    int m_PreviousStarRating = 0;  // as the map last showed it
    int m_NumTimesCompletedLevel = 0;
    int m_NumTimesFailed = 0;
    int m_BestClimbMeters = 0;
    /// The slots as they were loaded. It is not kept up to date.
    std::string m_PickupsCollected;

private:
    std::vector<bool>& Slots() const;
    bool HasSlot(int posIndex) const { return posIndex >= 0 && posIndex < PickupsCount(); }
    LevelStatus StatusFromZone() const;
    LevelStatus StatusAfter(const LevelData& required) const;
    bool HasPrice() const;

    mutable std::vector<bool> m_collectedList;
    mutable const LevelConfigItem* m_config = nullptr;
};

}  // namespace torvane
