// What the bake checks of the tables. It reads them as they are written, which still says where each row came from.
#include <set>

#include "engine/scene/ContentRules.h"
#include "game/core/Global.h"
#include "game/core/LevelType.h"
#include "game/core/config/RowId.h"
#include "game/core/save/LevelData.h"

namespace torvane {
namespace {

/// A list of rows, and the field that tells them apart.
struct RowList {
    // The two keys that lead from the config object to the rows: kChests reads "chestConfig" and
    // then "rewards" inside it.
    std::string_view table;
    std::string_view list;
    std::string_view idField = "id";

    const Value::List& In(const Value& tables) const { return tables[table][list].AsList(); }

    // Gives a null value for an unknown id. That value is static because the result is a
    // reference; callers test it with IsNull.
    const Value& Find(const Value& tables, std::string_view id) const {
        static const Value kNoRow;
        const auto found =
            std::ranges::find(In(tables), id, [this](const Value& row) { return row[idField].ToText(); });
        // Comparing with the end from a second call works because In returns a reference to the
        // stored list and not a copy.
        return found == In(tables).end() ? kNoRow : *found;
    }
};

// A third argument is given where the rows call their id "m_id"; the others use the default "id".
constexpr RowList kActors{"dialogActorConfig", "actors", "m_id"};
constexpr RowList kBundles{"shopBundleConfig", "bundles"};
constexpr RowList kChests{"chestConfig", "rewards", "m_id"};
constexpr RowList kCollections{"collectionConfig", "collections", "m_id"};
constexpr RowList kDialogs{"dialogConfig", "dialogs", "m_id"};
constexpr RowList kEndlessChests{"endlessChestConfig", "chestList"};
constexpr RowList kGadgets{"gadgetConfig", "gadgets"};
constexpr RowList kHelicopters{"helicopterConfig", "helicopters"};
constexpr RowList kItems{"itemConfig", "items"};
constexpr RowList kLevels{"levelConfig", "levels"};
constexpr RowList kMembers{"memberConfig", "members", "m_id"};
constexpr RowList kMissions{"missionConfig", "missions"};
constexpr RowList kNews{"newsConfig", "newsConfigs"};
constexpr RowList kSignInDays{"DailyLoginConfig", "DailyLoginConfigs"};
constexpr RowList kSkins{"skinConfig", "skins"};
constexpr RowList kTips{"tipsConfig", "tips"};
constexpr RowList kTutorials{"tutorialConfig", "tutorials"};
constexpr RowList kZones{"zoneConfig", "zones"};

/// Read once: the check is a program of its own, and the content does not change under it.
const Value& Tables() {
    // The holder is static because the function returns a reference into it. If the template
    // cannot be read, an empty value takes its place.
    static const Value holder = Resources::ReadValue("templates", Global::GLOBAL_PREFAB_PATH).value_or(Value());
    return holder["Global"]["m_config"];
}

void Fail(const Value& at, std::string_view message) {
    ReadContext().Fail(at, message);
}

// The row list is copied into the test, which is kept in kTableRules long after this call.
// Tables() is called inside the test, so building the static kTableRules reads no content yet.
auto IdIn(RowList rows) {
    return [rows](std::string_view id) { return !rows.Find(Tables(), id).IsNull(); };
}

// An empty id and "0" pass without a search; "7" passes only if a row has it.
auto NoneOrIdIn(RowList rows) {
    return [rows](std::string_view id) { return IsNoId(id) || IdIn(rows)(id); };
}

// The failure is put on the later row: for the ids 1, 2, 1 it is the third. Each call starts with
// an empty set, so two different lists may use the same id.
void CheckIdsAreUnique(const RowList& rows) {
    std::set<std::string> seen;
    for (const Value& row : rows.In(Tables())) {
        const std::string id = row[rows.idField].ToText();
        if (!seen.insert(id).second) Fail(row, fmt::format("the id {} is already taken", id));
    }
}

void CheckPickups() {
    // Shared by all levels, so that a survivor can be placed only once in the whole game and not
    // just once in each level.
    std::set<std::string> placed;
    for (const Value& level : kLevels.In(Tables())) {
        const Value::List& ids = level["pickupIds"].AsList();
        // Endless and Limit levels may list as many pickups as they like; the others must fill
        // every slot.
        const auto type = ParseEnum<LevelType>(level["leveltype"].AsText());
        if (type != LevelType::Endless && type != LevelType::Limit && std::ssize(ids) != LevelData::kPickupSlots)
            Fail(level, fmt::format("the level needs exactly {} pickupIds", LevelData::kPickupSlots));

        for (const Value& id : ids) {
            const Value& member = kMembers.Find(Tables(), id.ToText());
            // Ids that are not members are skipped here, so a collection may appear in several
            // levels and has no zone to match.
            if (member.IsNull()) continue;
            if (!placed.insert(id.ToText()).second) Fail(id, fmt::format("survivor {} is already placed", id.ToText()));
            if (member["m_zone_id"].ToText() != level["zoneId"].ToText())
                Fail(id, fmt::format("survivor {} belongs to another zone", id.ToText()));
        }
    }
}

// Checks that a record repeats the type which the item table gives for its id. The two values are
// compared as written, before either is turned into an enum. An id without a row in the item table
// is passed over, so this does not prove that the item exists.
void CheckItemTypes(const Value::List& records, std::string_view idField, std::string_view typeField) {
    for (const Value& record : records) {
        const Value& item = kItems.Find(Tables(), record[idField].ToText());
        if (!item.IsNull() && item["type"] != record[typeField])
            Fail(record, fmt::format("item {} is a {}", record[idField].ToText(), item["type"].ToText()));
    }
}

void CheckTables() {
    for (const RowList& rows :
         {kActors, kBundles, kChests, kCollections, kDialogs, kEndlessChests, kGadgets, kHelicopters, kItems, kLevels,
          kMembers, kMissions, kNews, kSignInDays, kSkins, kTips, kTutorials, kZones}) {
        // Find stops at the first row with an id, so a duplicate would hide the later row from the
        // lookups below.
        CheckIdsAreUnique(rows);
    }
    CheckPickups();

    // These goods are items themselves: the row's own id and type are compared, not those of a
    // list inside it.
    for (const RowList& goods : {kGadgets, kSkins, kHelicopters}) CheckItemTypes(goods.In(Tables()), "id", "type");
    for (const Value& bundle : kBundles.In(Tables())) CheckItemTypes(bundle["contents"].AsList(), "id", "type");
    // Each pair is a table and the field in its rows that holds the awards. Awards name their keys
    // "m_id" and "m_type", unlike the contents of a bundle.
    for (const auto& [rows, field] :
         {std::pair{kChests, "m_items"}, {kEndlessChests, "award"}, {kSignInDays, "rewardItems"}}) {
        for (const Value& row : rows.In(Tables())) CheckItemTypes(row[field].AsList(), "m_id", "m_type");
    }
}

// Each name is a kind of reference, and its test decides whether an id is acceptable. Those built
// with NoneOrIdIn take "0" as "none"; those built with IdIn need a real row. A "pickup" may be a
// survivor or a collection. CheckTables adds what a single id cannot show, such as duplicates.
const ContentRules kTableRules(
    {
        {"actor", NoneOrIdIn(kActors)},
        {"chest", IdIn(kChests)},
        {"dialog", NoneOrIdIn(kDialogs)},
        {"item", IdIn(kItems)},
        {"level", NoneOrIdIn(kLevels)},
        {"news", IdIn(kNews)},
        {"pickup", [](std::string_view id) { return IdIn(kMembers)(id) || IdIn(kCollections)(id); }},
        {"tip", IdIn(kTips)},
        {"tutorial", NoneOrIdIn(kTutorials)},
        {"zone", NoneOrIdIn(kZones)},
    },
    CheckTables);

}  // namespace
}  // namespace torvane
