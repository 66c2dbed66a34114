/*
 * Registers the records that describe an endless level and deals pickup templates from them. Each
 * of the three values has a list and an index of its own; GetTemplateForItemPickup chooses the
 * pair, and GetNextTemplateListIndex advances it and reshuffles the list when it runs out.
 */
#include "game/endless/EndlessLevelSettings.h"

#include "game/core/util/Util.h"

namespace torvane {

REGISTER_COMPONENT(EndlessLevelSettings);

void EndlessLevelSet::Describe(Type<EndlessLevelSet>& type) {
    type.Field("m_CurrentLevelIndex", &EndlessLevelSet::m_CurrentLevelIndex);
    type.Field("m_LevelNames", &EndlessLevelSet::m_LevelNames);
}

void EndlessLevelConfig::Describe(Type<EndlessLevelConfig>& type) {
    type.Field("m_SetToSpawnFromIndex", &EndlessLevelConfig::m_SetToSpawnFromIndex);
    type.Field("m_NumLevelsToSpawn", &EndlessLevelConfig::m_NumLevelsToSpawn);
}

void EndlessStage::Describe(Type<EndlessStage>& type) {
    type.Field("m_NumHazardsToSpawnPerSubsceneMin", &EndlessStage::m_NumHazardsToSpawnPerSubsceneMin);
    type.Field("m_NumHazardsToSpawnPerSubsceneMax", &EndlessStage::m_NumHazardsToSpawnPerSubsceneMax);
    type.Field("m_ChanceOfPickupSpawnedValueLow", &EndlessStage::m_ChanceOfPickupSpawnedValueLow);
    type.Field("m_ChanceOfPickupSpawnedValueMedium", &EndlessStage::m_ChanceOfPickupSpawnedValueMedium);
    type.Field("m_ChanceOfPickupSpawnedValueHigh", &EndlessStage::m_ChanceOfPickupSpawnedValueHigh);
    type.Field("m_EndlessLevelConfigs", &EndlessStage::m_EndlessLevelConfigs);
}

void EndlessLevelSettings::Describe(Type<EndlessLevelSettings>& type) {
    type.Field("m_MountainStartPieceRootObject", &EndlessLevelSettings::m_MountainStartPieceRootObject);
    type.Field("m_EndlessBaseConfig", &EndlessLevelSettings::m_EndlessBaseConfig);
    type.Field("m_EndlessLevelDifficultySets", &EndlessLevelSettings::m_EndlessLevelDifficultySets);
    type.Field("m_EndlessLevelStages", &EndlessLevelSettings::m_EndlessLevelStages);
}

// Shuffles the lists in place before play, so that two runs need not offer the templates in the
// same order.
void EndlessLevelSettings::OnStart() {
    Util::Shuffle(m_EndlessBaseConfig.m_Template_PickupItemsValueLow);
    Util::Shuffle(m_EndlessBaseConfig.m_Template_PickupItemsValueMedium);
    Util::Shuffle(m_EndlessBaseConfig.m_Template_PickupItemsValueHigh);
}

// A type other than these three has no list and gives null, as does a value whose list is empty.
Ref<Node> EndlessLevelSettings::GetTemplateForItemPickup(CollectItemType type) {
    EndlessBaseConfig& config = m_EndlessBaseConfig;
    switch (type) {
        case CollectItemType::Low:
            return GetNextTemplateListIndex(m_CurrentItemIndexValueLow, config.m_Template_PickupItemsValueLow);
        case CollectItemType::Medium:
            return GetNextTemplateListIndex(m_CurrentItemIndexValueMedium, config.m_Template_PickupItemsValueMedium);
        case CollectItemType::High:
            return GetNextTemplateListIndex(m_CurrentItemIndexValueHigh, config.m_Template_PickupItemsValueHigh);
        default: return nullptr;
    }
}

// Index and list are references, so the step and the shuffle persist in the settings. The index
// moves before it is used: from 0 in a list of three, the calls give places 1 and 2, then the list
// is shuffled and gives 0, 1 and 2.
Ref<Node> EndlessLevelSettings::GetNextTemplateListIndex(int& index, std::vector<Ref<Node>>& templates) {
    if (++index >= std::ssize(templates)) {
        Util::Shuffle(templates);
        index = 0;
    }
    // An empty list enters the branch above at each call, which leaves the index at 0, and is
    // caught here before any access.
    return templates.empty() ? nullptr : templates[index];
}

}  // namespace torvane
