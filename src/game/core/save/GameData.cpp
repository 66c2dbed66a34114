/*
 * Keeps the records of a saved game in step with the config tables and answers questions about
 * progress from them. The Match functions give the maps their records, so they have to run before
 * queries that depend on a level's zone, and VerifyStatus then moves statuses on. Queries use
 * FindRecord for one record and SelectLevels for a list. They hand out references into the maps,
 * not copies, so a change made through one changes the saved state.
 */
#include "game/core/save/GameData.h"

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/platform/Preferences.h"
#include "game/core/Constants.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/GameConfig.h"
#include "game/core/save/LevelSearch.h"
#include "game/missions/MissionData.h"

namespace torvane {
namespace {

constexpr size_t kGiftPacksOfNewGame = 2;

template <class Record>
using Records = OrderedMap<std::unique_ptr<Record>>;

// An id that stands for none gives null quietly, while an unknown id gives null and a log entry.
// Callers must test the result.
template <class Record>
Ref<Record> FindRecord(const Records<Record>& records, std::string_view kind, std::string_view id) {
    if (IsNoId(id)) return nullptr;
    if (const auto* record = records.Find(id)) return record->get();
    Log::Info("Trying to get data for {} id {}.", kind, id);
    return nullptr;
}

/// Moves a record out of the old map, or makes a new one.
template <class Record>
std::unique_ptr<Record> TakeOrCreate(Records<Record>& old, std::string_view id) {
    // The second test is for an entry whose record was moved out before: its pointer is empty, and
    // a fresh record is made instead.
    if (auto* record = old.Find(id); record && *record) return std::move(*record);
    auto record = std::make_unique<Record>();
    record->SetDefaultSaveData();
    return record;
}

// A level without a config row is no entry level. Config() can be null, so it is tested first.
bool IsEntryLevel(const LevelData& level) {
    return level.Config() && IsNoId(level.Config()->requireLevelId);
}

}  // namespace

// Both are defined here because the header only declares MissionData, and a unique_ptr needs the
// whole type to destroy it.
GameData::GameData() = default;
GameData::~GameData() = default;

// Empties the three record maps, so the Match functions have to run before the game has zones and
// levels again. Gadgets, dialogs and event data keep what they hold.
void GameData::SetDefaults() {
    for (int* counter : {&m_NumPermanentPickupsCollected, &m_NumCredits, &m_CreditsOwedFromPlayingLevel,
                         &m_TotalLifeTimePlayTimeLastSave, &m_NumPurchasesMade, &m_NumTimesAttemptedEndlessMountain,
                         &m_NumCoinEarningAdsWatched, &m_NumTimesLoadedAnyChallengeLevel, &m_NumTimesOpenedShopScreen,
                         &m_NumRecoveriesOfferedEver, &m_NumRecoveriesTakenEver}) {
        *counter = 0;
    }
    m_LastPlayedLevelId = m_LastCompletedLevelId = Constants::m_NoPreviouslyPlayedLevel;
    m_LastUnlockedLevelId = Constants::m_NoPreviouslyUnlockedLevel;
    m_LastUnlockedZoneId = Constants::m_NoPreviouslyUnlockedZone;
    m_LastPlayedLevelIsFirstPlay = m_BonusChallengeModeUnlocked = m_EndlessMountainUnlocked = false;
    m_HasRemoveInterstitialAds = false;
    m_FirstShowHelicopter = true;

    // Yesterday, so that whatever is offered once a day is on offer now.
    m_FirstOpenShopEveryDay = m_LastGadgetFreeTimeData = Calendar::LocalNow().AddDays(-1).ToShortDate();
    m_LastDailyLoginCollectedTimeStamp.clear();

    m_CurrentCharId = kDefaultSkinId;
    m_CurrrentHelicopterId = kDefaultHelicopterId;
    m_UnlockHelicopterData = Global::HelicopterConfig().GetSaveDataDefaultPattern();
    m_UnlockSkinData = Global::PlayerSkinConfig().GetSaveDataDefaultPattern();
    m_PurchaseGiftPackData = DefaultGiftPackData();

    m_Zones.clear();
    m_LevelDataDict.clear();
    m_CollectionDataDict.clear();
    m_UnlockedLevelElements.clear();
    m_MissionData = std::make_unique<MissionData>(MissionData::GetDefaultValue());
    m_GameVersion = P_GameManager::instance->m_BuildVersion;
}

// Packs "a", "b" and "c" give "a,false;b,false". A shop with fewer packs gives a shorter text.
std::string GameData::DefaultGiftPackData() {
    std::vector<std::string> entries;
    for (const ShopBundleConfigItem* pack : Global::ShopBundleConfig().GetGiftBundle()) {
        if (entries.size() < kGiftPacksOfNewGame) entries.push_back(pack->product_id + ",false");
    }
    return Join(entries, ";");
}

// Moves the records into a second map in table order, so progress survives a new order of rows.
// Zones left behind, those without a row, are destroyed when the old map is replaced.
void GameData::MatchZonesToTable() {
    Records<ZoneData> zones;
    for (const ZoneConfigItem& row : Global::ZoneConfig().zones)
        zones.Append(row.id, TakeOrCreate(m_Zones, row.id))->SetStaticData(row.id, row.name);
    m_Zones = std::move(zones);
}

void GameData::MatchLevelsToTable(bool isNewGame) {
    Records<LevelData> levels;
    for (const LevelConfigItem& row : Global::LevelConfig().levels) {
        if (!isNewGame) GetLevelData(row.id);  // which logs a level that is new to this save
        levels.Append(row.id, TakeOrCreate(m_LevelDataDict, row.id))->SetStaticData(row.id, row.name, row.zoneId);
    }
    m_LevelDataDict = std::move(levels);
}

void GameData::MatchCollectionsToTable(bool isNewGame) {
    for (const CollectionConfigItem& row : Global::CollectionConfig().collections) AddCollection(row.m_id, isNewGame);
}

// Members share one map with the collections, so an id that is in both tables has one record.
void GameData::MatchMembersToTable(bool isNewGame) {
    for (const MemberConfigItem& row : Global::MemberConfig().members) AddCollection(row.m_id, isNewGame);
}

void GameData::AddCollection(const std::string& id, bool isNewGame) {
    // A record that is there already keeps its status. Unlike zones and levels, none is dropped
    // here for lack of a row.
    if (m_CollectionDataDict.Contains(id)) return;
    if (!isNewGame) {
        Log::Error(
            "Trying to get data for collect id {}. collect is in build list but not in save DB so creating new entry.",
            id);
    }
    m_CollectionDataDict.Append(id, {}).SetStaticData(id);
}

// Levels are gone over until a whole pass changes nothing. If a change to one level opens an
// earlier one, that one changes in the second pass, and a third finds the levels settled. The loop
// ends only because LevelData::VerifyStatus returns false once nothing is left to change.
void GameData::VerifyStatus() {
    for (const auto& [id, zone] : m_Zones) zone->VerifyStatus();

    const auto verifyLevels = [this] {
        bool changed = false;
        // The |= has no short circuit, so the levels after a changed one are still verified in
        // this pass.
        for (const auto& [id, level] : m_LevelDataDict) changed |= level->VerifyStatus();
        return changed;
    };
    if (!verifyLevels()) return;
    // A change can reach a level that was looked at earlier in the same pass.
    while (verifyLevels()) {
    }
    P_GameManager::instance->SaveAllDataRequest();
}

Ref<ZoneData> GameData::GetZoneData(std::string_view zoneId) const {
    return FindRecord(m_Zones, "zone", zoneId);
}

// Of several zones that require this one, the first in the map is given. A zone that no other
// requires gives null.
Ref<ZoneData> GameData::GetNextZone(std::string_view zoneId) const {
    for (const auto& [id, zone] : m_Zones) {
        if (zone->Config() && zone->Config()->requireZoneId == zoneId) return *zone;
    }
    return nullptr;
}

Ref<ZoneData> GameData::GetLastPlayableZoneData() const {
    Ref<ZoneData> last;
    for (const auto& [id, zone] : m_Zones) {
        if (!zone->IsUnlock() || !zone->Config()) continue;
        // Strictly greater, so of equal indexes the earlier zone stays: 1, 3, 3 gives the second
        // zone. Here last->Config() is set, because zones without one were skipped above.
        if (!last || zone->Config()->sortIndex > last->Config()->sortIndex) last = *zone;
    }
    return last;
}

bool GameData::FirstLevelIsUnLock(std::string_view zoneId) const {
    return std::ranges::any_of(
        LevelsOfZone(zoneId), [](const Ref<LevelData>& level) { return IsEntryLevel(*level) && level->IsCompleted(); });
}

Ref<LevelData> GameData::GetLevelData(std::string_view levelId) const {
    return FindRecord(m_LevelDataDict, "level", levelId);
}

bool GameData::IsLevelLocked(std::string_view levelId) const {
    const Ref<LevelData> level = GetLevelData(levelId);
    return !level || level->m_Status == LevelStatus::Locked;
}

Ref<LevelData> GameData::GetLastEndlessLevelData() const {
    const Levels open =
        SelectLevels([](const LevelData& level) { return level.IsOpen() && level.IsOfType(LevelType::Endless); });
    if (open.empty()) return nullptr;
    // The range must not be empty, hence the test above. Zone ids are compared as numbers, so "10"
    // beats "9", which it would not as text. An id that is no number counts as 0.
    return std::ranges::max(open, {},
                            [](const Ref<LevelData>& level) { return ParseInt(level->m_ZoneId).value_or(0); });
}

// The list is separate from the map, so callers can change statuses while they go through it
// without altering the selection.
GameData::Levels GameData::SelectLevels(const std::function<bool(const LevelData&)>& test) const {
    Levels selected;
    for (const auto& [id, level] : m_LevelDataDict) {
        if (test(*level)) selected.emplace_back(*level);
    }
    return selected;
}

GameData::Levels GameData::LevelsOfZone(std::string_view zoneId) const {
    return SelectLevels([&](const LevelData& level) { return level.m_ZoneId == zoneId; });
}

GameData::Levels GameData::LevelsOfZoneOrFurthest(std::string_view zoneId) const {
    if (!zoneId.empty()) return LevelsOfZone(zoneId);
    const Ref<ZoneData> furthest = GetLastPlayableZoneData();
    return furthest ? LevelsOfZone(furthest->m_ZoneId) : Levels();
}

GameData::Levels GameData::GetUnlockableLevelData() const {
    return SelectLevels(&LevelData::Unlockable);
}

GameData::Levels GameData::GetUnlockedLevels() const {
    return SelectLevels(&LevelData::IsOpen);
}

GameData::Levels GameData::GetCompletedLevels() const {
    return SelectLevels(&LevelData::IsCompleted);
}

GameData::Levels GameData::GetCompletedNormalLevels() const {
    return SelectLevels(
        [](const LevelData& level) { return level.IsCompleted() && level.IsOfType(LevelType::Normal); });
}

int GameData::CountFinishedLevels() const {
    const auto finished = [](const LevelData& level) {
        return level.IsCompleted() && !level.IsOfType(LevelType::Endless);
    };
    return static_cast<int>(SelectLevels(finished).size());
}

int GameData::GetUnlockedLevelsCount() const {
    // A completed level is in both lists, which gives it its 2: with 3 playable and 2 completed
    // levels the sum is 5 + 2 = 7.
    return static_cast<int>(GetUnlockedLevels().size() + GetCompletedLevels().size());
}

Ref<LevelData> GameData::GetLastPlayableLevelData(std::string_view zoneId) const {
    return SearchLevelDataByDict({.playable = 2, .completed = 1}, LevelsOfZoneOrFurthest(zoneId));
}

Ref<LevelData> GameData::GetLastSelectableLevelData(std::string_view zoneId) const {
    return SearchLevelDataByDict({.locked = 1, .playable = 2}, LevelsOfZoneOrFurthest(zoneId));
}

Ref<LevelData> GameData::GetNextAvailableLevelData(std::string_view levelId) const {
    const auto follows = [&](const LevelData& level) {
        return level.Config() && level.Config()->requireLevelId == levelId;
    };
    return SearchLevelDataByDict({.locked = 2, .playable = 3, .completed = 1}, SelectLevels(follows));
}

void GameData::UnLockAllLevel(std::string_view zoneId) {
    for (const Ref<LevelData>& level : LevelsOfZone(zoneId)) {
        level->m_Status = LevelStatus::Completed;
        for (int slot = 0; slot < level->PickupsCount(); ++slot) level->SetPickupCollected(slot, true);
        level->m_PreviousStarRating = level->PickupsCount();
    }
}

void GameData::UnLockFirstLevel(std::string_view zoneId) {
    for (const Ref<LevelData>& level : LevelsOfZone(zoneId)) {
        if (IsEntryLevel(*level)) level->m_Status = LevelStatus::Playable;
    }
}

void GameData::TestUnLockLevel(LevelData& levelData, bool isAll) {
    // A side level is only made playable, and its pickups are left alone whatever isAll says.
    if (levelData.IsSideLevel()) {
        levelData.m_Status = LevelStatus::Playable;
        return;
    }
    levelData.m_Status = LevelStatus::Completed;
    for (int slot = 0; slot < levelData.PickupsCount(); ++slot) {
        if (isAll || Random().Range(0, 2) == 1) levelData.SetPickupCollected(slot, true);
    }
}

bool GameData::IsElementUnlocked(LevelElementType element) const {
    return std::ranges::count(m_UnlockedLevelElements, element) > 0;
}

void GameData::UnlockElement(LevelElementType element) {
    // Keeps the list free of duplicates and in the order of unlocking, which is also the order it
    // is saved in.
    if (!IsElementUnlocked(element)) m_UnlockedLevelElements.push_back(element);
}

std::string GameData::GetTutorialData() {
    return Preferences::GetString("tutorial_save_data");
}

}  // namespace torvane
