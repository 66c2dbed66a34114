#pragma once

#include "engine/base/Strings.h"
#include "game/core/LevelElementType.h"
#include "game/core/save/StoredValue.h"

namespace torvane {

class GadgetData;
class GameData;
class MissionData;

/// The saved game as it is stored: seven maps of plain values, each null while it is absent.
///
/// It is updated in place, so the file keeps its order, and whatever this build does not know of.
class GameDataSaveable {
public:
    static constexpr char kVersionKey[] = "m_CurrrentGameVersionData";

    /// Nothing, and a warning that names the member, if one has the wrong shape. Missing members stay absent and
    /// unknown ones are ignored.
    static std::optional<GameDataSaveable> FromValue(const Value& value);
    Value ToValue() const;
    /// The first of its core values, levels, zones and collections that it lacks, if any. No game can be made of less.
    std::string_view MissingMember() const;
    bool IsComplete() const { return MissingMember().empty(); }

    // These three refuse incomplete input: they log why, change nothing and answer false.

    /// Builds every map afresh.
    bool Initialise(GameData* gameDataToStore);
    [[nodiscard]] bool StoreGameDataToSaveable(const GameData* gameDataToStore);
    bool PopulateGameDataFromSaveable(GameData& newEmptyGameData);

    static Value MissionDataToDict(const MissionData* missions);
    static MissionData MissionDataFromDict(const Value& dict);
    static Value GadgetDataToDict(const GadgetData* inventory);
    static GadgetData GadgetDataFromDict(const Value& dict);
    static Value DialogDataToDict(const std::optional<std::vector<int>>& groups);
    static std::vector<int> DialogDataFromDict(const Value& dict);
    static std::string UnlockedLevelElementsToString(std::span<const LevelElementType> elements);
    /// An empty text, or one with no element that can be read, stands for collapsing snow alone.
    static std::vector<LevelElementType> UnlockedLevelElementsFromString(std::string_view text);

    /// A missing key gives the default; a value of another type leaves the target as it is. Both are logged.
    template <class T>
    static void GetDictValue(const Value& dict, std::string_view key, T& valueSetter,
                             const std::type_identity_t<T>& defaultValue, std::string_view logFormat = {}) {
        if (!dict.Has(key)) {
            LogMissing(key, logFormat);
            valueSetter = defaultValue;
        } else if (std::optional<T> value = FromStored<T>(dict[key])) {
            valueSetter = std::move(*value);
        } else {
            LogMistyped(key, dict[key], typeid(T));
        }
    }

    Value m_CoreVariablesDict;
    Value m_LevelDataDicts;
    Value m_ZoneDataDicts;
    Value m_CollectionDataDicts;
    Value m_MissionDataDict;
    Value m_GadgetDataDict;
    Value m_DialogDataDict;

private:
    static void LogMissing(std::string_view key, std::string_view logFormat);
    static void LogMistyped(std::string_view key, const Value& value, const std::type_info& wanted);

    void StoreCore(const GameData& game);
    void StoreSmallRecords(const GameData& game);
    void PopulateCore(GameData& game) const;
    void PopulateSmallRecords(GameData& game);
};

}  // namespace torvane
