/*
 * Holds a saved game as dictionaries of named values, and converts between these, the single
 * stored value and a running GameData. FromValue checks the members' shape and ToValue puts them
 * together again. Initialise builds the dictionaries afresh from a game, StoreGameDataToSaveable
 * updates them in place, and PopulateGameDataFromSaveable fills a game from them. Storing and
 * loading the core values share ForEachCoreValue, so one list of keys, fields and defaults serves
 * both. Loaded zones and levels still lack their table data until the Match functions of GameData
 * have run.
 */
#include "game/core/save/GameDataSaveable.h"

#include "engine/platform/Application.h"
#include "game/core/Constants.h"
#include "game/core/Global.h"
#include "game/core/config/PlayerSkinConfig.h"
#include "game/core/save/GameData.h"
#include "game/missions/MissionData.h"
#include "game/progression/helicopters/HelicopterConfig.h"

namespace torvane {
namespace {

// These keys are used both where a value is written and where it is read, so a constant keeps the
// two spellings alike.
constexpr char kLandingKey[] = "m_KEY_DailyLandingTime";
constexpr char kSignInKey[] = "m_KEY_DailyLoginNum";
constexpr char kPickupsKey[] = "m_PickupsCollected";
constexpr char kChallengesKey[] = "m_ChallengeMission";
constexpr char kActionTypesKey[] = "m_LastCompleteMissionActionTypes";
constexpr char kTutorialMissionKey[] = "m_TutorialMissionIndex";
constexpr char kGadgetsKey[] = "m_UserGadgets";
constexpr char kDialogsKey[] = "m_UserDialogs";

// Each says what is wrong with a member, or nothing.

std::string NotAMap(const Value& value) {
    return value.IsMap() ? "" : "is not an object";
}

// Names the first bad entry only. A null entry is a fault here, since each entry is later read as
// a record of its own.
std::string NotAMapOfMaps(const Value& value) {
    if (!value.IsMap()) return NotAMap(value);
    for (const auto& [key, entry] : value.AsMap()) {
        if (!entry.IsMap()) return fmt::format("has an entry \"{}\" that is not an object", key);
    }
    return "";
}

// A null entry passes here, unlike in NotAMapOfMaps. List items are tested with the conversion for
// a stored int, so one item that fails it condemns the whole entry.
std::string NotAMapOfNumberLists(const Value& value) {
    if (!value.IsMap()) return NotAMap(value);
    const auto isNumber = [](const Value& item) { return FromStored<int>(item).has_value(); };
    for (const auto& [key, entry] : value.AsMap()) {
        if (!entry.IsNull() && !(entry.IsList() && std::ranges::all_of(entry.AsList(), isNumber)))
            return fmt::format("has an entry \"{}\" that is not a list of whole numbers", key);
    }
    return "";
}

// Ties a name in the stored value to the member that holds it and to the check it must pass. The
// dict field is a pointer to a member, so one row works for whichever record is being read,
// written or checked.
struct Member {
    std::string_view name;
    Value GameDataSaveable::* dict;
    std::string (*fault)(const Value&) = NotAMap;
    /// No game can be made without it.
    bool required = false;
};

// FromValue, ToValue and MissingMember walk this table, so a dictionary without a row is neither
// read nor written. The last three are not required: PopulateSmallRecords puts an empty map in
// place of a null one.
const Member kMembers[] = {
    {"_CoreVariablesDict", &GameDataSaveable::m_CoreVariablesDict, NotAMap, true},
    {"_LevelDataDicts", &GameDataSaveable::m_LevelDataDicts, NotAMapOfMaps, true},
    {"_ZoneDataDicts", &GameDataSaveable::m_ZoneDataDicts, NotAMapOfMaps, true},
    {"_CollectionDataDicts", &GameDataSaveable::m_CollectionDataDicts, NotAMapOfMaps, true},
    {"_MissionDataDict", &GameDataSaveable::m_MissionDataDict},
    {"_GadgetDataDict", &GameDataSaveable::m_GadgetDataDict},
    {"_DialogDataDict", &GameDataSaveable::m_DialogDataDict, NotAMapOfNumberLists},
};

/// Visits each core value with its key and the default for a file that lacks it, in the order of a new file.
/// Players' files hold these keys, so their spelling must stay as it is.
void ForEachCoreValue(auto& game, auto& elementsText, auto visit) {
    // The visit gets the field itself, so the caller's lambda decides the direction: StoreCore
    // reads the field into the dictionary, and PopulateCore fills the field from it.
    visit("m_NumPermanentPickupsCollected", game.m_NumPermanentPickupsCollected, 0);
    visit("m_NumCredits", game.m_NumCredits, 0);
    visit("m_LastCompletedLevelId", game.m_LastCompletedLevelId, Constants::m_NoPreviouslyPlayedLevel);
    visit("m_LastUnlockedLevelId", game.m_LastUnlockedLevelId, Constants::m_NoPreviouslyUnlockedLevel);
    visit("m_LastUnlockedZoneId", game.m_LastUnlockedZoneId, Constants::m_NoPreviouslyUnlockedZone);
    visit("m_LastPlayedLevelIsFirstPlay", game.m_LastPlayedLevelIsFirstPlay, false);
    visit("m_FirstShowHelicopter", game.m_FirstShowHelicopter, true);
    // The key is one letter shorter than the field's name. The key is what the files hold, so
    // renaming the field must not touch it.
    visit("m_HasRemoveInterstitalAds", game.m_HasRemoveInterstitialAds, false);
    visit("m_CreditsOwedFromPlayingLevel", game.m_CreditsOwedFromPlayingLevel, 0);
    visit("m_BonusChallengeModeUnlocked", game.m_BonusChallengeModeUnlocked, false);
    visit("m_EndlessMountainUnlocked", game.m_EndlessMountainUnlocked, false);
    visit("m_TotalLifeTimePlayTimeLastSave", game.m_TotalLifeTimePlayTimeLastSave, 0);
    visit("m_NumPurchasesMade", game.m_NumPurchasesMade, 0);
    visit("m_NumTimesAttemptedEndlessMountain", game.m_NumTimesAttemptedEndlessMountain, 0);
    visit("m_NumCoinEarningAdsWatched", game.m_NumCoinEarningAdsWatched, 0);
    visit("m_NumTimesLoadedAnyChallengeLevel", game.m_NumTimesLoadedAnyChallengeLevel, 0);
    visit("m_NumTimesOpenedShopScreen", game.m_NumTimesOpenedShopScreen, 0);
    visit("m_NumRecoveriesOfferedEver", game.m_NumRecoveriesOfferedEver, 0);
    visit("m_NumRecoveriesTakenEver", game.m_NumRecoveriesTakenEver, 0);
    visit("m_LastDailyLoginCollected", game.m_LastDailyLoginCollectedTimeStamp, "");
    visit("m_LastGadgetFreeTimeData", game.m_LastGadgetFreeTimeData, "");
    // The unlocked elements pass through a text that belongs to the caller: StoreCore makes it
    // before the visits, and PopulateCore parses it after them.
    visit("m_UnlockedElements", elementsText, "");
    visit("m_FirstOpenShopEveryDay", game.m_FirstOpenShopEveryDay, "");
    visit("m_CurrentCharId", game.m_CurrentCharId, GameData::kDefaultSkinId);
    visit("m_CurrrentHelicopterId", game.m_CurrrentHelicopterId, GameData::kDefaultHelicopterId);
    // The defaults are arguments, so they are worked out even when StoreCore ignores them. The
    // helicopter, skin and shop tables are therefore needed for storing as well as for loading.
    visit("m_UnlockHelicopterData", game.m_UnlockHelicopterData,
          Global::HelicopterConfig().GetSaveDataDefaultPattern());
    visit("m_UnlockSkinData", game.m_UnlockSkinData, Global::PlayerSkinConfig().GetSaveDataDefaultPattern());
    visit("m_PurchaseGiftPackData", game.m_PurchaseGiftPackData, GameData::DefaultGiftPackData());
    visit("m_EventData", game.m_EventData, std::nullopt);
    visit(GameDataSaveable::kVersionKey, game.m_GameVersion, std::string(Application::Version()));
    visit(kLandingKey, game.m_DailyLandingTime, GameData::kNeverLanded);
    visit(kSignInKey, game.m_DailyLoginNum, GameData::kNeverSignedIn);
}

// The level's name and zone are not written, because MatchLevelsToTable supplies them from the
// table.
void StoreLevel(const LevelData& level, Value& dict) {
    dict.Set("m_LevelId", level.m_LevelId);
    dict.Set("m_Status", ToStored(level.m_Status));
    dict.Set("m_TimeTookToComplete", level.m_TimeTookToComplete);
    dict.Set("m_PreviousStarRating", level.m_PreviousStarRating);
    dict.Set("m_NumTimesCompletedLevel", level.m_NumTimesCompletedLevel);
    dict.Set("m_NumTimesFailed", level.m_NumTimesFailed);
    dict.Set("m_BestClimbMeters", level.m_BestClimbMeters);
    dict.Set(kPickupsKey, level.ReadCollectedList());
}

/// Reads the keys of one record, saying which record it was when one is missing.
auto RecordReader(const Value& dict, std::string_view kind, std::string_view id) {
    // The doubled braces come out of fmt::format as "{0}", which LogMissing later fills with the
    // key.
    const std::string logFormat = fmt::format(
        "This key: {{0}} did not exist in {} data dict: {}, setting default value to nothing, which is bad.", kind, id);
    // The text is captured by copy but the dictionary by reference, so the reader must not outlive
    // the dictionary it was made for.
    return [&dict, logFormat](std::string_view key, auto& field) {
        GameDataSaveable::GetDictValue(dict, key, field, {}, logFormat);
    };
}

std::unique_ptr<LevelData> ReadLevel(std::string_view id, const Value& dict) {
    auto level = std::make_unique<LevelData>();
    const auto read = RecordReader(dict, "level", id);
    read("m_LevelId", level->m_LevelId);
    read("m_Status", level->m_Status);
    read("m_PreviousStarRating", level->m_PreviousStarRating);
    read("m_NumTimesCompletedLevel", level->m_NumTimesCompletedLevel);
    read("m_NumTimesFailed", level->m_NumTimesFailed);
    read("m_BestClimbMeters", level->m_BestClimbMeters);
    read(kPickupsKey, level->m_PickupsCollected);

    // The pickups must fill exactly kPickupSlots slots, since a slot is known only by its
    // position. A list of another length is replaced whole, and what it recorded as collected is
    // lost.
    if (level->PickupsCount() != LevelData::kPickupSlots) {
        Log::Warning(
            "Source pickup array from GameDataSaveable is of length: {} which is differnet to economy manager "
            "definition of: {}, ignoring and settind defaults.",
            level->PickupsCount(), LevelData::kPickupSlots);
        level->InitialisePickupArray();
    }
    return level;
}

/// What a new entry begins with.
void StoreZoneOutline(const ZoneData& zone, Value& dict) {
    dict.Set("m_ZoneId", zone.m_ZoneId);
    dict.Set("m_ZoneStatus", ToStored(zone.m_Status));
    dict.Set("m_ShowNews", zone.m_ShowNews);
}

// Initialise writes only the outline, so the two further keys join a zone's entry with the first
// StoreGameDataToSaveable.
void StoreZone(const ZoneData& zone, Value& dict) {
    StoreZoneOutline(zone, dict);
    dict.Set("m_ZoneShowComplete", zone.m_ShowComplete);
    dict.Set("m_ZoneLastCompleteMissionId", zone.m_LastCompleteMissionId);
}

std::unique_ptr<ZoneData> ReadZone(std::string_view id, const Value& dict) {
    auto zone = std::make_unique<ZoneData>();
    const auto read = RecordReader(dict, "zone", id);
    read("m_ZoneId", zone->m_ZoneId);
    read("m_ZoneStatus", zone->m_Status);
    read("m_ShowNews", zone->m_ShowNews);
    read("m_ZoneShowComplete", zone->m_ShowComplete);
    read("m_ZoneLastCompleteMissionId", zone->m_LastCompleteMissionId);
    return zone;
}

void StoreCollection(const CollectionData& collection, Value& dict) {
    dict.Set("m_CollectionId", collection.m_id);
    dict.Set("m_CollectionStatus", ToStored(collection.m_Status));
}

CollectionData ReadCollection(std::string_view id, const Value& dict) {
    // Only a missing id is reported here. The record is still made, so one damaged entry does not
    // stop the load.
    if (!dict.Has("m_CollectionId")) {
        Log::Error(
            "This key: m_CollectionId did not exist in Collection data dict: {}, setting default value to nothing, "
            "which is bad.",
            id);
    }
    // The values follow the order of the fields in CollectionData, so reordering those fields
    // would break this. A missing or unreadable status becomes NotPicked.
    return {dict["m_CollectionId"].AsText(),
            FromStored<CollectionStatus>(dict["m_CollectionStatus"]).value_or(CollectionStatus::NotPicked)};
}

// Gives a reference into the dictionary, so the Store functions change the entry in place, and
// keys that they do not set stay as they were.
Value& EntryOf(Value& dicts, std::string_view id) {
    if (!dicts.Has(id))
        Log::Warning("Key: {} does not exist in GamedataSaveAble, so creating new entry with data from GameData", id);
    return dicts.EditMap()[id];
}

// Returns false so that a caller can log its reason and fail in one statement.
bool Refuse(std::string_view reason) {
    Log::Error("{}", reason);
    return false;
}

// Changes the record itself, not a copy, so a dictionary that was null is an empty map from then
// on.
void MakePresent(Value& dict, std::string_view kind) {
    if (!dict.IsNull()) return;
    Log::Info("<color=red>No {} data diction</color>", kind);
    dict = Value::Map{};
}

}  // namespace

// Checks shape, not completeness: a null member is accepted here and left for MissingMember to
// find. One member of the wrong shape rejects the whole value, so no half-read record is returned.
std::optional<GameDataSaveable> GameDataSaveable::FromValue(const Value& value) {
    if (!value.IsMap()) return std::nullopt;
    GameDataSaveable record;
    for (const Member& member : kMembers) {
        const Value& dict = value[member.name];
        // Null has to be tested first, because the checks themselves would report it as not an
        // object.
        if (const std::string fault = dict.IsNull() ? "" : member.fault(dict); !fault.empty()) {
            Log::Warning("The saved game cannot be read: its {} {}", member.name, fault);
            return std::nullopt;
        }
        record.*member.dict = dict;
    }
    return record;
}

Value GameDataSaveable::ToValue() const {
    Value value;
    for (const Member& member : kMembers) value.Set(member.name, this->*member.dict);
    return value;
}

// Gives the first required name that has no map, or an empty text when they are all there. The
// view points at a literal in kMembers, so it stays valid after the record is gone.
std::string_view GameDataSaveable::MissingMember() const {
    for (const Member& member : kMembers) {
        if (member.required && !(this->*member.dict).IsMap()) return member.name;
    }
    return {};
}

// Needs a game that already has levels, zones and collections. These tests come before the record
// is emptied, so a refused call leaves both the record and the game as they were.
bool GameDataSaveable::Initialise(GameData* gameDataToStore) {
    if (!gameDataToStore) return Refuse("GameData structure is null, cannot initialise GameDataSaveable");
    GameData& game = *gameDataToStore;
    if (game.m_LevelDataDict.empty())
        return Refuse("m_LevelDataDict in GameData is null, cannot initialise GameDataSaveable.");
    if (game.m_Zones.empty() || game.m_CollectionDataDict.empty())
        return Refuse("m_Zones in GameData is null, cannot initialise GameDataSaveable.");

    // StoreSmallRecords could do without the missions, but this way the game itself also has a
    // mission record afterwards.
    if (!game.m_MissionData) game.m_MissionData = std::make_unique<MissionData>();
    *this = {};
    StoreCore(game);
    // These two must follow StoreCore, which has just written the game's own values under the same
    // keys. A fresh record thus begins with "0_false" and "0_false_0", while the game keeps what
    // it has.
    m_CoreVariablesDict.Set(kLandingKey, GameData::kNeverLanded);
    m_CoreVariablesDict.Set(kSignInKey, GameData::kNeverSignedIn);
    for (const auto& [id, level] : game.m_LevelDataDict) StoreLevel(*level, m_LevelDataDicts.EditMap()[id]);
    for (const auto& [id, zone] : game.m_Zones) StoreZoneOutline(*zone, m_ZoneDataDicts.EditMap()[id]);
    for (const auto& [id, item] : game.m_CollectionDataDict) StoreCollection(item, m_CollectionDataDicts.EditMap()[id]);
    StoreSmallRecords(game);
    return true;
}

// Updates a record that Initialise or FromValue has filled, and refuses before the first change is
// made. Entries for levels that the game no longer has are not removed: they are loaded again next
// time, and MatchLevelsToTable drops them from the game once more.
bool GameDataSaveable::StoreGameDataToSaveable(const GameData* gameDataToStore) {
    if (m_CoreVariablesDict.IsNull())
        return Refuse("No dictionary setup for game data core values. Cannot save anything.");
    if (m_LevelDataDicts.IsNull()) return Refuse("No dictionary setup for level data dicts. Cannot save anything.");
    if (!gameDataToStore) return Refuse("gameDataToStore is null, no game data to store.");
    const GameData& game = *gameDataToStore;
    if (game.m_LevelDataDict.empty()) return Refuse("m_LevelDataDict in GameData is null, cannot store game data.");
    if (game.m_CollectionDataDict.empty())
        return Refuse("m_CollectionDataDict in GameData is null, cannot store game data.");

    StoreCore(game);
    for (const auto& [id, level] : game.m_LevelDataDict) StoreLevel(*level, EntryOf(m_LevelDataDicts, id));
    // The entry is found by the zone's own id, not by the key of the map, so the two have to
    // agree.
    for (const auto& [id, zone] : game.m_Zones) StoreZone(*zone, EntryOf(m_ZoneDataDicts, zone->m_ZoneId));
    for (const auto& [id, item] : game.m_CollectionDataDict) StoreCollection(item, EntryOf(m_CollectionDataDicts, id));
    StoreSmallRecords(game);
    return true;
}

// False means that nothing was loaded into the game. Instead, this record is rebuilt from what the
// game holds, provided that the game has levels, zones and collections. The tests come before
// PopulateCore, so a game is never filled from a record that lacks one of these dictionaries.
bool GameDataSaveable::PopulateGameDataFromSaveable(GameData& newEmptyGameData) {
    GameData& game = newEmptyGameData;
    const auto refuse = [&](std::string_view lack) {
        Log::Error("{} Initialising one now with defaults to try and get out of this horrible situation...", lack);
        // A game that is still empty is refused in turn, and then neither changes.
        Initialise(&game);
        return false;
    };
    if (m_CoreVariablesDict.IsNull()) return refuse("No dictionary setup for game data core values.");
    if (m_LevelDataDicts.IsNull()) return refuse("No level data dictionary setup.");
    if (m_ZoneDataDicts.IsNull()) return refuse("No zone data dictionary setup.");
    if (m_CollectionDataDicts.IsNull()) return refuse("No collect data dictionary setup.");

    PopulateCore(game);
    // Cleared first, so that records from before the load do not mix with the saved ones. The new
    // ones come in the order of the dictionary, and MatchLevelsToTable restores that of the table.
    game.m_LevelDataDict.clear();
    for (const auto& [id, dict] : m_LevelDataDicts.AsMap()) game.m_LevelDataDict[id] = ReadLevel(id, dict);
    game.m_Zones.clear();
    for (const auto& [id, dict] : m_ZoneDataDicts.AsMap()) game.m_Zones[id] = ReadZone(id, dict);
    game.m_CollectionDataDict.clear();
    for (const auto& [id, dict] : m_CollectionDataDicts.AsMap())
        game.m_CollectionDataDict[id] = ReadCollection(id, dict);
    PopulateSmallRecords(game);
    return true;
}

void GameDataSaveable::StoreCore(const GameData& game) {
    const std::string elements = UnlockedLevelElementsToString(game.m_UnlockedLevelElements);
    // The default goes unused, because a field always has a value to store.
    ForEachCoreValue(game, elements, [this](std::string_view key, const auto& field, const auto& /*fallback*/) {
        m_CoreVariablesDict.Set(key, ToStored(field));
    });
}

void GameDataSaveable::PopulateCore(GameData& game) const {
    std::string elements;
    ForEachCoreValue(game, elements, [this](std::string_view key, auto& field, const auto& fallback) {
        // The default takes effect for a key that the file lacks, such as one added after the file
        // was written.
        GetDictValue(m_CoreVariablesDict, key, field, fallback);
    });
    // Only now has the visit filled the text, so parsing it any earlier would find nothing.
    game.m_UnlockedLevelElements = UnlockedLevelElementsFromString(elements);
    // The value has two parts joined by "_", so a text without one cannot be split: "12" becomes
    // "0_false", while "2_true" is kept.
    if (!Contains(game.m_DailyLandingTime, "_")) game.m_DailyLandingTime = GameData::kNeverLanded;
}

void GameDataSaveable::StoreSmallRecords(const GameData& game) {
    m_MissionDataDict = MissionDataToDict(game.m_MissionData.get());
    // An inventory that is not there is passed on as null, which GadgetDataToDict writes as an
    // empty map.
    m_GadgetDataDict = GadgetDataToDict(game.m_GadgetData ? &*game.m_GadgetData : nullptr);
    m_DialogDataDict = DialogDataToDict(game.m_DialogData);
}

void GameDataSaveable::PopulateSmallRecords(GameData& game) {
    // These come before the reading below, so that the three conversions are given a map and the
    // record has no null left among its small members.
    MakePresent(m_MissionDataDict, "mission");
    MakePresent(m_GadgetDataDict, "gadgets");
    MakePresent(m_DialogDataDict, "dialog");
    game.m_MissionData = std::make_unique<MissionData>(MissionDataFromDict(m_MissionDataDict));
    game.m_GadgetData = GadgetDataFromDict(m_GadgetDataDict);
    game.m_DialogData = DialogDataFromDict(m_DialogDataDict);
}

Value GameDataSaveable::MissionDataToDict(const MissionData* missions) {
    if (!missions) return Value::Map{};
    return Value::Map{
        {kChallengesKey, MissionData::MissionItemListToString(missions->m_ChallengeMission)},
        {kActionTypesKey, missions->LastCompleteMissionActionTypesToString()},
        {kTutorialMissionKey, missions->m_TutorialMissionIndex},
    };
}

// An empty dictionary gives the defaults of a new game. One that has some keys but lacks others is
// treated differently: the missing ones are read as empty text or 0 and replace the defaults.
MissionData GameDataSaveable::MissionDataFromDict(const Value& dict) {
    MissionData missions = MissionData::GetDefaultValue();
    if (dict.AsMap().empty()) {
        Log::Info("<color=red>>>>Mission dict from savedata is Null !!!</color>");
        return missions;
    }
    std::string challenges;
    std::string actionTypes;
    GetDictValue(dict, kChallengesKey, challenges, "");
    GetDictValue(dict, kActionTypesKey, actionTypes, "");
    GetDictValue(dict, kTutorialMissionKey, missions.m_TutorialMissionIndex, 0);
    missions.m_ChallengeMission = MissionData::MissionItemListFromString(challenges);
    missions.m_LastCompleteActionTypes = MissionData::LastCompleteMissionActionTypesFromString(actionTypes);
    return missions;
}

// No inventory and an empty inventory are kept apart. The first gives a map without the key, which
// loads as the default list of gadgets, and the second gives the key with an empty text, which
// loads as an empty list.
Value GameDataSaveable::GadgetDataToDict(const GadgetData* inventory) {
    return inventory ? Value::Map{{kGadgetsKey, inventory->GadgetItemListToString()}} : Value::Map{};
}

GadgetData GameDataSaveable::GadgetDataFromDict(const Value& dict) {
    if (!dict.Has(kGadgetsKey)) return GadgetData::GetDefaultValue();
    return {GadgetData::GetGadgetsListFromString(dict[kGadgetsKey].ToText())};
}

// Groups 4 and 9 are written as a list of two numbers. No groups at all give an empty map, which
// comes back as an empty list, so after a load m_DialogData has a value.
Value GameDataSaveable::DialogDataToDict(const std::optional<std::vector<int>>& groups) {
    return groups ? Value::Map{{kDialogsKey, Value::List(groups->begin(), groups->end())}} : Value::Map{};
}

std::vector<int> GameDataSaveable::DialogDataFromDict(const Value& dict) {
    std::vector<int> groups;
    // In a record that came through FromValue the items are whole numbers, because
    // NotAMapOfNumberLists has turned away anything else.
    for (const Value& group : dict[kDialogsKey].AsList()) groups.push_back(group.AsInt());
    return groups;
}

// Elements with the values 3 and 7 give "3_7". Files hold the numbers and not the names, so
// existing enumerators must keep their values.
std::string GameDataSaveable::UnlockedLevelElementsToString(std::span<const LevelElementType> elements) {
    std::vector<std::string> numbers;
    for (const LevelElementType element : elements) numbers.push_back(std::to_string(static_cast<int>(element)));
    return Join(numbers, "_");
}

std::vector<LevelElementType> GameDataSaveable::UnlockedLevelElementsFromString(std::string_view text) {
    std::vector<LevelElementType> elements;
    for (const std::string& part : Split(text, '_')) {
        // Parts that are no numbers are skipped, so "3_x_7" gives the elements 3 and 7.
        if (const std::optional<int> number = ParseInt(part))
            elements.push_back(static_cast<LevelElementType>(*number));
    }
    // Nothing readable is written back as an empty text, so it must read as an empty text does.
    if (elements.empty()) elements.push_back(LevelElementType::CollapsingSnow);
    return elements;
}

void GameDataSaveable::LogMissing(std::string_view key, std::string_view logFormat) {
    // The format arrives as an argument, so FormatText applies it at run time. The finished
    // message goes through "{}", so braces inside it are not taken for another format.
    Log::Warning("{}", FormatText(logFormat.empty() ? "This key didn't exist in save data so setting default value: {0}"
                                                    : logFormat,
                                  key));
}

// Only reports the mismatch. What the field holds afterwards is up to the caller.
void GameDataSaveable::LogMistyped(std::string_view key, const Value& value, const std::type_info& wanted) {
    Log::Error("The saved value \"{}\" is of the wrong type", value.ToText());
    Log::Error(">>>>> key: {}", key);
    Log::Error("{}", ClassName(wanted));
}

}  // namespace torvane
