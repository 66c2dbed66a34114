#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace torvane {

class GameData;
class Texture;
struct MemberConfigItem;
struct ZoneConfigItem;

/// How far a group of survivors has been rescued, which decides what it pays.
enum class GroupColletionState { VipMissing = 0, VipFound = 1, AllComplete = 2, NoneFound = 3 };

/// One survivor of the daily bonus, and whether the player has brought them down.
struct DailyLoginMemberVO {
    /// Whether the row's survivor is rescued is asked once, now.
    static DailyLoginMemberVO Build(const MemberConfigItem* config);

    bool IsVIP() const;
    int ID() const;
    int GroupId() const;
    int ZoneId() const;

    const MemberConfigItem* m_config = nullptr;
    bool m_isCollected = false;
    int m_rewards = 0;
};

/// A group of survivors, who pay together: a rescued VIP pays most, and a complete group a bonus on top.
struct DailyLoginGroupVO {
    /// The coins of the reward table: for a rescued VIP, for each other survivor, and for a complete group.
    struct Rates {
        int vip = 0;
        int member = 0;
        int completeGroup = 0;
    };
    static Rates DailyRates();

    /// A member who is there already takes their own place again.
    void AddMemberVo(const DailyLoginMemberVO& member);
    /// Sorts the members, VIP first, and works out the state and the coins.
    void UpdateAllMembersInfo();
    int MemberCount() const { return static_cast<int>(m_members.size()); }

    int m_id = 0;
    int m_rewards = 0;
    int m_totalCollectCount = 0;
    std::vector<DailyLoginMemberVO> m_members;
    std::optional<DailyLoginMemberVO> m_vip;
    bool m_isVipUnlocked = false;
    GroupColletionState m_collectionState = GroupColletionState::NoneFound;
};

/// One peak, with its groups in ascending order.
struct DailyLoginZoneVO {
    /// Empty for an id that the zone table lacks.
    static std::optional<DailyLoginZoneVO> Build(int zoneId);

    void SetupMemberList(const std::vector<DailyLoginMemberVO>& members);
    void UpdateGroupInfo();

    /// 0 without a row, or for an id that is not a number.
    int ID() const;
    std::string Name() const;
    std::string Desc() const;
    std::shared_ptr<Texture> TitleImage() const;

    const ZoneConfigItem* m_config = nullptr;
    std::vector<DailyLoginGroupVO> m_groups;
    int m_rewards = 0;
};

/// The survivor mountain of the daily bonus: every zone with survivors, their groups and what they pay today.
/// It holds no rule of time, and reflects the rescues as they stood when it was built.
class DailyLoginVO {
public:
    DailyLoginVO() = default;
    // The flat lists point into the zones.
    DailyLoginVO(const DailyLoginVO&) = delete;
    DailyLoginVO& operator=(const DailyLoginVO&) = delete;

    /// Null without a saved game.
    static std::unique_ptr<DailyLoginVO> Build(const GameData* gameData);

    /// The zones whose peak is open on the map, in the model's order. Only the map scene has peaks.
    std::vector<const DailyLoginZoneVO*> GetUnlockZones() const;
    /// Works every zone out again, with the flat lists and the total.
    void UpdateInfo();

    std::string UnlockedPeakId() const;
    std::string UnlockedPeakName() const;
    std::string UnlockedPeakDesc() const;
    std::shared_ptr<Texture> UnlockedPeakTitleImage() const;
    const std::vector<DailyLoginZoneVO>& Zones() const { return m_zones; }
    const std::vector<const DailyLoginGroupVO*>& Groups() const { return m_groups; }
    const std::vector<const DailyLoginMemberVO*>& Members() const { return m_members; }

    std::string m_lastCollectTimeStamp;
    int m_totalRewards = 0;
    const ZoneConfigItem* m_lastUnlockedZoneConfig = nullptr;
    std::vector<DailyLoginZoneVO> m_zones;
    std::vector<const DailyLoginGroupVO*> m_groups;
    std::vector<const DailyLoginMemberVO*> m_members;
};

}  // namespace torvane
