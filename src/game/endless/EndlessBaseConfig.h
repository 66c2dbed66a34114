/*
 * Holds the settings that EndlessLevelSettings owns and that EndlessModeManager sends along by
 * pointer when a sub-level is to be spawned.
 */
#pragma once

#include "engine/scene/Node.h"
#include "game/presentation/EnviroType.h"

namespace torvane {

/// What an endless level allows, and how often it offers pickups.
struct EndlessBaseConfig {
    static void Describe(Type<EndlessBaseConfig>& type);

    int m_NumSpawnPointsToSkipBeforeSpawningPickupMin = 0;
    int m_NumSpawnPointsToSkipBeforeSpawningPickupMax = 0;
    int m_CumulativeDistAfterWhichClueCanSpawn = 0;
    float m_ChanceSubsceneWillSpawnClueOnceReachedDist = 0;
    // The defaults allow no hazard, which lets a default-made config stand in when a level has no
    // settings.
    bool m_SpawnGoats = false;
    bool m_SpawnDynamite = false;
    bool m_SpawnCats = false;
    bool m_SpawnWaterfalls = false;
    bool m_AllowCollapsingRocks = false;
    bool m_AllowStalactites = false;
    bool m_AllowLava = false;
    bool m_AllowAvalanches = false;
    EnviroType m_EnviroType = EnviroType::Warm;
    // An empty list is allowed: that value then yields no template.
    std::vector<Ref<Node>> m_Template_PickupItemsValueLow;
    std::vector<Ref<Node>> m_Template_PickupItemsValueMedium;
    std::vector<Ref<Node>> m_Template_PickupItemsValueHigh;
};

}  // namespace torvane
