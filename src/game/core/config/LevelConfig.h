#pragma once

#include "engine/scene/Type.h"
#include "game/climber/gadgets/GadgetType.h"
#include "game/core/LevelElementType.h"
#include "game/core/LevelType.h"
#include "game/core/config/RowId.h"

namespace torvane {

/// How many hazards of each kind a level holds.
struct LevelElementsCounter {
    static void Describe(Type<LevelElementsCounter>& type);

    int countOfCollaspingSnow = 0;
    int countOfWaterfall = 0;
    int countOfRock = 0;
    int countOfGoat = 0;
    int countOfMountaincat = 0;
    int countOfStalactite = 0;
    int countOfLavapatch = 0;
    int countOfDynamite = 0;
    int countOfHardIce = 0;
};

/// One level: where it is, what opens it and what it holds.
struct LevelConfigItem {
    static void Describe(Type<LevelConfigItem>& type);

    /// Endless and time-limit levels stand beside a zone's chain: the zone is complete without them.
    bool IsSideLevel() const { return leveltype == LevelType::Endless || leveltype == LevelType::Limit; }
    std::vector<LevelElementType> ExistedElements() const;
    bool IsElementInitialUnlocked(LevelElementType element) const;
    /// The gadgets that would be of no use here.
    std::vector<GadgetType> UnavailableGadgets() const;
    bool SetupPickupId(std::string_view pickupId, int pos);

    std::string id;
    std::string name;
    std::string code;  // for analytics
    int index = 0;     // the marker on the zone's peak, from 1; 0 takes the last
    std::string zoneId;
    LevelType leveltype = LevelType::Normal;
    int timeLimit = 0;  // seconds
    std::string requireLevelId{kNoId};
    int requireCoinCount = 0;
    std::string descKey;
    std::vector<std::string> pickupIds;  // in slot order
    LevelElementsCounter elements;
    int sortIndex = 0;
    bool isEvent = false;
    std::string scenePath;
    std::vector<std::string> tipids;
    std::vector<LevelElementType> hasUnlockedElements;
};

/// The hazards that an endless level has before the player has met them elsewhere.
struct EndLessLevelInitialUnlockingElements {
    static void Describe(Type<EndLessLevelInitialUnlockingElements>& type);
    bool IsElementUnlocked(LevelElementType element) const;

    std::string id;
    std::vector<LevelElementType> hasUnlocked;
};

/// The table of levels. Its order decides which level the map preselects.
struct LevelConfig {
    static void Describe(Type<LevelConfig>& type);

    const LevelConfigItem* GetLevelById(std::string_view id) const;
    std::vector<const LevelConfigItem*> GetLevelsByZoneId(std::string_view zoneId) const;
    /// The zone's free entry level; an endless one only if there is no other.
    const LevelConfigItem* GetFirstLevel(std::string_view zoneId) const;
    /// The levels that require this one.
    std::vector<const LevelConfigItem*> FindLinkedLevels(std::string_view levelId) const;
    const EndLessLevelInitialUnlockingElements* FindInitialUnlockedLevel(std::string_view levelId) const;
    bool IsElementUnlockedInLevel(std::string_view levelId, LevelElementType element) const;
    /// Below 0 when the first comes earlier in the campaign.
    static int CompareLevel(const LevelConfigItem& a, const LevelConfigItem& b);

    std::vector<LevelConfigItem> levels;
    std::vector<EndLessLevelInitialUnlockingElements> initialUnlocked;
};

}  // namespace torvane
