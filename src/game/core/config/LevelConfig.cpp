/*
 * Describes levels and answers questions about them: which hazards they hold, which gadgets are
 * useless there, what opens them and how they are ordered. A single table ties each hazard type to
 * its counter, and both the description and ExistedElements walk it. Lookups return pointers into
 * the level table, null when nothing matches. Comparing levels of different zones also needs the
 * zone table, reached through Global.
 */
#include "game/core/config/LevelConfig.h"

#include "game/core/Global.h"
#include "game/core/config/Rows.h"
#include "game/progression/zones/ZoneConfig.h"

namespace torvane {
namespace {

// Joins a hazard type to its field name and to the counter that holds its number. The pointer to
// member lets one loop serve any LevelElementsCounter.
struct CountedElement {
    LevelElementType element;
    const char* name;
    int LevelElementsCounter::* count;
};

// A new hazard needs a counter in LevelElementsCounter and a row here; without the row its counter
// is neither described nor reported by ExistedElements. The order here is the order of that
// method's result.
constexpr CountedElement kCountedElements[] = {
    {LevelElementType::CollapsingSnow, "countOfCollaspingSnow", &LevelElementsCounter::countOfCollaspingSnow},
    {LevelElementType::Waterfall, "countOfWaterfall", &LevelElementsCounter::countOfWaterfall},
    {LevelElementType::Rock, "countOfRock", &LevelElementsCounter::countOfRock},
    {LevelElementType::Goat, "countOfGoat", &LevelElementsCounter::countOfGoat},
    {LevelElementType::Mountaincat, "countOfMountaincat", &LevelElementsCounter::countOfMountaincat},
    {LevelElementType::Stalactite, "countOfStalactite", &LevelElementsCounter::countOfStalactite},
    {LevelElementType::LavaPatch, "countOfLavapatch", &LevelElementsCounter::countOfLavapatch},
    {LevelElementType::Dynamite, "countOfDynamite", &LevelElementsCounter::countOfDynamite},
    {LevelElementType::HardIce, "countOfHardIce", &LevelElementsCounter::countOfHardIce},
};

}  // namespace

void LevelElementsCounter::Describe(Type<LevelElementsCounter>& type) {
    for (const CountedElement& counted : kCountedElements) type.Field(counted.name, counted.count);
}

void LevelConfigItem::Describe(Type<LevelConfigItem>& type) {
    type.Required("id", &LevelConfigItem::id);
    type.Field("name", &LevelConfigItem::name);
    type.Field("code", &LevelConfigItem::code);
    type.Field("index", &LevelConfigItem::index);
    type.Required("zoneId", &LevelConfigItem::zoneId).Names("zone");
    type.Field("leveltype", &LevelConfigItem::leveltype);
    type.Field("timeLimit", &LevelConfigItem::timeLimit);
    type.Field("requireLevelId", &LevelConfigItem::requireLevelId).Names("level");
    type.Field("requireCoinCount", &LevelConfigItem::requireCoinCount);
    type.Field("descKey", &LevelConfigItem::descKey).Names("term");
    type.Field("pickupIds", &LevelConfigItem::pickupIds).Names("pickup");
    type.Field("elements", &LevelConfigItem::elements);
    type.Field("sortIndex", &LevelConfigItem::sortIndex);
    type.Field("isEvent", &LevelConfigItem::isEvent);
    type.Field("scenePath", &LevelConfigItem::scenePath).Names("scenes");
    type.Field("tipids", &LevelConfigItem::tipids).Names("tip");
    type.Field("hasUnlockedElements", &LevelConfigItem::hasUnlockedElements);
}

std::vector<LevelElementType> LevelConfigItem::ExistedElements() const {
    std::vector<LevelElementType> present;
    for (const CountedElement& counted : kCountedElements) {
        // The pointer to member is read from the row first and then applied to this level's
        // elements.
        if (elements.*counted.count > 0) present.push_back(counted.element);
    }
    return present;
}

bool LevelConfigItem::IsElementInitialUnlocked(LevelElementType element) const {
    // The list is ignored unless the level is endless. This looks at the level's own row and not
    // at the initialUnlocked table, which IsElementUnlockedInLevel uses.
    return leveltype == LevelType::Endless && std::ranges::count(hasUnlockedElements, element) > 0;
}

// A gadget is listed when the hazards it is matched with are absent. A level with 3 rocks and
// nothing else lists ExtraGripHook, HazardRepulsorUnit and Coolant, but not InflatingZorbBall.
std::vector<GadgetType> LevelConfigItem::UnavailableGadgets() const {
    std::vector<GadgetType> useless;
    if (elements.countOfWaterfall == 0 || elements.countOfHardIce > 0) useless.push_back(GadgetType::ExtraGripHook);
    // One goat, mountain cat or dynamite is enough to keep this gadget off the list.
    if (elements.countOfGoat == 0 && elements.countOfMountaincat == 0 && elements.countOfDynamite == 0)
        useless.push_back(GadgetType::HazardRepulsorUnit);
    if (elements.countOfRock == 0 && elements.countOfStalactite == 0) useless.push_back(GadgetType::InflatingZorbBall);
    if (elements.countOfLavapatch == 0) useless.push_back(GadgetType::Coolant);
    return useless;
}

bool LevelConfigItem::SetupPickupId(std::string_view pickupId, int pos) {
    // Here pos counts from 0, unlike the slots that GameConfig::PlacePickups hands out from 1. The
    // list never grows: with 3 pickups, pos 3 is refused and nothing changes.
    if (pickupId.empty() || pos < 0 || pos >= std::ssize(pickupIds)) return false;
    pickupIds[pos] = pickupId;
    return true;
}

void EndLessLevelInitialUnlockingElements::Describe(Type<EndLessLevelInitialUnlockingElements>& type) {
    type.Required("id", &EndLessLevelInitialUnlockingElements::id).Names("level");
    type.Field("hasUnlocked", &EndLessLevelInitialUnlockingElements::hasUnlocked);
}

bool EndLessLevelInitialUnlockingElements::IsElementUnlocked(LevelElementType element) const {
    return std::ranges::count(hasUnlocked, element) > 0;
}

void LevelConfig::Describe(Type<LevelConfig>& type) {
    type.Field("levels", &LevelConfig::levels);
    type.Field("initialUnlocked", &LevelConfig::initialUnlocked);
}

const LevelConfigItem* LevelConfig::GetLevelById(std::string_view id) const {
    return FindRow(levels, &LevelConfigItem::id, id);
}

std::vector<const LevelConfigItem*> LevelConfig::GetLevelsByZoneId(std::string_view zoneId) const {
    // The vector is new at each call, but its pointers lead to the rows in levels.
    return SelectRows(levels, &LevelConfigItem::zoneId, zoneId);
}

const LevelConfigItem* LevelConfig::GetFirstLevel(std::string_view zoneId) const {
    const LevelConfigItem* first = nullptr;
    for (const LevelConfigItem* level : GetLevelsByZoneId(zoneId)) {
        // An entry level requires neither another level nor coins.
        if (level->requireLevelId != kNoId || level->requireCoinCount != 0) continue;
        first = level;
        // An endless level is kept as a fallback while the search goes on, and the first level of
        // another type ends it. With an endless level before a normal one, the normal one is
        // returned; with endless ones alone, the last of them.
        if (level->leveltype != LevelType::Endless) break;
    }
    return first;
}

std::vector<const LevelConfigItem*> LevelConfig::FindLinkedLevels(std::string_view levelId) const {
    // Levels that require nothing hold kNoId, so passing that id returns those levels.
    return SelectRows(levels, &LevelConfigItem::requireLevelId, levelId);
}

const EndLessLevelInitialUnlockingElements* LevelConfig::FindInitialUnlockedLevel(std::string_view levelId) const {
    return FindRow(initialUnlocked, &EndLessLevelInitialUnlockingElements::id, levelId);
}

bool LevelConfig::IsElementUnlockedInLevel(std::string_view levelId, LevelElementType element) const {
    const EndLessLevelInitialUnlockingElements* entry = FindInitialUnlockedLevel(levelId);
    // A level without an entry has nothing unlocked. The level's type is not checked here.
    return entry && entry->IsElementUnlocked(element);
}

int LevelConfig::CompareLevel(const LevelConfigItem& a, const LevelConfigItem& b) {
    // Within a zone sortIndex decides: 3 against 5 gives -2, so the first comes earlier.
    if (a.zoneId == b.zoneId) return a.sortIndex - b.sortIndex;
    const ZoneConfigItem* zoneA = Global::GetZoneConfigItem(a.zoneId);
    const ZoneConfigItem* zoneB = Global::GetZoneConfigItem(b.zoneId);
    // Between zones sortIndex plays no part. If either zone has no row, the levels count as equal.
    return zoneA && zoneB ? ZoneConfig::CompareZone(*zoneA, *zoneB) : 0;
}

}  // namespace torvane
