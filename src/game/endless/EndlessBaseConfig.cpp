/*
 * Registers the settings of an endless level with the type system, pairing each member with its
 * name as text.
 */
#include "game/endless/EndlessBaseConfig.h"

namespace torvane {

// The names are strings, so renaming a member does not rename its entry here, and a new member
// stays unregistered until it gets a line of its own.
void EndlessBaseConfig::Describe(Type<EndlessBaseConfig>& type) {
    type.Field("m_NumSpawnPointsToSkipBeforeSpawningPickupMin",
               &EndlessBaseConfig::m_NumSpawnPointsToSkipBeforeSpawningPickupMin);
    type.Field("m_NumSpawnPointsToSkipBeforeSpawningPickupMax",
               &EndlessBaseConfig::m_NumSpawnPointsToSkipBeforeSpawningPickupMax);
    type.Field("m_CumulativeDistAfterWhichClueCanSpawn", &EndlessBaseConfig::m_CumulativeDistAfterWhichClueCanSpawn);
    type.Field("m_ChanceSubsceneWillSpawnClueOnceReachedDist",
               &EndlessBaseConfig::m_ChanceSubsceneWillSpawnClueOnceReachedDist);
    // EndlessModeManager goes through these eight switches before it places the first sub-level,
    // and may turn off those whose hazard the player has not met.
    type.Field("m_SpawnGoats", &EndlessBaseConfig::m_SpawnGoats);
    type.Field("m_SpawnDynamite", &EndlessBaseConfig::m_SpawnDynamite);
    type.Field("m_SpawnCats", &EndlessBaseConfig::m_SpawnCats);
    type.Field("m_SpawnWaterfalls", &EndlessBaseConfig::m_SpawnWaterfalls);
    type.Field("m_AllowCollapsingRocks", &EndlessBaseConfig::m_AllowCollapsingRocks);
    type.Field("m_AllowStalactites", &EndlessBaseConfig::m_AllowStalactites);
    type.Field("m_AllowLava", &EndlessBaseConfig::m_AllowLava);
    type.Field("m_AllowAvalanches", &EndlessBaseConfig::m_AllowAvalanches);
    type.Field("m_EnviroType", &EndlessBaseConfig::m_EnviroType);
    // EndlessLevelSettings shuffles these three lists at its start, so the order they are given in
    // does not matter.
    type.Field("m_Template_PickupItemsValueLow", &EndlessBaseConfig::m_Template_PickupItemsValueLow);
    type.Field("m_Template_PickupItemsValueMedium", &EndlessBaseConfig::m_Template_PickupItemsValueMedium);
    type.Field("m_Template_PickupItemsValueHigh", &EndlessBaseConfig::m_Template_PickupItemsValueHigh);
}

}  // namespace torvane
