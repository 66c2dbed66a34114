#pragma once

#include <functional>
#include <memory>

#include "engine/base/OrderedMap.h"
#include "game/core/LevelElementType.h"
#include "game/core/save/CollectionData.h"
#include "game/core/save/GadgetData.h"
#include "game/core/save/LevelData.h"
#include "game/progression/zones/ZoneData.h"

namespace torvane {

class MissionData;

/// The saved game as the running game sees it, with the rules of progress that span its records.
/// Change it in place, then call P_GameManager::SaveAllDataRequest.
class GameData final : public Object {
public:
    using Levels = std::vector<Ref<LevelData>>;

    static constexpr char kDefaultSkinId[] = "1000150";
    static constexpr char kDefaultHelicopterId[] = "1000";
    static constexpr char kNeverLanded[] = "0_false";
    static constexpr char kNeverSignedIn[] = "0_false_0";

    GameData();
    ~GameData() override;

    /// The values of a new game, without any records yet.
    void SetDefaults();
    /// The unlock record of the shop's first two gift packs, neither taken.
    static std::string DefaultGiftPackData();

    // Each of these gives every row of a table a record. Zones and levels also take the table's order, and lose the
    // records that have no row.
    void MatchZonesToTable();
    void MatchLevelsToTable(bool isNewGame);
    void MatchCollectionsToTable(bool isNewGame);
    void MatchMembersToTable(bool isNewGame);

    /// Opens whatever zones and levels are due, and saves if a level changed.
    void VerifyStatus();

    // Zones. A missing record is empty.

    Ref<ZoneData> GetZoneData(std::string_view zoneId) const;
    Ref<ZoneData> GetNextZone(std::string_view zoneId) const;
    Ref<ZoneData> GetLastPlayableZoneData() const;
    /// Whether one of the zone's entry levels is completed.
    bool FirstLevelIsUnLock(std::string_view zoneId) const;

    // Levels. Lists are in table order.

    Ref<LevelData> GetLevelData(std::string_view levelId) const;
    /// A level without a record is locked; a hidden one is not.
    bool IsLevelLocked(std::string_view levelId) const;
    bool IsEndlessUnlocked() const { return bool(GetLastEndlessLevelData()); }
    Ref<LevelData> GetLastEndlessLevelData() const;
    Levels LevelsOfZone(std::string_view zoneId) const;
    Levels GetUnlockableLevelData() const;
    Levels GetUnlockedLevels() const;
    Levels GetCompletedLevels() const;
    Levels GetCompletedNormalLevels() const;
    /// The levels climbed to their flag, as the achievements and the best scores both count them: every completed
    /// level but an endless mountain, which is marked completed as soon as a climb on it starts.
    int CountFinishedLevels() const;
    /// The progress that cloud copies are compared by: 1 for each playable level and 2 for each completed one.
    int GetUnlockedLevelsCount() const;

    // The level to suggest next. An empty zone id stands for the furthest zone that is open.

    Ref<LevelData> GetLastPlayableLevelData(std::string_view zoneId) const;
    Ref<LevelData> GetLastSelectableLevelData(std::string_view zoneId) const;
    Ref<LevelData> GetNextAvailableLevelData(std::string_view levelId) const;

    /// Completes every level of the zone, with every pickup.
    void UnLockAllLevel(std::string_view zoneId);
    /// Makes the zone's entry levels playable.
    void UnLockFirstLevel(std::string_view zoneId);
    /// For developers: completes a level with all of its pickups, or a random half.
    static void TestUnLockLevel(LevelData& levelData, bool isAll);

    bool IsElementUnlocked(LevelElementType element) const;
    void UnlockElement(LevelElementType element);
    /// The tutorial's progress, which is kept among the preferences.
    static std::string GetTutorialData();

    int m_NumPermanentPickupsCollected = 0;
    int m_NumCredits = 0;
    std::string m_LastPlayedLevelId;  // not saved
    std::string m_LastCompletedLevelId;
    std::string m_LastUnlockedLevelId;
    std::string m_LastUnlockedZoneId;
    bool m_LastPlayedLevelIsFirstPlay = false;
    int m_CreditsOwedFromPlayingLevel = 0;
    bool m_BonusChallengeModeUnlocked = false;
    bool m_EndlessMountainUnlocked = false;
    int m_TotalLifeTimePlayTimeLastSave = 0;  // seconds
    int m_NumPurchasesMade = 0;
    int m_NumTimesAttemptedEndlessMountain = 0;
    int m_NumCoinEarningAdsWatched = 0;
    int m_NumTimesLoadedAnyChallengeLevel = 0;
    int m_NumTimesOpenedShopScreen = 0;
    int m_NumRecoveriesOfferedEver = 0;
    int m_NumRecoveriesTakenEver = 0;
    bool m_FirstShowHelicopter = false;
    bool m_HasRemoveInterstitialAds = false;
    std::string m_FirstOpenShopEveryDay;  // a short date
    std::string m_CurrentCharId;
    std::string m_CurrrentHelicopterId;
    // See UnlockRecord.h.
    std::string m_UnlockHelicopterData;
    std::string m_UnlockSkinData;
    std::string m_PurchaseGiftPackData;

    OrderedMap<std::unique_ptr<ZoneData>> m_Zones;
    OrderedMap<std::unique_ptr<LevelData>> m_LevelDataDict;
    std::unique_ptr<MissionData> m_MissionData;
    std::optional<GadgetData> m_GadgetData;
    std::optional<std::vector<int>> m_DialogData;  // the groups that have been read
    OrderedMap<CollectionData> m_CollectionDataDict;
    std::vector<LevelElementType> m_UnlockedLevelElements;

    std::string m_LastDailyLoginCollectedTimeStamp;
    std::string m_LastGadgetFreeTimeData;  // a short date
    std::optional<std::string> m_EventData;
    std::string m_GameVersion;  // of the build that saved last
    std::string m_DailyLandingTime = kNeverLanded;
    std::string m_DailyLoginNum = kNeverSignedIn;

private:
    Levels SelectLevels(const std::function<bool(const LevelData&)>& test) const;
    Levels LevelsOfZoneOrFurthest(std::string_view zoneId) const;
    void AddCollection(const std::string& id, bool isNewGame);
};

}  // namespace torvane
